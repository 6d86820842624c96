#pragma once

#include "commerce/videos/reward_video_listening_view.h"

namespace commerce {

// The launch chest the lobby offers once a run when a rewarded video is ready: watch it for 1000
// coins, or skip. One choice; the chest closes 0.05 s after a skip or after the video's close, and
// pays only for a video watched to the end.
class LanchBonusRewardVideoView : public RewardVideoListeningView {
public:
    static constexpr const char* where = "chest_after_lanch";
    static constexpr int reward = 1000;
    static constexpr float closeDelay = 0.05f;

    bool didChoose = false;

    void Open();
    void Skip();
    void OnRewardVideo(bool success) override;
    void OnRewardVideoClick() override;

protected:
    void onStart() override;

private:
    bool closed_ = false;
};

} // namespace commerce
