/*
 * Flies a group of coins to the coin counter, with a ripple there for each landing. The group's
 * onStart finds the targets and copies its settings into the coins, so it has to run before
 * Collect1, which gives each coin a staggered delay and a landing callback. A coin waits out its
 * delay in a routine, then scales, spins and moves in parallel tweens; the end of the movement
 * stops the spin, resets the coin and calls back.
 */
#include "progression/rewards/collect_reward_coins.h"

#include "engine/assets/resources.h"
#include "engine/timing/tween.h"
#include "engine/timing/tween_node.h"
#include "engine/timing/tween_path.h"
#include "engine/ui/graphic.h"

namespace progression {

using engine::Ease;
using engine::Vec2;
using engine::Vec3;

void CollectRewardCoins::BuildPath() {
    auto& random = world().random();
    if (targetTransform) end = targetTransform->worldPosition();
    mid = {controlPos.x + random.rangeFloat(-midJitter.x, midJitter.x),
           controlPos.y + random.rangeFloat(-midJitter.y, midJitter.y), start.z};
    // The third control lies a fifth of the way from start to mid in x and two fifths of the way
    // from start to end in y. With start (0, 0), mid.x -270 and end.y 500 it is (-54, 200).
    const Vec2 controls[] = {{start.x, start.y},
                             {mid.x, mid.y},
                             {start.x + 0.2f * (mid.x - start.x), start.y + 0.4f * (end.y - start.y)}};
    // The controls carry only x and y, so the depth of the points is set separately, to that of
    // the start.
    for (auto& point : bsrPathBuild.path)
        point.z = start.z;
    bsrPathBuild.UpdateBsr(controls);
    path = bsrPathBuild.path;
}

void CollectRewardCoins::CollectCoins(float delay, std::function<void()> complete) {
    // The path and end stay fixed in world space after the first flight, so a counter that moves
    // later is not followed unless path is emptied.
    if (path.empty()) BuildPath();
    // A flight that is still on its way starts over from the coin's rest.
    stopAllRoutines();
    engine::tween::killAll(node());
    owner().setWorldPosition(start);
    owner().setLocalScale(0);
    // The coin is active before its routine starts, and scale 0 keeps it unseen during the delay.
    owner().setActive(true);
    run(_CollectCoins(delay, std::move(complete)));
}

engine::Routine CollectRewardCoins::_CollectCoins(float delay, std::function<void()> complete) {
    co_await engine::waitRealtime(delay);
    const float d = duration;
    auto coin = node();
    coin->setLocalScale({scales[0], scales[0], 0});
    // Scaling and movement end together, at moveDelay + 0.9 * d. With d = 1.2 the scaling takes
    // 0.668 + 0.403 + 0.269 + 0.24 = 1.58 s and the movement 0.5 + 0.84 + 0.24 = 1.58 s. A change
    // to one set of fractions needs a matching change to the other.
    engine::tween::sequence(coin)
        .appendInterval(0.14f * d + moveDelay)
        .append(engine::tween::scale(coin, scales[1], 0.336f * d).ease(Ease::OutQuad))
        .append(engine::tween::scale(coin, scales[2], 0.224f * d).ease(Ease::Linear))
        .append(engine::tween::scale(coin, scales[3], 0.2f * d).ease(Ease::Linear))
        .unscaled();
    coin->setLocalEulerAngles({0, 0, 0});
    // The spin loops without end, so its handle is kept for the landing callback to kill.
    auto spin = engine::tween::rotate(coin, {0, 360, 0}, spinSeconds, engine::RotateMode::FastBeyond360)
                    .ease(Ease::Linear)
                    .loops(-1)
                    .unscaled();
    coin->setWorldPosition(path.front());
    engine::tween::sequence(coin)
        .appendInterval(moveDelay)
        .append(engine::tween::path(coin, path, 0.7f * d, {.type = engine::PathType::Linear, .world = true})
                    .ease(Ease::InSine))
        .append(engine::tween::moveWorld(coin, end, 0.2f * d).ease(Ease::InQuad))
        .appendCallback([this, spin, complete]() mutable {
            // The coin is hidden and back at its start before complete runs, so the callback finds
            // it at rest.
            spin.kill();
            owner().setActive(false);
            owner().setWorldPosition(start);
            owner().setLocalEulerAngles({0, 0, 0});
            if (complete) complete();
        })
        .unscaled();
}

void CollectRewardCoinsParent::onStart() {
    const bool lobby = bool(world().find("Canvas/mainUI"));
    const std::string counter =
        lobby ? "Canvas/mainUI/TopBar/GameTop/Coins/" : "Canvas/TopBar/GameTop/Coins/";
    if (!targetTransform) targetTransform = world().find(counter + "Image");
    if (!circleWaveParent) circleWaveParent = world().find(counter + "WaveParent");
    // The argument asks for inactive children too; resting coins are inactive and would otherwise
    // be missed.
    rewardCoins = owner().getAllInChildren<CollectRewardCoins>(true);
    for (auto& coin : rewardCoins) {
        coin->spinSeconds = imageSpriteDruation;
        coin->duration = duration;
        coin->scales = scales;
        // Recorded while the coins are still at rest, since each flight begins at this point and
        // returns the coin to it.
        coin->RecodeStart();
        coin->targetTransform = targetTransform;
        if (controlTf) coin->controlPos = controlTf->worldPosition();
    }
}

void CollectRewardCoinsParent::Collect1(std::function<void()> firstCoinsComplete,
                                        std::function<void()> lastCoinCompleteCallback) {
    const auto n = rewardCoins.size();
    for (std::size_t i = 0; i < n; ++i) {
        const float u = world().random().rangeFloat(-startJitter, startJitter);
        // A start strays by at most 0.14 * 0.4 = 0.056 s, less than half the gap, so coins keep
        // their order: coin 3 starts between 0.364 and 0.476 s. The clamp is for coin 0, whose
        // stray can be negative.
        const float delay = std::max(0.f, coinGap * float(i) + coinGap * u);
        std::function<void()> landed;
        if (i == 0)
            landed = [this, firstCoinsComplete] {
                OnWave();
                if (firstCoinsComplete) firstCoinsComplete();
            };
        else if (i == n - 1)
            landed = [this, lastCoinCompleteCallback] {
                OnWave();
                if (lastCoinCompleteCallback) lastCoinCompleteCallback();
            };
        else
            landed = [this] { OnWave(); };
        if (auto coin = rewardCoins[i]) coin->CollectCoins(delay, std::move(landed));
    }
}

void CollectRewardCoinsParent::OnWave() {
    // Without a parent or a template there is no ripple, but the coins still fly and their
    // callbacks still run.
    if (!circleWaveParent || circleWaveTemplate.empty()) return;
    if (auto wave = engine::resources(world()).instantiate(circleWaveTemplate, circleWaveParent))
        wave->setActive(true);
}

void CoinWave::onStart() {
    auto wave = node();
    // Growth and fade both last `seconds`, so the ring has faded out by the time its node is
    // destroyed.
    engine::tween::scale(wave, endScale, seconds).ease(Ease::OutQuad).unscaled().onComplete([wave] {
        engine::destroy(wave);
    });
    if (auto image = get<engine::Image>())
        engine::tween::to(
            image, [image] { return image->color().a; }, [image](float a) { image->setAlpha(a); }, 0.f,
            seconds)
            .unscaled();
}

} // namespace progression
