/*
 * Switches one button between usable and greyed as `SlotState` enters and leaves `Normal`. On
 * start it finds the button on its own node and the caption among the children, then subscribes
 * both handlers; on destroy it removes the same pair, so the longer-lived state holder keeps no
 * handler of it.
 */
#include "classic/state/button_state_controller.h"

#include "classic/state/slot_state.h"
#include "engine/scene/node.h"

namespace classic {

namespace {

constexpr engine::Color enabledCaption{1, 1, 1, 1};
constexpr engine::Color disabledCaption{0.5f, 0.5f, 0.5f, 1};

} // namespace

void ButtonStateController::onStart() {
    button = node()->get<engine::Button>();
    caption = node()->getInChildren<engine::Text>();
    if (auto state = SlotState::existing()) {
        state->StateEnterNormalEvent.add(this, &ButtonStateController::buttonEnable);
        state->StateExitNormalEvent.add(this, &ButtonStateController::buttonDisable);
    }
}

void ButtonStateController::onDestroy() {
    // Uses `existing` because `getInstance` could add a new holder to the root node during
    // teardown.
    if (auto state = SlotState::existing()) {
        state->StateEnterNormalEvent.remove(this, &ButtonStateController::buttonEnable);
        state->StateExitNormalEvent.remove(this, &ButtonStateController::buttonDisable);
    }
}

void ButtonStateController::buttonEnable() {
    if (button) button->setInteractable(true);
    if (!hasDisableSprite && caption) caption->setColor(enabledCaption);
}

void ButtonStateController::buttonDisable() {
    if (button) button->setInteractable(false);
    if (!hasDisableSprite && caption) caption->setColor(disabledCaption);
}

} // namespace classic
