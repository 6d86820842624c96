/*
 * Turns pointer input and collider contacts into one chip's bet. Dragging moves the chip, the move
 * causes contacts, and each contact refreshes `selectNumbers`; the release then reads that list to
 * decide whether the chip stays. The table takes the chip in on the first contact and drops it on
 * the exit, with `didOutAera` marking which of the two is due. `AlreadySelectOne` is shared by the
 * chips, so one picked up from the board blocks the others until `release` or `leaveBoard` clears
 * it.
 */
#include "tables/roulette/move_trigger.h"

#include "engine/timing/tween.h"
#include "engine/timing/tween_node.h"
#include "engine/ui/ui_system.h"
#include "tables/common/chip_flash.h"
#include "tables/common/table_sounds.h"
#include "tables/roulette/bet_area_collider.h"
#include "tables/roulette/game_controller.h"
#include "tables/roulette/mask_controller.h"
#include "tables/roulette/mask_ui.h"

namespace tables {

using engine::Ref;
using engine::Vec2;

void MoveTrigger::ThisBet(std::int64_t value) {
    betInfo->betMoney = value;
    if (choumaText) choumaText->setText(roulette::chipLabel(value));
}

void MoveTrigger::betImage(engine::SpritePtr face) {
    // The face is shown before it is moved into the bet, as it can't be relied on after the move.
    // A null face leaves the picture but still empties the bet's face.
    if (image && face) image->sprite = face;
    betInfo->betImage = std::move(face);
}

void MoveTrigger::onStart() {
    r = owner().sizeDelta().y * 0.5f;
}

void MoveTrigger::onUpdate() {
    if (leaving_ || flying_ || !GameController::canTouchUI) return;
    auto table = GameController::Instance();
    if (!table) return;
    auto& ui = engine::ui(world());
    Vec2 at;
    const bool onLayer = table->pointerOnLayer(ui.pointerPosition(), at);

    if (ui.pointerWentDown() && onLayer && !beenTouch) {
        const auto here = owner().anchoredPosition();
        if (glm::length(at - here) <= GameController::pickUpDistance) {
            // Where chips overlap, the first to update takes the hold and the others stop here.
            if (GameController::AlreadySelectOne) return;
            GameController::AlreadySelectOne = true;
            beenTouch = true;
            TouchByUser = true;
        }
    }
    if (beenTouch && ui.pointerHeld() && onLayer)
        owner().setAnchoredPosition({at.x, at.y + GameController::fingerLift});
    // Tests the held state, not the moment of letting go, so a chip let go while touch was off is
    // released on the first update after touch returns.
    if (beenTouch && !ui.pointerHeld()) release();
}

void MoveTrigger::release() {
    beenTouch = false;
    GameController::AlreadySelectOne = false;
    // `onTriggerExit` empties the numbers, so an empty list means the chip is over no area.
    if (!betInfo->selectNumbers.empty() && DidAddIntoGame) {
        showGraphic();
        return;
    }
    leaveBoard();
    owner().destroy();
}

void MoveTrigger::leaveBoard() {
    leaving_ = true;
    if (beenTouch) {
        beenTouch = false;
        GameController::AlreadySelectOne = false;
    }
    // Switching the collider off reports leaving the area, which takes the chip out of play.
    if (cc2d && cc2d->enabled()) {
        cc2d->setEnabled(false);
    } else if (DidAddIntoGame && !markAsNotRemove) {
        // With the collider already off no exit will follow, so the removal is requested here;
        // `markAsNotRemove` blocks it as it does in `onTriggerExit`.
        if (auto table = GameController::Instance()) table->RemoveTrigger(node(), *this);
    }
}

void MoveTrigger::sendBack(float seconds) {
    leaveBoard();
    auto self = node();
    const auto home = GameController::Instance() ? GameController::Instance()->WinPoint : Vec2{0, -485};
    engine::tween::anchorPos(self, home, seconds).onComplete([self] {
        if (self) self->destroy();
    });
}

void MoveTrigger::flyInWith(std::shared_ptr<BetInfo> bet) {
    betInfo = std::move(bet);
    TouchByUser = false;
    // Makes the first contact after landing count as a new entry, which is what calls
    // `AddTrigger`.
    didOutAera = true;
    beenTouch = false;
    flying_ = true;
    if (image && betInfo->betImage) image->sprite = betInfo->betImage;
    ThisBet(betInfo->betMoney);
    if (cc2d) cc2d->setEnabled(false);
    auto self = Ref<MoveTrigger>(this);
    const Vec2 to{betInfo->lastPosition.x, betInfo->lastPosition.y};
    engine::tween::anchorPos(node(), to, 0.5f).onComplete([self] {
        // A chip taken off the board in mid-flight must keep its collider off, or it would ask for
        // play again.
        if (!self || self->leaving_) return;
        self->flying_ = false;
        if (self->cc2d) self->cc2d->setEnabled(true);
        self->showGraphic();
    });
}

// ---- bet areas ----

namespace {

Ref<BetAreaCollider> areaOf(const Ref<engine::Collider>& collider) {
    return collider ? collider->get<BetAreaCollider>() : Ref<BetAreaCollider>();
}

} // namespace

void MoveTrigger::onTriggerEnter(Ref<engine::Collider> other) {
    if (auto area = areaOf(other)) contact(*area);
}

void MoveTrigger::onTriggerStay(Ref<engine::Collider> other) {
    auto area = areaOf(other);
    if (!area) return;
    const auto here = owner().localPosition();
    // A resting chip keeps the numbers it has; only a moved one is worked out again.
    if (here == betInfo->lastPosition) return;
    contact(*area);
}

void MoveTrigger::contact(BetAreaCollider& area) {
    auto table = GameController::Instance();
    betInfo->lastPosition = owner().localPosition();
    if (didOutAera) {
        didOutAera = false;
        if (table) table->AddTrigger(node(), *this);
        // `AddTrigger` can end in the chip leaving the board; its numbers must then stay as they
        // are.
        if (leaving_) return;
    }
    auto& numbers = betInfo->selectNumbers;
    if (area.numberRange == "AllNumber") {
        numbers = roulette::gridNumbers(owner().anchoredPosition(), r);
        if (TouchByUser)
            if (auto masks = MaskUI::Instance()) masks->ActivateGreenMask(numbers);
        return;
    }
    if (table && table->maskController)
        table->maskController->ChangeGreenAreaForRange(area.numberRange, area, numbers, TouchByUser);
    else
        numbers = roulette::areaNumbers(area.numberRange, area.min, area.max);
}

void MoveTrigger::onTriggerExit(Ref<engine::Collider> other) {
    if (!areaOf(other)) return;
    if (auto masks = MaskUI::Instance()) masks->dismissAllGreenMask();
    // Cleared before the early return below, so `release` sees an empty list even for a chip that
    // is not in play.
    betInfo->selectNumbers.clear();
    betInfo->lastPosition = {0, 0, 0};
    if (didOutAera || markAsNotRemove) return;
    if (DidAddIntoGame)
        if (auto table = GameController::Instance()) table->RemoveTrigger(node(), *this);
    didOutAera = true;
}

// ---- the flash ----

void MoveTrigger::showGraphic() {
    playTableSound(world(), chipDropSound);
    if (graphic) run(flashChipPart(graphic, 0.9f, flashHold));
    if (choumaText) run(flashChipPart(choumaText, 1.f, flashHold));
}

} // namespace tables
