/*
 * Tracks which bet area a chip counts on as it enters, rests on and leaves trigger boxes, and
 * tells the table to add or remove its bet. The chip carries the shared state: `didAddToGame` says
 * whether it is in play, and its bet's `selectNumbers` names the area. Areas can overlap a chip at
 * the same time, so each handler checks that state before acting. Taps take a separate path that
 * places a new bet.
 */
#include "tables/baccarat/select_colleder.h"

#include "tables/baccarat/bjl_game_controller.h"
#include "tables/baccarat/bjl_move_trigger.h"

namespace tables {

namespace {

engine::Ref<BJLMoveTrigger> chipOf(const engine::Ref<engine::Collider>& collider) {
    return collider ? collider->get<BJLMoveTrigger>() : engine::Ref<BJLMoveTrigger>();
}

} // namespace

void SelectColleder::takeIntoPlay(BJLMoveTrigger& chip) {
    auto table = BJLGameController::Instance();
    // Callers set the bet's area before this call, so the table judges the chip for the area it is
    // on. `didAddToGame` keeps a chip from being added twice.
    if (!table || chip.didAddToGame || !table->CanBetThisAera(*chip.betInfo)) return;
    chip.didAddToGame = true;
    table->AddTrigger(chip.node());
    table->AddBet(chip.betInfo);
}

void SelectColleder::onTriggerEnter(engine::Ref<engine::Collider> other) {
    auto chip = chipOf(other);
    if (!chip) return;
    auto& bet = *chip->betInfo;
    auto table = BJLGameController::Instance();
    if (chip->didAddToGame) {
        // Moving a counted chip onto a second area: the side rule first, and on refusal the chip
        // keeps the area it had.
        if (bet.selectNumbers != SelectAera && table && !table->CanMoveBetTo(bet, SelectAera)) return;
        bet.selectNumbers = SelectAera;
        bet.lastPosition = chip->owner().localPosition();
        return;
    }
    bet.selectNumbers = SelectAera;
    bet.lastPosition = chip->owner().localPosition();
    takeIntoPlay(*chip);
}

void SelectColleder::onTriggerStay(engine::Ref<engine::Collider> other) {
    auto chip = chipOf(other);
    if (!chip) return;
    auto& bet = *chip->betInfo;
    if (bet.selectNumbers != area::none && bet.selectNumbers != SelectAera) return; // counted elsewhere
    bet.lastPosition = chip->owner().localPosition();
    // A chip that lies across two areas loses its area when it leaves the one it counted on; the
    // other area then picks it up here, without a new enter event.
    if (bet.selectNumbers == area::none) {
        bet.selectNumbers = SelectAera;
        takeIntoPlay(*chip);
    }
}

void SelectColleder::onTriggerExit(engine::Ref<engine::Collider> other) {
    auto chip = chipOf(other);
    if (!chip || !chip->didAddToGame) return;
    auto& bet = *chip->betInfo;
    // Leaving an area the chip does not count on (it was moved on to this one's neighbour) changes
    // nothing.
    if (bet.selectNumbers != SelectAera) return;
    bet.selectNumbers = area::none;
    auto table = BJLGameController::Instance();
    if (table) table->RemoveTrigger(chip->node());
    // A chip marked this way leaves the table's triggers, but its bet is not removed and its last
    // position stays.
    if (!chip->MarkAsMoveToDisappear) {
        bet.lastPosition = {0, 0, 0};
        if (table) table->RemoveBet(chip->betInfo);
    }
    // Without this reset, takeIntoPlay() would turn the chip away on its next area.
    chip->didAddToGame = false;
}

void SelectColleder::onPointerDown(const engine::PointerEvent& event) {
    auto table = BJLGameController::Instance();
    engine::Vec2 at;
    // Evaluated left to right: `at` is used by chipNear() only after pointerOnLayer() has
    // succeeded. The result is kept for the click, which places no bet when it is true.
    pressLiftsChip_ = table && table->pointerOnLayer(event.position, at) && table->chipNear(at);
}

void SelectColleder::onPointerClick(const engine::PointerEvent&) {
    if (pressLiftsChip_) return;
    if (auto table = BJLGameController::Instance()) table->BetByPress(SelectAera);
}

} // namespace tables
