#pragma once

#include "engine/scene/component.h"

#include <string>

namespace classic {

class SlotMachineJackpot;

// Registers the jackpot tickers (one per lobby banner style) and the machine's jackpot panel.
void registerJackpotTemplates(engine::World& world);

// A ticker of the given banner style, as the lobby cards and the machine buttons show it.
engine::Ref<engine::Node> buildJackpotTicker(engine::Ref<engine::Node> parent, const std::string& style);

// Places the machine's jackpot parts on the classic scene: the slide-in message of others' wins and
// the jackpot popup, wired into the controller's jackpot component.
void buildMachineJackpotParts(engine::Ref<engine::Node> canvas, engine::Ref<SlotMachineJackpot> jackpot);

} // namespace classic
