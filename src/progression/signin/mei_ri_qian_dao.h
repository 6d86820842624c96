#pragma once

#include "commerce/offers/continuation.h"
#include "engine/assets/resources.h"
#include "engine/scene/component.h"
#include "engine/timing/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace progression {

class RewardAnimationController;

// The daily sign-in panel the lobby opens on a new day: seven days with their rewards, the streak,
// a sign button and a video sign button worth twice the day's reward.
//
// Opening advances the streak and stores it with the opening instant (so it advances whether or not
// the player signs). The first sign action counts, once; with the clock set back nothing is paid and
// the result reads "+0". After the result the panel goes, or first shows the timed sale, whose end
// (a close or a purchase) closes the panel through `hideview`. Either way `signInCompleteAction`
// runs exactly once.
class MeiRiQianDao : public engine::Component {
public:
    static constexpr const char* openKey = "MeiRiQianDao";
    static constexpr const char* streakKey = "LianxuDengLu";
    static constexpr const char* videoPlace = "double_daily_bonus";

    commerce::Continuation signInCompleteAction;
    bool removeAfterResult = false;
    engine::Ref<engine::Image> graphic;
    engine::Ref<engine::Node> ResultPanel;
    engine::Ref<RewardAnimationController> resultPopup;
    engine::Ref<engine::Node> Result;
    engine::Ref<engine::Button> HideResultBtn;
    std::array<engine::Ref<engine::Node>, 7> gradients;
    std::array<engine::Ref<engine::Image>, 7> images;
    std::array<engine::Ref<engine::Image>, 7> gous;
    // Per day: the frame that marks the streak's day as today's when the panel opens.
    std::array<engine::Ref<engine::Node>, 7> todays;
    engine::Ref<engine::ScrollView> sr;
    engine::SpritePtr CheckImage, CheckCoinImage;
    engine::Ref<engine::Node> dailyRewardPanel;
    // The timed sale shown after signing; its end runs hideview.
    engine::Ref<engine::Node> OnsalePanel;
    engine::Ref<engine::Node> signRt;
    engine::Ref<engine::Node> signRvRt;

    std::int64_t lastCountTime = 0;
    int ContinueSignCount = 0;
    bool fakeTime = false;
    bool didSign = false;

    void Sign();
    void VideoSign();
    void Sign(int multiple);
    void OnRvEnd(bool rewarded);
    void OnRvClick();
    void ShowResult(int multiple);
    void HideResult();
    void HandlyHideResult() { HideResult(); }
    void hideview();
    void setLianxuDenglu();
    void setCheck();

protected:
    void onStart() override;
    void onDestroy() override;

private:
    // The day of the week's row signed today, from 0: the streak's last.
    int todaysDay() const { return std::max(ContinueSignCount - 1, 0); }
    void markDay(int index);
    void finish();
    engine::Routine delayHideResult();
    engine::Routine delayShowOnsale();

    bool resultHidden_ = false;
    bool finished_ = false;
};

} // namespace progression
