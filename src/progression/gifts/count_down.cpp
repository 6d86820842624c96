/*
 * Checks the fifteen-minute wait once a second and switches the gift's view between waiting and
 * ready. tick arms the gift through didFinishCountdown; getCoins then locks it with didClcikCoin
 * and starts delaySetActive, which pays, restarts the wait and clears both flags at its end.
 */
#include "progression/gifts/count_down.h"

#include "commerce/analytics/flurry_manager.h"
#include "commerce/analytics/stastics_reporter.h"
#include "engine/timing/tween_node.h"
#include "frame/player_data.h"
#include "frame/sound/sound_manager.h"
#include "progression/gifts/gift_popup.h"
#include "progression/gifts/gift_rules.h"

namespace progression {

void CountDown::onStart() {
    lastCountTime = readStamp(stampKey);
    if (TapTipsLight) TapTipsLight->setEnabled(false);
    if (getFreeCoins) getFreeCoins->setActive(false);
    if (getCoinParticle) getCoinParticle->setActive(false);
    run(countDownForFifteen());
}

engine::Routine CountDown::countDownForFifteen() {
    for (;;) {
        tick();
        co_await engine::wait(1);
    }
}

void CountDown::tick() {
    const auto wait = fifteenMinuteWait(nowTicks(), lastCountTime);
    if (!wait.ready) {
        timespan = wait.remaining;
        if (nogoruJiGan) nogoruJiGan->setText(minutesSeconds(wait.remaining));
        return;
    }
    // Later ticks stop here while the gift stays ready; without the flag the icon would drop
    // another 20 units each second.
    if (didFinishCountdown) return;
    didFinishCountdown = true;
    animate(true);
    if (getFreeCoins) getFreeCoins->setActive(true);
    if (FreeCoins) engine::tween::anchorPosY(FreeCoins, FreeCoins->anchoredPosition().y - iconDrop, 0.5f);
    if (nogoruJiGan) nogoruJiGan->owner().setActive(false);
    if (TapTipsLight) TapTipsLight->setEnabled(true);
}

void CountDown::getCoins() {
    // Only a ready gift that is not being collected pays.
    if (didClcikCoin || !didFinishCountdown) return;
    // Locked before the routine starts, because the payment comes half a second later and a second
    // tap in that gap must be refused.
    didClcikCoin = true;
    commerce::FlurryManager::FlurryLog("[PlayerData]15Minutes");
    if (FreeCoins) engine::tween::anchorPosY(FreeCoins, FreeCoins->anchoredPosition().y + iconDrop, 0.5f);
    run(delaySetActive());
}

engine::Routine CountDown::delaySetActive() {
    co_await engine::wait(0.5f);
    if (lightAROUND) lightAROUND->setActive(false);
    animate(false);
    if (nogoruJiGan) nogoruJiGan->owner().setActive(true);
    // The new wait counts from the payment, not from the tap.
    lastCountTime = nowTicks();
    writeStamp(stampKey, lastCountTime);
    auto player = frame::PlayerData::Instance();
    player->credit(fifteenMinuteCoins, frame::CoinReason::Gift);
    commerce::StasticsReporter::reportReward(commerce::StasticsReporter::FreeCoins, fifteenMinuteCoins);
    showRewardPopup(fifteenMinuteCoins, "free_coin_more");
    if (auto sound = frame::SoundManager::Instance()) sound->PlayMarivosSound(coinsSound);
    if (getCoinParticle) getCoinParticle->setActive(true);
    // Refreshes the label at once: 900 s remain, so it reads "15:00" instead of keeping its old
    // text until the next second's tick.
    tick();
    co_await engine::wait(1.5f);
    didFinishCountdown = false;
    if (getFreeCoins) getFreeCoins->setActive(false);
    if (getCoinParticle) getCoinParticle->setActive(false);
    didClcikCoin = false;
    if (TapTipsLight) TapTipsLight->setEnabled(false);
    if (lightAROUND) lightAROUND->setActive(true);
}

void CountDown::animate(bool on) {
    // The old loop is killed before the angle is reset, so repeated calls never stack wiggles and
    // the icon comes to rest upright.
    wiggle_.kill();
    if (!anima) return;
    anima->setLocalEulerAngles({0, 0, 0});
    if (on) wiggle_ = engine::tween::punchRotation(anima, {0, 0, 12}, 0.8f, 6).delay(0.6f).loops(-1);
}

} // namespace progression
