#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/timing/routine.h"
#include "engine/ui/text.h"

#include <map>
#include <string>

namespace tables {

// The roulette wheel panel, tagged "zhuanpan" and itself the animated `spinView`. Showing it draws
// the pocket at once and turns `realSpinView` so that the drawn pocket ends under the ball's resting
// place; the ball's animation then reports the stop (the payout) and the wheel's the end (the spin
// finishes and the panel hides itself). With the player's sound on, the wheel whirs while the ball
// rolls and chimes when it stops.
class SpinController : public engine::Component {
public:
    engine::Ref<engine::Node> spinView;
    engine::Ref<engine::Node> realSpinView;
    engine::Ref<engine::Text> resuleText;
    engine::Ref<engine::AudioSource> rollingSound, stopSound;
    std::map<int, int> numDic;
    int selectValue = 0;
    std::string selectNumberString;

    static engine::Ref<SpinController> Instance();

    // The seconds the panel stays after the wheel's animation has ended.
    static constexpr float hideDelay = 1.f;

    void RandomRotate();
    // Puts pocket position k under the ball's resting place and makes it the result.
    void turnTo(int pocket);
    void ShowResult();
    void TestForResult();
    // The pocket position drawn last.
    int drawnPocket() const { return pocket_; }

protected:
    void onEnable() override;

private:
    engine::Routine hideAndRestart();
    int pocket_ = 0;
};

} // namespace tables
