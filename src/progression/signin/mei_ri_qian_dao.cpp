/*
 * Takes the panel from opening to removal: onStart advances and stores the streak and marks the
 * days, then Sign or VideoSign leads to Sign(int), which pays and starts the result. The video
 * path gets there through OnRvEnd, once the video closes. After that HideResult or, when the sale
 * is shown, hideview ends in finish, which runs the completion action and destroys the node. The
 * flags didSign, resultHidden_ and finished_ let the first arrival through and turn later ones
 * away, since buttons, timers and callbacks can reach the same step.
 */
#include "progression/signin/mei_ri_qian_dao.h"

#include "commerce/ads/admob_controller.h"
#include "commerce/analytics/flurry_manager.h"
#include "commerce/analytics/stastics_reporter.h"
#include "commerce/sale/promotion_controller.h"
#include "engine/timing/tween_node.h"
#include "frame/gui_persistence_data.h"
#include "frame/player_data.h"
#include "frame/sound/sound_manager.h"
#include "progression/gifts/gift_popup.h"
#include "progression/gifts/gift_rules.h"
#include "progression/rewards/reward_animation_controller.h"
#include "progression/signin/sign_in_rules.h"

#include <algorithm>

namespace progression {

using frame::GUIPersistenceData;

void MeiRiQianDao::onStart() {
    fakeTime = false;
    didSign = false;
    removeAfterResult = false;
    // The previous opening has to be read before setLianxuDenglu, which overwrites the same key
    // with the present time.
    lastCountTime = readStamp(openKey);
    ContinueSignCount = GUIPersistenceData::GetInt(streakKey, 0);
    setLianxuDenglu();
    setCheck();
    if (signRvRt) signRvRt->setActive(false);
    if (auto ads = commerce::AdmobController::Instance(); ads && ads->IsRewardBasedVideoLoaded()) {
        if (signRt) signRt->setAnchoredPosition({-230, signRt->anchoredPosition().y});
        if (signRvRt) signRvRt->setActive(true);
    }
}

void MeiRiQianDao::onDestroy() {
    // A video may still be open when the panel goes; its close must not call into a destroyed
    // component.
    if (auto ads = commerce::AdmobController::Instance()) {
        ads->RvAdClosed.removeAll(this);
        ads->RvAdClick.removeAll(this);
    }
}

void MeiRiQianDao::setLianxuDenglu() {
    const auto step = nextStreak(nowTicks(), lastCountTime, ContinueSignCount);
    fakeTime = step.fakeTime;
    ContinueSignCount = step.streak;
    if (step.scrollToEnd && sr) sr->setNormalizedPosition({1, sr->normalizedPosition().y});
    GUIPersistenceData::SetInt(streakKey, ContinueSignCount);
    GUIPersistenceData::Save();
    writeStamp(openKey, nowTicks());
    GUIPersistenceData::Save();
}

void MeiRiQianDao::markDay(int index) {
    if (index < 0 || index >= 7) return;
    const auto i = std::size_t(index);
    if (images[i] && CheckImage) images[i]->sprite = CheckImage;
    if (gous[i]) {
        if (CheckCoinImage) gous[i]->sprite = CheckCoinImage;
        gous[i]->setEnabled(true);
    }
    if (gradients[i]) gradients[i]->setActive(true);
}

void MeiRiQianDao::setCheck() {
    // A streak of 3 marks days 0 and 1 as signed and highlights day 2, which gets its own mark in
    // Sign(int) once it is paid.
    for (int day = 0; day < ContinueSignCount - 1; ++day)
        markDay(day);
    // Today's day stands out among the week's, to be signed now.
    for (std::size_t day = 0; day < todays.size(); ++day)
        if (auto& today = todays[day]) today->setActive(int(day) == todaysDay());
}

void MeiRiQianDao::Sign() {
    if (didSign) return;
    didSign = true;
    Sign(1);
}

void MeiRiQianDao::VideoSign() {
    if (didSign) return;
    didSign = true;
    commerce::FlurryManager::Instance()->RewardVideoShow(videoPlace);
    auto ads = commerce::AdmobController::Instance();
    if (!ads) {
        // Without an ad controller no close event would come, so the day is signed at once for the
        // single reward.
        Sign(1);
        return;
    }
    ads->RvAdClosed.add(this, &MeiRiQianDao::OnRvEnd);
    ads->RvAdClick.add(this, &MeiRiQianDao::OnRvClick);
    ads->ShowRewardBasedVideo();
}

void MeiRiQianDao::OnRvEnd(bool rewarded) {
    if (auto ads = commerce::AdmobController::Instance()) {
        ads->RvAdClosed.remove(this, &MeiRiQianDao::OnRvEnd);
        ads->RvAdClick.remove(this, &MeiRiQianDao::OnRvClick);
    }
    if (rewarded) commerce::FlurryManager::Instance()->RewardVideoComplete(videoPlace);
    // A video that ends without a reward still signs the day, at the single amount.
    Sign(rewarded ? 2 : 1);
}

void MeiRiQianDao::OnRvClick() {
    commerce::FlurryManager::Instance()->RewardVideoClick(videoPlace);
}

// Has no guard of its own: Sign() and VideoSign() set didSign first. With the clock set back it
// skips the mark, the pay, the report and the sound, but still updates the collection time and
// shows the result.
void MeiRiQianDao::Sign(int multiple) {
    auto player = frame::PlayerData::Instance();
    player->UpdateCollectDailyBonusTime();
    if (!fakeTime) {
        markDay(todaysDay());
        // Streak 3 after a rewarded video pays 1200 * 2 = 2400.
        player->credit(signInReward(ContinueSignCount, multiple, false), frame::CoinReason::Gift);
        // The report names a fixed amount, whatever the day and the multiple.
        commerce::StasticsReporter::reportReward(commerce::StasticsReporter::DailySignin, 1000);
        if (auto sound = frame::SoundManager::Instance()) sound->PlayMarivosSound(coinsSound);
    }
    if (dailyRewardPanel) engine::tween::scale(dailyRewardPanel, 0.f, 0.5f).delay(1.5f);
    // When the sale follows, removeAfterResult stays false, so hiding the result leaves the panel
    // up until hideview is called.
    if (commerce::PromotionController::Over50000() ||
        !commerce::PromotionController::ShouldDisplayPromotionView() || !OnsalePanel)
        removeAfterResult = true;
    else
        run(delayShowOnsale());
    ShowResult(multiple);
}

engine::Routine MeiRiQianDao::delayShowOnsale() {
    co_await engine::wait(2);
    OnsalePanel->setActive(true);
    OnsalePanel->setLocalScale(0.6f);
    co_await engine::wait(0.01f);
    engine::tween::scale(OnsalePanel, 0.85f, 0.5f);
}

void MeiRiQianDao::ShowResult(int multiple) {
    if (!ResultPanel) {
        // The timer runs even with no result to show, because HideResult is what leads on to
        // finish.
        run(delayHideResult());
        return;
    }
    // A clock set back pays nothing, and the popup says so.
    const auto shown = signInReward(ContinueSignCount, multiple, fakeTime);
    if (resultPopup) resultPopup->GetNumber(int(shown));
    ResultPanel->setActive(true);
    run(delayHideResult());
}

engine::Routine MeiRiQianDao::delayHideResult() {
    co_await engine::wait(1);
    HideResult();
}

void MeiRiQianDao::HideResult() {
    // The one-second timer and HandlyHideResult can both come here; the first one wins.
    if (resultHidden_) return;
    resultHidden_ = true;
    if (HideResultBtn) HideResultBtn->setInteractable(false);
    auto done = [this] {
        if (ResultPanel) ResultPanel->setActive(false);
        if (removeAfterResult) finish();
    };
    if (Result)
        engine::tween::scale(Result, 1.f, 0.2f).ease(engine::Ease::InBack).onComplete(done);
    else
        done();
}

void MeiRiQianDao::hideview() {
    if (finished_) return;
    if (!graphic) {
        finish();
        return;
    }
    engine::tween::to(
        graphic, [g = graphic] { return g->color().a; },
        [g = graphic](float a) {
            auto c = g->color();
            c.a = a;
            g->setColor(c);
        },
        0.f, 0.5f)
        .onComplete([this] { finish(); });
}

void MeiRiQianDao::finish() {
    if (finished_) return;
    // Set before the action runs, so an action that calls back into hideview does nothing more.
    finished_ = true;
    signInCompleteAction.run();
    engine::destroy(engine::Ref<engine::Node>(&owner()));
}

} // namespace progression
