#pragma once

#include "engine/scene/component.h"
#include "engine/timing/routine.h"
#include "engine/timing/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

#include <cstdint>

namespace progression {

// The 15-minute gift: 200 coins every 15 minutes. The three-reel machine's top bar offers the same
// gift under the same key, so a collection anywhere restarts the wait everywhere.
//
// While it waits the label counts "mm:ss" down; when it is ready the icon drops, the glow comes on
// and `getFreeCoins` (the control that collects) shows. `getCoins` takes the gift only while it is
// ready and not already being collected, so a double tap pays once. The coins and the new stamp are
// written in the same step, so a kill never pays twice or loses what the popup showed.
class CountDown : public engine::Component {
public:
    static constexpr const char* stampKey = "fifteen_minutes_count";
    static constexpr float iconDrop = 20;

    engine::Ref<engine::Image> TapTipsLight;
    engine::Ref<engine::Text> nogoruJiGan;
    engine::Ref<engine::Node> getFreeCoins;
    engine::Ref<engine::Node> FreeCoins;
    engine::Ref<engine::Node> lightAROUND;
    engine::Ref<engine::Node> getCoinParticle;
    // The gift's wiggle while it is ready.
    engine::Ref<engine::Node> anima;

    std::int64_t lastCountTime = 0;
    std::int64_t timespan = 0;
    bool didFinishCountdown = false;
    bool didClcikCoin = false;

    // The collect action.
    void getCoins();
    // One tick of the wait.
    void tick();

protected:
    void onStart() override;

private:
    engine::Routine countDownForFifteen();
    engine::Routine delaySetActive();
    void animate(bool on);

    engine::Tween wiggle_;
};

} // namespace progression
