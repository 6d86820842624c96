#pragma once

#include "commerce/videos/reward_video_listening_view.h"
#include "engine/core/event.h"

#include <string>
#include <string_view>

namespace commerce {

// The double-your-win view, the chain's "double_window" offer: watch a rewarded video and the win is
// paid once more. The chain's step on the same node (`SlotActionDoubleWindowAttach`) credits it and
// goes on with the chain when the view destroys itself, 0.05 s after its outcome.
//
// Watch and skip are one choice: once either is pressed the other does nothing. The view hears its
// video's close whenever it was opened: it listens from 0.1 s after it starts, or from `Open` if the
// player is quicker, and never twice. Any rewarded close it hears is its outcome, and it has one.
class DoublePlayerBonusRewardVideoView : public RewardVideoListeningView {
public:
    static constexpr const char* doubleWinWhere = "double_win";
    static constexpr float closeDelay = 0.05f;

    engine::Event<> rewardVideoSuccessAction;
    engine::Event<> rewardVideoFailAction;
    std::string fromWhere;
    bool didOpen = false;
    bool didSkip = false;

    void SetWhere(std::string_view where);
    // The watch button.
    void Open();
    // The no-thanks button.
    void Skip();

    void OnRewardVideo(bool success) override;
    void OnRewardVideoClick() override;

protected:
    void onStart() override;

private:
    void delayLoadAction();
    void onRewardVideoSuccess();
    void onRewardVideoFail();
    void closeSoon();

    bool decided_ = false;
};

} // namespace commerce
