/*
 * Runs timed tournament rounds between the player and a simulated field. A round starts when a
 * machine scene starts or when the result view's countdown ends; ticks then let the robots play,
 * rank the player again and refresh the panels, until the round's countdown ends in a result and a
 * mailed prize. The player's winnings and rank live in the persistence store, where a stored
 * mainKey marks a round in progress. Between machine scenes the persistent instance carries the
 * round: the scene's instance hands it the field on leaving, and the next one takes it back before
 * starting.
 */
#include "progression/tournament/tournament.h"

#include "engine/timing/tween_node.h"
#include "frame/gui_persistence_data.h"
#include "platform/services_bundle.h"
#include "progression/mailbox/mail_box_center.h"

#include <cstdio>

namespace progression {

using frame::GUIPersistenceData;

// Marks the persistent instance as having no panels. Its ticks then stop after ranking, and a
// round that ends there takes the branch without a payout.
engine::Ref<Tournament> Tournament::Instance() {
    auto instance = frame::MonoSingletion<Tournament>::Instance();
    if (instance) instance->UIElementExist = false;
    return instance;
}

std::int64_t Tournament::realUserGet() const {
    return GUIPersistenceData::GetLong(userCurGetKey, 0);
}

void Tournament::realUserGet(std::int64_t value) {
    GUIPersistenceData::SetLong(userCurGetKey, value);
}

int Tournament::UserRank() const {
    // With nothing stored the player counts as last.
    return GUIPersistenceData::GetInt(userCurRanKey, entrants());
}

void Tournament::UserRank(int value) {
    GUIPersistenceData::SetInt(userCurRanKey, value);
}

void Tournament::onAwake() {
    // One draw from the world's generator seeds a separate one, so the robots' later draws do not
    // advance the world's sequence.
    npcRandom_.seed(world().random().generator()());
}

void Tournament::onMachineSceneStart() {
    // Must come before the start: StartTournament looks at the field's charts, and without the
    // field taken over it would draw a new one in mid-round.
    if (GUIPersistenceData::HasKey(mainKey)) SyncDataFromStaticInstance();
    TryStartTournament();
}

void Tournament::onMachineSceneEnd() {
    if (GUIPersistenceData::HasKey(mainKey)) SaveDataToStaticInstance();
}

engine::Ref<toolkit::GUICountDown> Tournament::stopWatch() {
    // Created on first request and then kept, so the two callbacks are set once, on a countdown
    // that sits on this node.
    if (sw_) return sw_;
    sw_ = owner().add<toolkit::GUICountDown>();
    sw_->UpdateAction = [this](std::int64_t m, std::int64_t s) { updateLeftTime(m, s); };
    sw_->FinishCountDownAction = [this] { showTournamentResult(); };
    return sw_;
}

void Tournament::armTicks() {
    invokeRepeating("updateTourmentScore", firstTick, tickSeconds, &Tournament::updateTourmentScore);
}

bool Tournament::Tournament_Network_OK() {
    // Without platform services the network counts as reachable.
    return !platform::hasServices() || platform::services().internetReachable;
}

void Tournament::stopTicks() {
    // Cancels by name, so the string must match the one in armTicks.
    cancelInvoke("updateTourmentScore");
}

void Tournament::onDisable() {
    stopTicks();
    // Uses the field, not stopWatch(), which would add a countdown to a node that is being
    // disabled.
    if (sw_) sw_->cancelInvoke();
}

void Tournament::payoutLine() {
    if (sideBar) sideBar->updatePayoutLine(entrants(), PrizeLadder::paidPlaces);
}

// A round in progress is resumed at once. Otherwise the result view bridges the wait for the first
// round, and without that view no round starts here.
void Tournament::TryStartTournament() {
    // The field is drawn when a tournament starts; until then a first visit's result view counts
    // the default field.
    payoutLine();
    if (sideBar) {
        sideBar->updateUserProcessText(UserRank(), realUserGet());
        sideBar->updateUserAvatorViewPosition(entrants(), UserRank());
    }
    if (GUIPersistenceData::HasKey(mainKey)) {
        StartTournament();
        return;
    }
    if (!tournamentResult) return;
    tournamentResult->PrepareUI(realUserGet() > 0);
    tournamentResult->UpdateUserResult(UserRank(), entrants());
    // The callback holds a checked handle, because the view's countdown may end after this
    // component is gone.
    tournamentResult->countDownEndEvent.add([self = engine::Ref<Tournament>(this)] {
        if (self) self->restartTournament();
    });
    tournamentResult->owner().setActive(true);
    // Waits for the next full minute: 15 seconds at second 45, and 60 at second 0, so the wait is
    // never zero.
    const int toNextMinute = 60 - platform::services().clock->now().second();
    tournamentResult->stopWatch()->GetSetGo(TournamentResult::ResultCountDownKEY, toNextMinute);
}

void Tournament::StartTournament() {
    // A second start during a round would otherwise reset the countdown and the ticks.
    if (tournamentOnProcess) return;
    tournamentOnProcess = true;
    if (!GUIPersistenceData::HasKey(mainKey)) {
        // The draw comes first, because entrants() depends on the drawn field and both the payout
        // line and the starting rank use it.
        field->ResetNPCData(npcRandom());
        payoutLine();
        realUserGet(0);
        UserRank(entrants());
    } else if (!field->hasCharts()) {
        // Resumed after an unclean exit: the tables did not survive, so the field starts afresh.
        field->ResetNPCData(npcRandom());
    }
    // Durations are held in minutes, while the countdown takes seconds.
    stopWatch()->GetSetGo(mainKey, duration * 60);
    armTicks();
    GUIPersistenceData::DeleteKey(TournamentResult::LastResultRankKey);
}

// Starts a round from nothing, whatever is stored: unlike StartTournament it also empties the
// prize pool and the player map, and it sets the running flag without testing it.
void Tournament::restartTournament() {
    field->ResetNPCData(npcRandom());
    payoutLine();
    field->TournamentPrizePool = 0;
    field->playerIDMap.clear();
    realUserGet(0);
    UserRank(entrants());
    if (tournamentResult) tournamentResult->owner().setActive(false);
    tournamentOnProcess = true;
    stopWatch()->GetSetGo(mainKey, duration * 60);
    armTicks();
    GUIPersistenceData::DeleteKey(TournamentResult::LastResultRankKey);
}

void Tournament::updateTourmentScore() {
    const bool online = Tournament_Network_OK();
    if (NetWorkUnavailablePanel) NetWorkUnavailablePanel->setActive(!online);
    // The robots play offline too, and they play before the ranking so that the panels show a rank
    // that matches the charts of this tick.
    field->RobotPlay(npcRandom());
    updateUserRank();
    if (!UIElementExist) return;
    if (online) {
        if (sideBar) {
            sideBar->updateUserAvatorViewPosition(entrants(), UserRank());
            sideBar->updateUserProcessText(UserRank(), realUserGet());
        }
    } else {
        // Being offline moves the side panels out, but the lists below are still refreshed, so
        // they are current when they come back.
        slideSidePanelsOut();
    }
    if (tournamentList) tournamentList->updateList(field->ChartsList, UserRank(), realUserGet(), entrants());
    if (tournamentPrize) tournamentPrize->updateItemPrize(field->TournamentPrizePool);
    if (tournamentTOP)
        tournamentTOP->updateTopItems(field->ChartsList, realUserGet(),
                                      tournamentPrize ? tournamentPrize->topFivePrize
                                                      : ladder_.topFivePrize(field->TournamentPrizePool),
                                      field->playerIDMap);
}

void Tournament::updateUserRank() {
    // Ranking needs charts to compare with, so an empty field is drawn first.
    if (!field->hasCharts()) field->ResetNPCData(npcRandom());
    UserRank(field->rankOf(realUserGet()));
}

void Tournament::UpdatePlayerGetFromPlayerData(std::int64_t money) {
    if (!tournamentOnProcess) return;
    realUserGet(realUserGet() + money);
    // The pool takes a share of the amount, cut to whole coins each time: at a ratio of 0.1, 255
    // coins would add 25. Outside a round neither the score nor the pool changes.
    field->TournamentPrizePool += std::int64_t(TournamentField::prizePoolPumpRatio * float(money));
}

void Tournament::showTournamentResult() {
    // Dropping the key ends the round for other scenes too: the next machine scene neither takes
    // over a field nor resumes.
    GUIPersistenceData::DeleteKey(mainKey);
    stopTicks();
    if (!UIElementExist) {
        // A tournament that ends away from the machines pays nothing: the next visit's result view
        // shows nothing won and the place after the default field.
        field->TournamentPrizePool = 0;
        field->playerIDMap.clear();
        realUserGet(0);
        UserRank(resetRank);
        tournamentOnProcess = false;
        return;
    }
    slideSidePanelsOut();
    if (tournamentResult) tournamentResult->PrepareUI(realUserGet() > 0);
    // Has to run while the pool and the rank still hold the round's final values;
    // restartTournament clears both.
    checkoutUserReward();
    if (tournamentResult) {
        tournamentResult->updateUserRank(UserRank(), entrants());
        tournamentResult->countDownEndEvent.add([self = engine::Ref<Tournament>(this)] {
            if (self) self->restartTournament();
        });
        tournamentResult->owner().setActive(true);
        tournamentResult->stopWatch()->GetSetGo(TournamentResult::ResultCountDownKEY, interval * 60);
    }
    tournamentOnProcess = false;
}

// Takes the ladder of the prize panel when there is one, else its own. A prize of 0 is still
// passed to the result view, but no mail is sent for it.
void Tournament::checkoutUserReward() {
    const auto& ladder = tournamentPrize ? tournamentPrize->ladder : ladder_;
    const int prize = int(ladder.checkoutUserReward(field->TournamentPrizePool, UserRank()));
    if (tournamentResult) tournamentResult->userRewards(prize);
    if (prize > 0)
        if (auto mail = MailBoxCenter::Instance())
            mail->AddItem(MailBoxItem("Tournament", UserRank(), prize, "coin"));
}

// Moves the running round to the persistent instance and starts the clock and ticks there. The
// winnings and the rank need no copying, as both instances read them from the store. The guard
// covers the case where this is the persistent instance itself.
void Tournament::SaveDataToStaticInstance() {
    auto persistent = Instance();
    if (!persistent || persistent.get() == this) return;
    persistent->field = field;
    persistent->stopWatch()->GetSetGo(mainKey, duration * 60);
    persistent->armTicks();
    persistent->tournamentOnProcess = true;
}

void Tournament::SyncDataFromStaticInstance() {
    auto persistent = Instance();
    if (!persistent || persistent.get() == this) return;
    field = persistent->field;
    // Both instances now use the same field, so the persistent one must stop, or the robots would
    // play twice per tick.
    persistent->stopTicks();
    if (persistent->sw_) persistent->sw_->cancelInvoke();
    persistent->tournamentOnProcess = false;
}

void Tournament::clearForNextVisit() {
    field->clearForNextVisit();
    realUserGet(0);
    UserRank(resetRank);
}

void Tournament::updateLeftTime(std::int64_t minutes, std::int64_t seconds) {
    if (!UIElementExist || !leftTimeText) return;
    char text[64];
    // Pads to two digits and does not fold into hours: 5 minutes 7 seconds reads "05:07", 125
    // minutes "125:00".
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(minutes),
                  static_cast<long long>(seconds));
    leftTimeText->setText(text);
}

void Tournament::slideSidePanelsOut() {
    for (auto& panel : hideObject)
        if (panel) engine::tween::anchorPosX(panel, sidePanelOut, 0.5f);
}

// Each flag locks one method while its panel moves: the detail panel's arrival unlocks HideDetail,
// the side bar's departure unlocks ShowDetail. A missing panel clears its flag at once, since no
// animation would do so.
void Tournament::ShowDetail() {
    if (toggleShowDetail) return;
    toggleShowDetail = toggleHideDetail = true;
    if (detailInfoRT) {
        detailInfoRT->setActive(true);
        engine::tween::anchorPosX(detailInfoRT, 0, 0.5f).onComplete([this] { toggleHideDetail = false; });
    } else {
        toggleHideDetail = false;
    }
    if (sideBar) {
        auto bar = engine::Ref<engine::Node>(&sideBar->owner());
        engine::tween::anchorPosX(bar, -110, 0.5f).onComplete([this, bar] {
            toggleShowDetail = false;
            if (bar) bar->setActive(false);
        });
    } else {
        toggleShowDetail = false;
    }
}

void Tournament::HideDetail() {
    if (toggleHideDetail) return;
    toggleShowDetail = toggleHideDetail = true;
    slideSidePanelsOut();
    if (detailInfoRT) {
        engine::tween::anchorPosX(detailInfoRT, sidePanelOut, 0.5f).onComplete([this] {
            toggleHideDetail = false;
            if (detailInfoRT) detailInfoRT->setActive(false);
            for (auto& panel : hideObject)
                if (panel) panel->setActive(false);
        });
    } else {
        toggleHideDetail = false;
    }
    if (sideBar) {
        auto bar = engine::Ref<engine::Node>(&sideBar->owner());
        // ShowDetail switched the bar off after its slide, so it must be active again before it
        // slides in.
        bar->setActive(true);
        engine::tween::anchorPosX(bar, 0, 0.5f).onComplete([this] { toggleShowDetail = false; });
    } else {
        toggleShowDetail = false;
    }
}

// Opens one panel and closes the others. An open panel stands at x 300, past the 200 tested here,
// so a second call with the same index closes it. An index outside the list closes them all.
void Tournament::showHideObject(int index) {
    for (int i = 0; i < int(hideObject.size()); ++i) {
        auto panel = hideObject[std::size_t(i)];
        if (!panel) continue;
        if (i == index && panel->anchoredPosition().x > 200) {
            panel->setAnchoredPosition({sidePanelOut, panel->anchoredPosition().y});
            panel->setActive(false);
            continue;
        }
        panel->setActive(i == index);
        panel->setAnchoredPosition({i == index ? 300.f : sidePanelOut, panel->anchoredPosition().y});
    }
}

} // namespace progression
