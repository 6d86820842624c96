#pragma once

#include "engine/scene/world.h"
#include "progression/rewards/collect_reward_coins.h"
#include "progression/rewards/reward_animation_controller.h"
#include "toolkit/widgets/well.h"

#include <string>

namespace progression {

inline constexpr const char* rewardLayerTemplate = "Reward/Prefabs/RewardAnimateLayer";
inline constexpr const char* coinWaveTemplate = "Reward/Prefabs/CoinWave";
// The localised words of the progression screens.
inline constexpr const char* progressionTexts = "progression";

// Registers the reward popup's layer and the coin ripple.
void registerRewardTemplates(engine::World& world);

struct RewardLayerParts {
    engine::Ref<engine::Node> node;
    engine::Ref<RewardAnimationController> popup;
};

// Puts the reward popup's layer, hidden, on a screen's canvas (the scene node "Canvas") and wires
// the canvas's CanvasScript to it (adding one when the canvas has none), so timed gifts find it.
RewardLayerParts placeRewardAnimateLayer(engine::Ref<engine::Node> canvas);

// A group of `coins` coins clustered around the parent's centre, bending toward a point up and to
// the left of them on their way to the coin counter.
engine::Ref<CollectRewardCoinsParent> buildCoinGroup(engine::Ref<engine::Node> parent, int coins = 12,
                                                     float spread = 90);

// A game top bar's coin counter where flying coins land: the well sits in a "GameTop" that fills
// `bar`, its coin is "Image", and arriving coins ripple from a "WaveParent" laid over the coin, so
// ".../GameTop/Coins/Image" and ".../GameTop/Coins/WaveParent" exist under the bar.
widgets::CoinWellParts coinCounter(engine::Ref<engine::Node> bar, widgets::Vec2 size, std::int64_t amount);

// Localises a label from the progression texts when it starts.
void localise(const engine::Ref<engine::Text>& label, const char* key);

// Turns its node about z without end, on real time, so light rays keep turning while the game is
// paused.
class SpinForever : public engine::Component {
public:
    float secondsPerTurn = 12;

protected:
    void onStart() override;
};

} // namespace progression
