/*
 * Carries one chip from pick-up to rest or removal. Each frame the chip measures the pointer
 * against its own position, and the table's single `AlreadySelectOne` flag keeps a second chip
 * from being lifted meanwhile. On release it stays if an area has accepted it; otherwise it takes
 * itself and its listed bet off the table and flies home. A repeated chip skips the holding and
 * flies straight to its old place.
 */
#include "tables/baccarat/bjl_move_trigger.h"

#include "engine/timing/tween.h"
#include "engine/timing/tween_node.h"
#include "engine/ui/ui_system.h"
#include "tables/baccarat/bjl_game_controller.h"
#include "tables/common/chip_flash.h"
#include "tables/common/table_sounds.h"

namespace tables {

using engine::Vec2;

// Writes through the shared bet, so every other holder of that pointer sees the new value too.
void BJLMoveTrigger::ThisBet(std::int64_t value) {
    betInfo->betMoney = value;
    if (choumaText) choumaText->setText(chipLabel(value));
}

void BJLMoveTrigger::betImage(engine::SpritePtr face) {
    if (image && face) image->sprite = face;
    betInfo->betImage = std::move(face);
}

void BJLMoveTrigger::onStart() {
    betInfo->trigger = engine::Ref<BJLMoveTrigger>(this);
}

void BJLMoveTrigger::onUpdate() {
    auto table = BJLGameController::Instance();
    if (!table || !BJLGameController::canTouchUI || MarkAsMoveToDisappear) return;
    auto& ui = engine::ui(world());
    Vec2 at;
    bool onLayer = table->pointerOnLayer(ui.pointerPosition(), at);

    if (ui.pointerWentDown() && onLayer && !beenTouch &&
        glm::length(at - owner().anchoredPosition()) <= BJLGameController::pickUpDistance) {
        // If chips at 10 and 20 units from the press both qualify, the first to update sets the
        // flag and the other stops here.
        if (BJLGameController::AlreadySelectOne) return;
        BJLGameController::AlreadySelectOne = true;
        beenTouch = true;
    }
    if (beenTouch && ui.pointerHeld() && onLayer) owner().setAnchoredPosition(at);
    // Not tied to `onLayer`: letting go outside the layer must still end the hold and free the
    // selection flag.
    if (beenTouch && !ui.pointerHeld()) release();
}

void BJLMoveTrigger::release() {
    beenTouch = false;
    BJLGameController::AlreadySelectOne = false;
    if (betInfo->selectNumbers != area::none && didAddToGame) {
        showGraphic();
        return;
    }
    if (auto table = BJLGameController::Instance()) {
        table->RemoveTrigger(node());
        if (table->holdsBet(*betInfo)) table->RemoveBet(betInfo);
    }
    disappear(0.2f);
}

void BJLMoveTrigger::disappear(float time) {
    // Keeps `onUpdate` from lifting the chip on its way out, and a repeat flight's landing from
    // switching the collider back on.
    MarkAsMoveToDisappear = true;
    if (cc2d) cc2d->setEnabled(false);
    auto self = node();
    engine::tween::anchorPos(self, originPos, time).delay(0.05f).onComplete([self] {
        if (self) self->destroy();
    });
}

void BJLMoveTrigger::flyInWith(std::shared_ptr<BJLBetInfo> bet) {
    betInfo = std::move(bet);
    betInfo->trigger = engine::Ref<BJLMoveTrigger>(this);
    // The default is true; left so, the chip would count as let go at the first active update with
    // the pointer up.
    beenTouch = false;
    if (image && betInfo->betImage) image->sprite = betInfo->betImage;
    ThisBet(betInfo->betMoney);
    if (cc2d) cc2d->setEnabled(false);
    auto self = engine::Ref<BJLMoveTrigger>(this);
    Vec2 to{betInfo->lastPosition.x, betInfo->lastPosition.y};
    engine::tween::anchorPos(node(), to, repeatFlightSeconds).onComplete([self] {
        if (!self || self->MarkAsMoveToDisappear) return;
        if (self->cc2d) self->cc2d->setEnabled(true);
        self->showGraphic();
    });
}

void BJLMoveTrigger::showGraphic() {
    playTableSound(world(), chipDropSound);
    if (graphic) run(flashChipPart(graphic, 0.9f, flashHold));
    if (choumaText) run(flashChipPart(choumaText, 1.f, flashHold));
}

} // namespace tables
