/*
 * Puts a bonus screen, looked up by template name, under the canvas and starts the bonus only once
 * that screen exists; finishing hides the screen before the base class ends the bonus.
 */
#include "classic/bonus/show_ui_behaviour.h"

#include "classic/state/slot_state.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace classic {

void ShowUIBehaviour::StartBonus() {
    auto self = shared_from_this();
    auto& world = engine::World::current();
    auto canvas = world.find("Canvas");
    auto& res = engine::resources(world);
    DisplayedUI = canvas && res.hasTemplate(DestinationUI) ? res.instantiate(DestinationUI, canvas)
                                                           : engine::Ref<engine::Node>();
    if (!DisplayedUI) {
        engine::Log::error("the bonus screen {} is not in the game", DestinationUI);
        // The base StartBonus is skipped on this path, so the state has to be put back here before
        // returning.
        if (auto state = SlotState::getInstance()) state->State(SlotState::Normal);
        return;
    }
    DisplayedUI->setLocalScale(1);
    DisplayedUI->setActive(true);
    BonusActionBehaviour::StartBonus();
}

void ShowUIBehaviour::FinishBonus() {
    auto self = shared_from_this();
    if (DisplayedUI) DisplayedUI->setActive(false);
    BonusActionBehaviour::FinishBonus();
}

} // namespace classic
