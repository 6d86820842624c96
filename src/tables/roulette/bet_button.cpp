/*
 * Turns a press on a chip button into at most one chip. Pressing resets the counters, each held
 * frame runs `heldFrame`, and a release with no counted frame runs it once more as the last.
 */
#include "tables/roulette/bet_button.h"

#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"
#include "frame/player_data.h"
#include "tables/roulette/game_controller.h"
#include "tables/roulette/move_trigger.h"

namespace tables {

void BetButton::onPointerDown(const engine::PointerEvent& event) {
    touchPoint_ = event.position;
    pressed_ = true;
    createdBet_ = false;
    timeCount_ = 0;
}

void BetButton::onPointerUp(const engine::PointerEvent& event) {
    // A tap released before any held frame still makes its chip, which the release then drops.
    if (pressed_ && timeCount_ == 0) heldFrame(event.position, true);
    pressed_ = false;
}

void BetButton::onUpdate() {
    auto& ui = engine::ui(world());
    if (pressed_ && ui.pointerHeld()) heldFrame(ui.pointerPosition(), false);
}

void BetButton::heldFrame(engine::Vec2 pointer, bool last) {
    // Returns before counting, so a press blocked here can still make its chip once the table
    // allows it.
    if (!GameController::canTouchUI || GameController::AlreadySelectOne) return;
    auto table = GameController::Instance();
    if (!table) return;
    ++timeCount_;
    if (createdBet_) return;
    // A pointer 40 pixels away passes on frame 1; one that stays still waits until the count
    // reaches 14.
    if (!last && timeCount_ < framesBeforeChip && glm::length(pointer - touchPoint_) < distanceMin) return;
    createdBet_ = true;
    engine::Vec2 at;
    if (!table->pointerOnLayer(pointer, at)) return;
    // With 5000 coins and 1200 already bet, the all-in chip is worth 3800.
    const auto value = isAllInButton ? frame::PlayerData::Instance()->Money() - table->TotalBet() : Bets;
    table->makeChip({at.x, at.y + GameController::fingerLift}, value, sprite, true);
}

} // namespace tables
