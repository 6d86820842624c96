/*
 * Drives the two-hour gift from a one-second tick, around three shared values: the progress count,
 * the start of the wait and the armed flag. tick arms the gift once the wait is over, and
 * getFreeGift accepts a collection only while it is armed. Steps below the fifth pay and restart
 * the wait; the fifth leaves the wait finished, so the next tick goes to showMegaBonusZhuanpan,
 * which resets count and wait. onStart loads both before the first tick, because tick decides from
 * the members and not from the store.
 */
#include "progression/gifts/mege_bonus_count_down.h"

#include "commerce/analytics/flurry_manager.h"
#include "commerce/analytics/stastics_reporter.h"
#include "engine/assets/resources.h"
#include "engine/timing/tween_node.h"
#include "frame/gui_persistence_data.h"
#include "frame/player_data.h"
#include "frame/sound/sound_manager.h"
#include "platform/services_bundle.h"
#include "progression/gifts/gift_popup.h"
#include "progression/gifts/gift_rules.h"
#include "progression/wheels/big_bonus_panel.h"

namespace progression {

using frame::GUIPersistenceData;

void MegeBonusCountDown::onStart() {
    if (getMoneyButtonBackground) getMoneyButtonBackground->setActive(false);
    if (!GUIPersistenceData::HasKey(countKey)) GUIPersistenceData::SetInt(countKey, 0);
    fetchImage();
    // A stored 5 is kept: if the game ended between the fifth collection and the next tick, the
    // first ready tick after a restart still opens the wheel.
    countToGetBigBonus = clampMegaBonusCount(GUIPersistenceData::GetInt(countKey, 0));
    setProcessImages(countToGetBigBonus);
    lastGiftTime = readStamp(stampKey);
    run(countDonwFreeGift());
}

void MegeBonusCountDown::fetchImage() {
    auto sprites = engine::resources(world()).sprites(homePageSprites);
    // A place beyond the end of the sheet gives an empty sprite, and setProcessImages then leaves
    // the picture as it was.
    auto at = [&](int i) { return i < int(sprites.size()) ? sprites[std::size_t(i)] : engine::SpritePtr{}; };
    finishCheck = at(finishCheckIndex);
    unFinishCheck = at(unFinishCheckIndex);
    LastFinishSprite = at(lastFinishIndex);
    LastUnfinishSprite = at(lastUnfinishIndex);
}

engine::Routine MegeBonusCountDown::countDonwFreeGift() {
    for (;;) {
        tick();
        co_await engine::wait(1);
    }
}

void MegeBonusCountDown::tick() {
    const auto wait = twoHourWait(nowTicks(), lastGiftTime);
    if (wait.ready) {
        if (countDown) {
            countDown->setText("0:00:00");
            countDown->owner().setActive(false);
        }
        // Tested before arming, so a full progress opens the wheel and never offers a sixth
        // collection.
        if (countToGetBigBonus >= megaBonusSteps) {
            showMegaBonusZhuanpan();
            nowCanGetSmallBonus = false;
        } else if (!nowCanGetSmallBonus) {
            if (getMoneyButtonBackground) getMoneyButtonBackground->setActive(true);
            nowCanGetSmallBonus = true;
        }
        return;
    }
    timespan = wait.remaining;
    if (countDown) {
        countDown->setText(hoursMinutesSeconds(wait.remaining));
        countDown->owner().setActive(true);
    }
    nowCanGetSmallBonus = false;
}

void MegeBonusCountDown::getFreeGift() {
    if (!nowCanGetSmallBonus || countToGetBigBonus >= megaBonusSteps) return;
    countToGetBigBonus += 1;
    setProcessImages(countToGetBigBonus);
    if (getMoneyButtonBackground) getMoneyButtonBackground->setActive(false);
    commerce::FlurryManager::FlurryLog("[PlayerData]2HoursBonus,process:" +
                                       std::to_string(countToGetBigBonus));
    GUIPersistenceData::SetInt(countKey, countToGetBigBonus);
    auto player = frame::PlayerData::Instance();
    player->SetLastCollectTimeBonusDateTime(platform::services().clock->now());
    // At the fifth step the old stamp stays; a new one here would hold the wheel back for another
    // two hours.
    if (countToGetBigBonus < megaBonusSteps) {
        lastGiftTime = nowTicks();
        writeStamp(stampKey, lastGiftTime);
        // Must run while the gift is still armed, since getSmallBonus returns without paying once
        // nowCanGetSmallBonus is false.
        getSmallBonus();
        commerce::StasticsReporter::reportReward(std::string(commerce::StasticsReporter::MageBonus) +
                                                     std::to_string(countToGetBigBonus),
                                                 player->MegaBonus());
    }
    // Disarmed until the next tick decides again; the fifth step's tick opens the wheel.
    nowCanGetSmallBonus = false;
}

void MegeBonusCountDown::getSmallBonus() {
    if (!nowCanGetSmallBonus) return;
    auto player = frame::PlayerData::Instance();
    const int bonus = player->MegaBonus();
    player->credit(bonus, frame::CoinReason::Gift);
    showRewardPopup(bonus, "mega_bonus_more");
    if (auto sound = frame::SoundManager::Instance()) sound->PlayMarivosSound(coinsSound);
}

void MegeBonusCountDown::showMegaBonusZhuanpan() {
    // Count and stamp are reset in memory and in the store before the panel shows, so the next
    // tick finds a fresh wait and does not open the wheel again.
    countToGetBigBonus = 0;
    lastGiftTime = nowTicks();
    writeStamp(stampKey, lastGiftTime);
    GUIPersistenceData::SetInt(countKey, 0);
    setProcessImages(0);
    BigBonusPanel::holdShown();
    if (bigBonusPanel) bigBonusPanel->setActive(true);
}

void MegeBonusCountDown::DelayAction(float dTime, std::function<void()> callback) {
    run(delayed(dTime, std::move(callback)));
}

// The callback is taken by value, so the routine owns it across the wait, after the caller's copy
// is gone.
engine::Routine MegeBonusCountDown::delayed(float dTime, std::function<void()> callback) {
    co_await engine::wait(dTime);
    if (callback) callback();
}

void MegeBonusCountDown::stopInvoke() {
    DelayAction(2.5f, [this] { cancelInvoke(); });
}

// Returns an empty reference when the parent or the template is missing; both generators stop at
// the first empty one.
engine::Ref<engine::Node> MegeBonusCountDown::flipCoin(engine::Vec3 scale) {
    if (!MainUI || filpCoinTemplate.empty()) return {};
    auto coin = engine::resources(world()).instantiate(filpCoinTemplate, MainUI);
    if (coin) coin->setLocalScale(scale);
    return coin;
}

void MegeBonusCountDown::GenerateFilpCoin() {
    // Eleven coins start 0.1 s apart: the first leaves after 0.1 s, the last after 1.1 s, and its
    // 0.6 s flight ends at 1.7 s.
    for (int k = 0; k <= 10; ++k) {
        auto coin = flipCoin({1, 1, 1});
        if (!coin) return;
        coin->setAnchoredPosition({275, -490});
        auto flight = engine::tween::sequence(coin);
        flight.appendInterval(0.1f * float(k + 1));
        flight.append(engine::tween::anchorPos(coin, {173.9f, -45}, 0.6f));
        flight.appendCallback([coin] { engine::destroy(coin); });
        flight.unscaled();
    }
}

void MegeBonusCountDown::GenerateFilpCoinAtOnce() {
    const engine::Vec3 origin{-424, -120, 0};
    auto& random = world().random();
    for (int k = 0; k < 17; ++k) {
        auto coin = flipCoin({0, 0, 0});
        if (!coin) return;
        coin->setLocalPosition(origin);
        float x = 0, y = 0;
        // The range reaches 120 to each side of the origin's x of -424; values less than 10 away
        // are drawn again, so no coin stays in the gift's own column. y follows the same rule
        // around -120.
        do
            x = random.rangeFloat(-544, -304);
        while (x > -434 && x < -414);
        do
            y = random.rangeFloat(-240, 0);
        while (y > -130 && y < -110);
        const engine::Vec3 spread{x, y, 0};
        // Lies a tenth beyond the spread point on the same line: for x = -324 the offset of 100
        // becomes 110, giving -314.
        const engine::Vec3 further = origin + (spread - origin) * 1.1f;
        auto flight = engine::tween::sequence(coin);
        flight.append(engine::tween::scale(coin, {0.8f, 0.8f, 0}, 0.75f));
        flight.append(engine::tween::move(coin, spread, 0.5f));
        flight.append(engine::tween::move(coin, further, 0.5f));
        flight.append(engine::tween::anchorPos(coin, {173.9f, -45}, 0.6f));
        engine::destroy(coin, 1.62f);
    }
}

void MegeBonusCountDown::setProcessImages(int process) {
    for (int i = 0; i < int(ProcessImages.size()); ++i) {
        auto& step = ProcessImages[std::size_t(i)];
        if (!step) continue;
        const bool done = i < process;
        const bool last = i == int(ProcessImages.size()) - 1;
        // The last step's picture stays visible from the start with its unfinished sprite, while
        // the others appear only once done. With a process of 2, pictures 0, 1 and 4 are enabled.
        step->setEnabled(done || last);
        if (last) {
            if (auto sprite = done ? LastFinishSprite : LastUnfinishSprite) step->sprite = sprite;
        }
        if (auto mark = step->owner().find("Image"))
            if (auto image = mark->get<engine::Image>())
                if (auto sprite = done ? finishCheck : unFinishCheck) image->sprite = sprite;
    }
}

} // namespace progression
