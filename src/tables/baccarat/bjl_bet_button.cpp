/*
 * Turns one press into a selection and at most one dragged chip. Pointer down arms the press, each
 * update feeds it the pointer while it is held, and heldFrame does the selecting and the chip
 * making.
 */
#include "tables/baccarat/bjl_bet_button.h"

#include "engine/ui/ui_system.h"
#include "tables/baccarat/bjl_game_controller.h"
#include "tables/baccarat/bjl_move_trigger.h"

namespace tables {

void BJLBetButton::onPointerDown(const engine::PointerEvent& event) {
    touchPoint_ = event.position;
    pressed_ = true;
    buttonTapped_ = true;
    createdBet_ = false;
}

void BJLBetButton::onPointerUp(const engine::PointerEvent& event) {
    // A tap shorter than one step still selects the button.
    if (pressed_ && buttonTapped_) heldFrame(event.position);
    pressed_ = false;
    if (BJLGameController::canTouchUI) buttonTapped_ = false;
}

void BJLBetButton::onUpdate() {
    auto& ui = engine::ui(world());
    if (pressed_ && ui.pointerHeld()) heldFrame(ui.pointerPosition());
}

void BJLBetButton::heldFrame(engine::Vec2 pointer) {
    auto table = BJLGameController::Instance();
    if (!table || !BJLGameController::canTouchUI) return;
    if (buttonTapped_) {
        // The old highlight goes off before the new one goes on, so tapping the button already
        // selected leaves it lit.
        if (auto previous = table->selectBetButton; previous && previous->highlight)
            previous->highlight->setActive(false);
        table->selectBetButton = engine::Ref<BJLBetButton>(this);
        if (highlight) highlight->setActive(true);
        buttonTapped_ = false;
    }
    if (createdBet_ || glm::length(pointer - touchPoint_) < distanceMin) return;
    // Set before the layer is looked up, so a press gets one attempt: if the pointer misses the
    // layer, later frames do not try again.
    createdBet_ = true;
    engine::Vec2 at;
    if (!table->pointerOnLayer(pointer, at)) return;
    table->makeChip(at, table->chipValue(*this), sprite, true);
}

} // namespace tables
