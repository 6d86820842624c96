#pragma once

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace classic {

class GameHandler;
class slotMachine;

inline constexpr const char* freeSpinEndTemplate = "prefab/game/FreeSpinEnd窗口";

// The free-spin box over the reels: the running total, the "n/total" counter and the multiplier
// badge. Hidden until a bonus is won.
void buildFreeSpinInfo(engine::Ref<engine::Node> canvas, slotMachine& machine);

// The panel that announces won free spins; its button starts them. It covers the screen, so the
// machine's buttons cannot be pressed while it is up.
void buildFreeSpinStartPanel(engine::Ref<engine::Node> canvas, GameHandler& handler);

// The free-spin end window and the four win-level boards ("prefab/game/L1Animation".."L4Animation").
void registerClassicTemplates(engine::World& world);

} // namespace classic
