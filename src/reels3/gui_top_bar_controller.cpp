/*
 * Drives the top bar: the coin balance, the level with its experience bar, and the timed
 * free-coins gift. Balance and level are drawn once at start and then follow the events of the
 * player profile. The gift alternates between a running countdown, with its key in the
 * preferences, and a gift waiting to be collected, with the key removed; collecting it starts the
 * next countdown. `jindu` holds the experience ratio last drawn, and comparing it with the new one
 * tells a gain from a level-up.
 */
#include "reels3/gui_top_bar_controller.h"

#include "commerce/analytics/flurry_manager.h"
#include "commerce/analytics/stastics_reporter.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_lookup.h"
#include "engine/scene/world.h"
#include "engine/timing/tween_node.h"
#include "frame/player_data.h"
#include "frame/slot_scene_info.h"
#include "platform/services_bundle.h"
#include "progression/rewards/reward_animation_controller.h"
#include "toolkit/animation/graphic_tweens.h"
#include "toolkit/layout/canvas_script.h"
#include "toolkit/numbers/number_text.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace reels3 {
namespace {
// Held in a function of its own because both Instance and onDestroy need the same reference.
engine::Ref<GUITopBarController>& cached() {
    static engine::Ref<GUITopBarController> bar;
    return bar;
}
} // namespace

engine::Ref<GUITopBarController> GUITopBarController::Instance() {
    return engine::findCached(cached(), nodePath);
}

// The flag is kept even when there is no jackpot object to switch.
void GUITopBarController::haveJackpot(bool value) {
    haveJackpot_ = value;
    if (jackpotObject) jackpotObject->setActive(value);
}

void GUITopBarController::onStart() {
    auto profile = frame::PlayerData::Instance();
    haveJackpot(frame::SlotSceneInfo::getSceneValueForBoolKey("haveJackpot"));
    resetTo(profile->Money());
    drawLevel(false);
    // Both the collect object and the timer are needed; without either, no countdown is started
    // here.
    if (getFreeCoins && fifteenMinutesReward) {
        fifteenMinutesReward->UpdateAction = [this](std::int64_t m, std::int64_t s) {
            updateStopWatch(m, s);
        };
        fifteenMinutesReward->FinishCountDownAction = [this] { countDownFinishEvent(); };
        // A gift that came due earlier was recorded by removing its key; it waits here to be
        // collected rather than starting a new wait.
        if (platform::services().preferences.hasKey(giftKey))
            runGiftCountDown();
        else
            countDownFinishEvent();
    }
    profile->updatePlayerExperience.add(this, &GUITopBarController::updateLevelInfo);
    // The handler is a member of CoinCountUp, so the type is named explicitly, and onDestroy must
    // remove it in the same form.
    profile->updateMoneyUI.add<CoinCountUp>(this, &CoinCountUp::syncMoney);
}

void GUITopBarController::onDestroy() {
    if (auto profile = frame::PlayerData::Instance()) {
        profile->updatePlayerExperience.remove(this, &GUITopBarController::updateLevelInfo);
        profile->updateMoneyUI.remove<CoinCountUp>(this, &CoinCountUp::syncMoney);
    }
    // Clears the cache only if it still points to this bar, so a bar that has since taken its
    // place stays reachable.
    if (cached().get() == this) cached() = {};
}

void GUITopBarController::showMoney(std::int64_t value) {
    if (moneyDisplayBoard) moneyDisplayBoard->setText(toolkit::groupedDigits(value));
}

void GUITopBarController::updateLevelInfo() {
    drawLevel(true);
}

void GUITopBarController::drawLevel(bool animate) {
    auto profile = frame::PlayerData::Instance();
    // The lower bound of 1 prevents a division by zero. The ratio can exceed 1, which is why fill
    // amounts are capped: 50 of 200 fills 0.25, 250 of 200 fills 1.
    const float ratio = profile->Experience() / std::max(1.f, profile->LevelupEX());
    if (LevelText)
        LevelText->setText(ParticleMask ? std::to_string(profile->Level())
                                        : "LEVEL " + std::to_string(profile->Level()));
    if (levelExImage) {
        // A ratio below the last one means a new level, so the bar empties first: from 0.9 to 0.2
        // it grows from 0 to 0.2 instead of shrinking.
        if (jindu > ratio) levelExImage->setFillAmount(0);
        jindu = ratio;
        if (animate) {
            // The callback holds its own reference and tests it, as the image may be gone before
            // the 0.5 s are over.
            auto bar = levelExImage;
            engine::tween::value<float>(*this, bar->fillAmount(), std::min(ratio, 1.f), 0.5f, [bar](float v) {
                if (bar) bar->setFillAmount(v);
            });
        } else {
            levelExImage->setFillAmount(std::min(ratio, 1.f));
        }
    }
    if (!ParticleMask) return;
    if (!animate) {
        ParticleMask->setFillAmount(std::min(ratio, 1.f));
        // The marker's x runs from -markerTrack when empty to 0 when full; a fill of 0.25 puts it
        // at -0.75 of the track.
        if (jingdutiao)
            jingdutiao->setAnchoredPosition(
                {(ParticleMask->fillAmount() - 1) * markerTrack, jingdutiao->anchoredPosition().y});
        jindu = ratio;
        return;
    }
    // Changes below a thousandth are not worth an animation and leave mask and marker alone.
    if (std::fabs(jindu - ratio) >= 0.001f) {
        // The mask is set slightly ahead of the marker, 0.26 for a ratio of 0.25, but never beyond
        // full.
        ParticleMask->setFillAmount(std::min(ratio + 0.01f, 1.f));
        moveMarker(ratio);
    }
}

// Expects `jindu` to hold the old ratio still, since the comparison picks the direction; it is
// updated at the very end.
void GUITopBarController::moveMarker(float ratio) {
    if (ExperienceChangeImage) toolkit::tweenAlpha(ExperienceChangeImage, 1, 0.1f);
    if (jingdutiao) {
        const float end = ratio * markerTrack - markerTrack;
        auto glow = ExperienceChangeImage;
        if (ratio > jindu) {
            engine::tween::anchorPosX(jingdutiao, end, 1.f).onComplete([glow] {
                if (glow) toolkit::tweenAlpha(glow, 0, 0.1f);
            });
        } else {
            auto marker = jingdutiao;
            // After a level-up the marker runs to the right end in 0.05 s, jumps to the left end
            // and moves on to its new place in 0.35 s, so it never travels backwards.
            auto wrap = engine::tween::sequence(marker);
            wrap.append(engine::tween::anchorPosX(marker, 0, 0.05f));
            wrap.appendCallback([marker] {
                if (marker) marker->setAnchoredPosition({-markerTrack, marker->anchoredPosition().y});
            });
            wrap.append(engine::tween::anchorPosX(marker, end, 0.35f));
            // Runs on unscaled time, so a changed time scale does not slow or halt the wrap.
            wrap.unscaled();
            if (glow) toolkit::tweenAlpha(glow, 0, 0.1f).delay(0.2f);
        }
    }
    jindu = ratio;
}

// Pads both parts to two digits: 5 minutes and 3 seconds read 05:03.
void GUITopBarController::updateStopWatch(std::int64_t min, std::int64_t sec) {
    if (nogoruJiGan) nogoruJiGan->setText(fmt::format("{:02}:{:02}", min, sec));
}

// Uses the timer without a test, so callers must check it first, as both do.
void GUITopBarController::runGiftCountDown() {
    fifteenMinutesReward->GetSetGo(giftKey, giftSeconds);
    fifteenMinutesReward->countDown();
}

void GUITopBarController::countDownFinishEvent() {
    // The missing key is what marks the gift as waiting, so it is still on offer the next time the
    // scene starts.
    platform::services().preferences.deleteKey(giftKey);
    if (lightAROUND) lightAROUND->setActive(true);
    if (getFreeCoins) getFreeCoins->setActive(true);
    if (nogoruJiGan) nogoruJiGan->node()->setActive(false);
    // Shifts the label by 20; collecting shifts it back by the same amount, so the two must stay
    // paired.
    if (FreeCoins) engine::tween::anchorPosY(FreeCoins, FreeCoins->anchoredPosition().y - 20, 0.5f);
}

void GUITopBarController::CollectRewardAndShowFinishAnimation() {
    // The collect object is active only while a gift waits. Switching it off at once makes a
    // second tap return here, so one gift is not paid twice.
    if (!getFreeCoins || !getFreeCoins->activeSelf()) return;
    getFreeCoins->setActive(false);
    commerce::FlurryManager::FlurryLog("[PlayerData]15Minutes");
    if (FreeCoins) engine::tween::anchorPosY(FreeCoins, FreeCoins->anchoredPosition().y + 20, 0.5f);
    run(collectSteps());
}

engine::Routine GUITopBarController::collectSteps() {
    // The next countdown starts before the coins are paid; its display appears after the 0.2 s
    // pause.
    if (fifteenMinutesReward) runGiftCountDown();
    co_await engine::wait(0.2f);
    if (lightAROUND) lightAROUND->setActive(false);
    if (nogoruJiGan) nogoruJiGan->node()->setActive(true);
    lastCountTime = platform::services().clock->now().ticks();
    auto profile = frame::PlayerData::Instance();
    profile->credit(giftCoins, frame::CoinReason::Gift);
    commerce::StasticsReporter::reportReward("Free Coins", giftCoins);
    // The coins are already credited, so a missing canvas, script or popup costs only the
    // animation.
    if (auto canvas = world().find("Canvas"))
        if (auto script = canvas->get<toolkit::CanvasScript>(); script && script->RewardAnimateLayer) {
            script->RewardAnimateLayer->setActive(true);
            if (auto popup = script->RewardScript.as<progression::RewardAnimationController>())
                popup->GetNumber(int(giftCoins));
        }
    co_await engine::wait(1.5f);
}

} // namespace reels3
