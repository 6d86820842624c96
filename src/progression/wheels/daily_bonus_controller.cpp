#include "progression/wheels/daily_bonus_controller.h"

#include "engine/timing/tween_node.h"
#include "engine/ui/graphic.h"
#include "frame/gui_persistence_data.h"
#include "progression/entry/daily_task_handler.h"

namespace progression {

void DailyBonusController::offerTheDaysWheel() {
    frame::GUIPersistenceData::SetInt(onOfferKey, 1);
}

bool DailyBonusController::offered() {
    return frame::GUIPersistenceData::HasKey(onOfferKey);
}

void DailyBonusController::onStart() {
    loadTable();
    if (opener) opener->setInteractable(offered());
    if (rewardText) rewardText->owner().setActive(false);
    // Unreachable until it is shown.
    owner().setActive(false);
    // It shows itself in the lobby of a new day; later it waits on the lobby's button.
    if (DailyTaskHandler::isNewDay) showDailyBonusAnimation();
}

void DailyBonusController::showDailyBonusAnimation() {
    if (!offered() || isSpin) return;
    owner().setActive(true);
    if (face) {
        face->setLocalScale(0.3f);
        engine::tween::scale(face, 1.f, 0.45f).ease(engine::Ease::OutBack);
    }
}

bool DailyBonusController::takeSpin() {
    if (isSpin || !offered()) return false;
    isSpin = true;
    // In the step of the draw, which records the prize as owed.
    frame::GUIPersistenceData::DeleteKey(onOfferKey);
    return true;
}

void DailyBonusController::afterPaid() {
    if (opener) opener->setInteractable(false);
}

void DailyBonusController::afterSpinStarts() {
    if (spinButton) spinButton->setActive(false);
    if (closeButton) closeButton->setActive(false);
}

void DailyBonusController::Close() {
    // A spin under way pays first and then goes by itself.
    if (isSpin) return;
    owner().setActive(false);
}

void DailyBonusController::endStep() {
    if (face) engine::tween::scale(face, 0.f, 0.4f).ease(engine::Ease::InBack);
    // The shade lifts with it and stops taking taps, so the lobby is free while the node waits to go.
    if (auto shade = owner().get<engine::Image>()) {
        shade->raycastTarget = false;
        engine::tween::to(
            shade, [shade] { return shade->color().a; },
            [shade](float a) {
                auto c = shade->color();
                c.a = a;
                shade->setColor(c);
            },
            0.f, 0.4f);
    }
    engine::destroy(engine::Ref<engine::Node>(&owner()), 2);
}

} // namespace progression
