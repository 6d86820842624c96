/*
 * Counts a won amount up on a text and then clears the board away. setScore splits the amount into
 * steps and starts the count, the light and, for some levels, fireworks. The end of the count, or
 * StopImmediately, leads to the coin shower or straight to hideText; the shower gets there through
 * the coin count. shrinkAway then hides the board and raises AfterTextShowEvent. The win level is
 * read anew from RewardTimeController at these choices, so it must stay the same until the count
 * has ended.
 */
#include "toolkit/celebrations/animate_score_text_script.h"

#include "engine/timing/tween_node.h"
#include "frame/player_data.h"
#include "toolkit/celebrations/slot_big_win_huge_win_animation_controller.h"
#include "toolkit/timers/reward_time_controller.h"

#include <algorithm>
#include <string>

namespace toolkit {

using engine::Ref;
using engine::Vec2;
using engine::Vec3;
namespace tween = engine::tween;

namespace {

constexpr const char* tag = "scoreText";
constexpr float countScale = 0.8f;
constexpr float settle = 0.05f;
constexpr int fireworks = 10;
constexpr float fireworkGap = 0.5f;
constexpr int coins = 20;
constexpr int coinsThatHide = 19;

Ref<AnimateScoreTextScript>& cached() {
    static Ref<AnimateScoreTextScript> instance;
    return instance;
}

bool withFireworks(int level) {
    return level == 1 || level == 2;
}

void show(const Ref<engine::Node>& node, bool active) {
    if (node) node->setActive(active);
}

} // namespace

Ref<AnimateScoreTextScript> AnimateScoreTextScript::Instance() {
    // A reference, so the lookup below fills the shared cache.
    auto& mIns = cached();
    if (mIns) return mIns;
    if (!engine::World::exists()) return {};
    if (auto node = engine::World::current().findWithTag(tag)) mIns = node->get<AnimateScoreTextScript>();
    return mIns;
}

void AnimateScoreTextScript::onDestroy() {
    // Another board being destroyed leaves the cached one in place.
    if (cached().get() == this) cached().reset();
}

Ref<engine::AudioSource> AnimateScoreTextScript::sound() {
    if (!sound_) sound_ = get<engine::AudioSource>();
    return sound_;
}

Ref<engine::Node> AnimateScoreTextScript::rect() {
    if (!rect_) rect_ = node();
    return rect_;
}

void AnimateScoreTextScript::switchSound(bool on) {
    if (auto source = sound()) source->setEnabled(on);
}

void AnimateScoreTextScript::setScore(std::int64_t value) {
    score = value;
    const std::int64_t steps = std::min<std::int64_t>(RewardTimeController::heartbeatRate, value);
    // Also keeps the divisions by steps below from dividing by zero.
    if (steps <= 0) return;

    if (!scoreText) scoreText = get<engine::Text>();
    rect()->setLocalScale(1);
    // The hiding waits for an exact count, so each show starts from 0.
    coinCount = 0;

    const int level = RewardTimeController::rewardLevel();
    // Without a win level no board is shown, but listeners are still told at once, so whoever
    // waits can go on.
    if (level <= 0) {
        show(shadow, false);
        scoreText->setEnabled(false);
        raiseAfterShow();
        return;
    }
    show(shadow, true);
    scoreText->setEnabled(true);
    if (level == 3 || level == 4) {
        show(stopButton, true);
        if (std::size_t(level) < springs.size() && springs[std::size_t(level)]) {
            selectedSpring = springs[std::size_t(level)];
            selectedSpring->setActive(true);
        }
    }
    if (withFireworks(level)) run(setFireWork(0.1f));
    if (level == 5) AfterTextShowEvent.clear();
    // The steps add the whole quotient and the remainder comes last: 1003 in 120 steps is 120
    // times 8, which reaches 960, and then 43.
    run(jumpMoneyText(0, value / steps, value % steps, steps));
    animateLight();
    // Only a board with a sound asks for the player's setting.
    if (sound()) {
        auto player = frame::PlayerData::Instance();
        if (player && player->SoundOn()) switchSound(true);
    }
}

void AnimateScoreTextScript::writeScore(std::int64_t value) {
    scoreText->setText(std::to_string(value));
}

engine::Routine AnimateScoreTextScript::jumpMoneyText(std::int64_t start, std::int64_t delta,
                                                      std::int64_t left, std::int64_t step) {
    rect()->setLocalScale(countScale);
    std::int64_t value = start;
    for (std::int64_t i = 0; i < step; ++i) {
        value += delta;
        // True on steps 3, 6, 9 and so on. The board is set to the same scale each time, while the
        // title is handed the increment again.
        if (i > 2 && i % 3 == 0) {
            rect()->setLocalScale(countScale + scaleStep);
            if (BigWinController) BigWinController->scaleTextForSize(scaleStep);
        }
        writeScore(value);
        co_await engine::nextFrame();
    }
    switchSound(false);
    if (left != 0) {
        co_await engine::nextFrame();
        value += left;
        writeScore(value);
    }
    co_await engine::wait(settle);
    co_await engine::wait(settle);
    // With coins, the hiding is left to the nineteenth one to land.
    if (withFireworks(RewardTimeController::rewardLevel()))
        GenerateFilpCoin();
    else
        hideText();
}

engine::Routine AnimateScoreTextScript::setFireWork(float delayTime) {
    co_await engine::wait(delayTime);
    auto& random = world().random();
    // Ten fireworks half a second apart take about 5 s.
    for (int i = 0; i < fireworks; ++i) {
        auto firework = fireworkTemplate.instantiate(fireWorkPanel);
        if (firework) {
            firework->setLocalScale({1, 1, -1000});
            firework->setAnchoredPosition({random.rangeFloat(-500, 500), random.rangeFloat(-540, -400)});
        }
        co_await engine::wait(fireworkGap);
    }
}

void AnimateScoreTextScript::GenerateFilpCoin() {
    auto& random = world().random();
    const Ref<AnimateScoreTextScript> self(this);
    for (int k = 0; k < coins; ++k) {
        auto coin = filpCoinTemplate.instantiate(coinPanel);
        if (!coin) continue;
        coin->setLocalScale(1);
        coin->setAnchoredPosition({random.rangeFloat(270, 530), -900});
        const Vec3 burst{random.rangeFloat(-50, 180), random.rangeFloat(-120, 40), 0};
        // Coin 0 waits 0.05 s and coin 19 waits 1 s; each then flies 0.5 s, so the last lands
        // after about 1.5 s.
        tween::sequence(coin)
            .appendInterval(0.05f * float(k) + 0.05f)
            .append(tween::move(coin, burst, 0.2f))
            .append(tween::anchorPos(coin, Vec2{-50, -30}, 0.3f))
            .unscaled()
            .onComplete([self, coin] {
                // The board may be destroyed while coins are in the air.
                if (self) self->run(self->distroy(coin));
            });
    }
}

engine::Routine AnimateScoreTextScript::distroy(Ref<engine::Node> coin) {
    // Waiting a frame lets the sequence's completion callback return before its node is destroyed.
    co_await engine::nextFrame();
    engine::destroy(coin);
    setCoinCount(coinCount + 1);
}

void AnimateScoreTextScript::setCoinCount(std::int32_t value) {
    coinCount = value;
    // Tests for equality, so the twentieth coin does not start a second hiding.
    if (value == coinsThatHide) hideText();
}

void AnimateScoreTextScript::hideText() {
    run(shrinkAway());
}

engine::Routine AnimateScoreTextScript::shrinkAway() {
    co_await engine::wait(0.5f);
    switchSound(false);
    const Ref<AnimateScoreTextScript> self(this);
    tween::scale(rect(), 0.f, 0.5f).ease(engine::Ease::InBack).onComplete([self] {
        if (!self) return;
        self->scoreText->setEnabled(false);
        if (self->stopButton && self->stopButton->activeSelf()) self->stopButton->setActive(false);
        show(self->shadow, false);
        show(self->selectedSpring, false);
        // Raised last, so listeners find the board already hidden.
        self->raiseAfterShow();
    });
}

void AnimateScoreTextScript::raiseAfterShow() {
    AfterTextShowEvent.raise();
    AfterTextShowEvent.clear();
}

void AnimateScoreTextScript::StopImmediately() {
    show(stopButton, false);
    // Must precede the lines below: a count still running would write over the full score, and the
    // routines they start would be stopped as well.
    stopAllRoutines();
    // The stopped count no longer reaches its own switch-off.
    switchSound(false);
    if (!scoreText) scoreText = get<engine::Text>();
    writeScore(score);
    if (withFireworks(RewardTimeController::rewardLevel()))
        GenerateFilpCoin();
    else
        hideText();
}

void AnimateScoreTextScript::animateLight() {
    if (!lightRect) return;
    // Back to 1, so the streak widens anew for every score.
    lightRect->setLocalScale(1);
    tween::scale(lightRect, Vec3{4, 1.5f, 1}, 1.f);
}

void AnimateScoreTextScript::showCoin() {
    run(delayedCoins());
}

engine::Routine AnimateScoreTextScript::delayedCoins() {
    co_await engine::wait(0.8f);
    GenerateFilpCoin();
}

} // namespace toolkit
