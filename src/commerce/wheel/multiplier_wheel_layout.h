#pragma once

#include "commerce/offers/continuation.h"
#include "engine/scene/world.h"

#include <cstdint>

namespace commerce {

class WinMulitipilerBoard;

// The multiplier wheel's template: a full-screen sheet that takes every tap, the wheel with its
// pointer, the win and the spin and skip buttons, and the hidden free-spin and purchase panels.
inline constexpr const char* multiplierWheelTemplate = "prefab/game/乘数转盘prefab";

engine::Ref<engine::Node> buildMultiplierWheel(engine::Ref<engine::Node> parent);

// What a machine's wheel hook does: the wheel from its template under `canvas`, on the high or the
// everyday face, holding the chain's continuation, for `win` (the win the machine already paid).
// The wheel credits its extra when the player collects and then goes on with the chain.
engine::Ref<WinMulitipilerBoard> showMultiplierWheel(engine::Ref<engine::Node> canvas, bool high,
                                                     int indexAtActions, Continuation::Function next,
                                                     std::int64_t win);

void registerWheelTemplates(engine::World& world);

} // namespace commerce
