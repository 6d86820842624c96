#pragma once

#include "engine/scene/component.h"
#include "toolkit/paths/bsr_path_builders.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace progression {

// One coin of a coin flight. At rest it is hidden at its start; a flight grows it in, carries it
// along a bent path to the coin counter and hides it at its start again. Its path is fixed on its
// first flight, so every flight of the same coin looks alike.
class CollectRewardCoins : public engine::Component {
public:
    engine::Ref<engine::Node> targetTransform;
    engine::Vec3 start{0};
    engine::Vec3 controlPos{0};
    engine::Vec3 mid{0};
    engine::Vec3 end{0};
    std::array<float, 4> scales{1, 1, 2, 1};
    float duration = 2;
    // Seconds of one turn of the coin about its upright axis.
    float spinSeconds = 0.8f;
    std::vector<engine::Vec3> path;

    // How far the bend point of each path strays from the group's, in canvas units.
    static constexpr engine::Vec2 midJitter{20, 15};
    static constexpr int pathPoints = 15;
    static constexpr float moveDelay = 0.5f;

    void RecodeStart() { start = owner().worldPosition(); }
    void BuildPath();
    // Hides the coin, shows it and starts its flight `delay` s of real time later; `complete` runs
    // when it lands.
    void CollectCoins(float delay, std::function<void()> complete);

private:
    engine::Routine _CollectCoins(float delay, std::function<void()> complete);
    toolkit::BsrPathBuild bsrPathBuild{pathPoints};
};

// A group of coins that fly to the top bar's coin counter when coins are collected, with a ripple
// at the counter as each one lands. It only shows the collection; it pays nothing.
//
// The counter and the ripples' parent are found by path when the group starts, unless wired:
// "Canvas/mainUI/TopBar/GameTop/Coins/Image" and ".../Coins/WaveParent" in the lobby, the same
// under "Canvas/TopBar" elsewhere. All of a flight runs on real time, so it plays while the game
// is paused.
class CollectRewardCoinsParent : public engine::Component {
public:
    std::vector<engine::Ref<CollectRewardCoins>> rewardCoins;
    engine::Ref<engine::Node> targetTransform;
    engine::Ref<engine::Node> controlTf;
    engine::Ref<engine::Node> circleWaveParent;
    std::string circleWaveTemplate;
    std::array<float, 4> scales{1, 1, 2, 1};
    float duration = 1.2f;
    float imageSpriteDruation = 0.8f;

    // The gap between two coins' starts, and the share of it each start strays by.
    static constexpr float coinGap = 0.14f;
    static constexpr float startJitter = 0.4f;

    void DefaultCollect() { Collect1({}, {}); }
    void Collect(std::function<void()> firstCoinsComplete) { Collect1(std::move(firstCoinsComplete), {}); }
    void Collect1(std::function<void()> firstCoinsComplete, std::function<void()> lastCoinCompleteCallback);
    // One landing ripple at the counter.
    void OnWave();

protected:
    void onStart() override;
};

// A landing ripple: a ring that widens and fades, then removes itself.
class CoinWave : public engine::Component {
public:
    static constexpr float seconds = 0.45f;
    static constexpr float endScale = 2.2f;

protected:
    void onStart() override;
};

} // namespace progression
