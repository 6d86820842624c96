#pragma once

#include "engine/scene/component.h"
#include "engine/timing/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "toolkit/numbers/coin_count_up.h"
#include "toolkit/timers/gui_count_down.h"

#include <cstdint>
#include <string_view>

namespace reels3 {

// The top bar of a three-reel machine scene, on "Canvas/TopBar": the player's coins with a
// count-up on every change, the level and the experience bar, and the 15-minute free-coins gift
// with its collect button. It follows the player profile through its callbacks.
//
// Coins count in 24 steps a change, one a frame, with the remainder a frame after the last step.
class GUITopBarController : public toolkit::CoinCountUp {
public:
    static constexpr const char* nodePath = "Canvas/TopBar";
    static constexpr const char* giftKey = "fifteen_minutes_count";
    static constexpr int giftSeconds = 900;
    static constexpr std::int64_t giftCoins = 200;
    // Width of the experience bar the marker runs along.
    static constexpr float markerTrack = 175;

    engine::Ref<engine::Text> moneyDisplayBoard;
    engine::Ref<engine::Text> LevelText;
    // Filled bar of the experience, or the marker style below.
    engine::Ref<engine::Image> levelExImage;
    engine::Ref<engine::Image> ParticleMask;
    engine::Ref<engine::Node> jingdutiao;
    engine::Ref<engine::Image> ExperienceChangeImage;
    float jindu = 0;
    engine::Ref<toolkit::GUICountDown> fifteenMinutesReward;
    engine::Ref<engine::Text> nogoruJiGan;
    engine::Ref<engine::Node> getFreeCoins;
    engine::Ref<engine::Node> FreeCoins;
    engine::Ref<engine::Node> lightAROUND;
    engine::Ref<engine::Node> jackpotObject;
    std::int64_t lastCountTime = 0;

    GUITopBarController() : CoinCountUp(true) {}

    static engine::Ref<GUITopBarController> Instance();

    bool haveJackpot() const { return haveJackpot_; }
    void haveJackpot(bool value);

    void updateLevelInfo();
    void updateStopWatch(std::int64_t min, std::int64_t sec);
    void countDownFinishEvent();
    // The collect button.
    void CollectRewardAndShowFinishAnimation();

protected:
    void onStart() override;
    void onDestroy() override;
    void showMoney(std::int64_t value) override;

private:
    engine::Routine collectSteps();
    // Starts or resumes the gift's wait and shows what is left of it at once, not a tick later.
    void runGiftCountDown();
    void drawLevel(bool animate);
    void moveMarker(float ratio);
    bool haveJackpot_ = false;
};

} // namespace reels3
