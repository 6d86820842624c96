/*
 * Holds three small views: a subscriber to the task manager's four events, a gift panel that
 * switches between pages, and a leaderboard that scales in and out. The leaderboard's `show` flag
 * is the wanted state, which its animations follow, and its text is built afresh from the stored
 * tournament values at each opening.
 */
#include "progression/views/small_views.h"

#include "engine/timing/tween_node.h"
#include "frame/gui_persistence_data.h"
#include "frame/language_service.h"
#include "progression/mailbox/mail_box_item.h"
#include "progression/tasks/task_manager.h"
#include "progression/tournament/tournament.h"

namespace progression {

void Notification::onStart() {
    auto manager = TaskManager::Instance();
    if (!manager) return;
    manager->getEvent.add(this, &Notification::getPrintInfo);
    manager->finishEvent.add(this, &Notification::finishPrintInfo);
    manager->rewardEvent.add(this, &Notification::rewardPrintInfo);
    manager->cancelEvent.add(this, &Notification::cancelPrintInfo);
}

void GiftPanelController::Type(GiftPanelType type) {
    type_ = type;
    if (SendGiftsPanel) SendGiftsPanel->setActive(type == GiftPanelType::sendGifts);
    if (CollectGiftsPanel) CollectGiftsPanel->setActive(type == GiftPanelType::CollectGifts);
    if (NoGiftPanel) NoGiftPanel->setActive(type == GiftPanelType::noGift);
}

void LeaderBoardController::onStart() {
    show = false;
    owner().setActive(false);
}

void LeaderBoardController::changeShowValue() {
    show = !show;
    // Without a separate face the whole board is scaled instead.
    auto target = face ? face : engine::Ref<engine::Node>(&owner());
    // A quick second tap arrives while the last animation runs; left alive, the two would pull the
    // scale in opposite directions.
    engine::tween::killAll(target);
    if (show) {
        owner().setActive(true);
        if (standing) standing->setText(standingText());
        target->setLocalScale(0.5f);
        engine::tween::scale(target, 1.f, 0.3f).ease(engine::Ease::OutBack);
    } else {
        // The dark sheet on the board's own node takes every tap while it is active, so the board
        // goes inactive once it has shrunk away.
        engine::tween::scale(target, 0.f, 0.25f).ease(engine::Ease::InBack).onComplete([this] {
            // Checks the flag again at the end, so a board reopened in the meantime is not
            // switched off.
            if (!show) owner().setActive(false);
        });
    }
}

std::string LeaderBoardController::standingText() {
    if (!::frame::GUIPersistenceData::HasKey(Tournament::mainKey))
        return frame::Language::LanguageService::Instance().GetStringByKey(
            "tournament_info_new",
            "A new tournament starts as you play a classic machine.\nFinish in the top "
            "200 and the prize comes to your mailbox.");
    auto tournament = Tournament::Instance();
    const auto score = ::frame::GUIPersistenceData::GetLong(Tournament::userCurGetKey, 0);
    // A tournament is stored but the player has won nothing yet, so no rank is quoted.
    if (score <= 0)
        return frame::Language::LanguageService::Instance().GetStringByKey(
            "tournament_info_running", "A tournament is running.\nWin in a classic machine to take a place.");
    const int rank = tournament ? tournament->UserRank() : 0;
    // The values follow the placeholders: {0} the place, {1} the entrants, {2} the win. Without a
    // tournament instance the place is made from 0 and the entrants read 321.
    return frame::Language::LanguageService::formatAll(
        frame::Language::LanguageService::Instance().GetStringByKey(
            "tournament_info_ranked", "You are {0} of {1} with {2} won.\nThe top 200 share the pool."),
        {placeWord(rank), std::to_string(tournament ? tournament->entrants() : 321), FormatNumber(score)});
}

} // namespace progression
