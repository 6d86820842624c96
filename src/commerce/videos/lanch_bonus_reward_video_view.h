#pragma once

#include "engine/scene/component.h"

namespace commerce {

// The launch chest the lobby offers once a run when a rewarded video is ready: watch it for 1000
// coins, or skip. One choice; the chest closes 0.05 s after a skip or after the video's close, and
// pays only for a video watched to the end.
class LanchBonusRewardVideoView : public engine::Component {
public:
    static constexpr const char* where = "chest_after_lanch";
    static constexpr int reward = 1000;
    static constexpr float closeDelay = 0.05f;

    bool didChoose = false;

    void Open();
    void Skip();
    void OnRewardVideo(bool success);
    void OnRewardVideoClick();

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void stopListening();

    bool listening_ = false;
    bool closed_ = false;
};

} // namespace commerce
