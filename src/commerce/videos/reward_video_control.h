#pragma once

#include "commerce/videos/reward_video_listening_view.h"
#include "engine/render/sprite.h"
#include "engine/timing/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

#include <string>
#include <vector>

namespace commerce {

// A rewarded-video button placed in a scene: a clapperboard over a few coins, seen and touchable only
// while a video is loaded, and animated then (on real time, so it moves while a page holds the
// game). A video watched through it pays 1000 coins; any video starting hides it until the next is
// loaded.
class RewardVideoControl : public RewardVideoListeningView {
public:
    static constexpr int reward = 1000;

    engine::Ref<engine::CanvasGroup> cg;
    engine::Ref<engine::Node> clapperH, clapper, coins;
    std::vector<engine::Ref<engine::Image>> coin;
    std::vector<std::string> coinSps;
    // The placement the analytics name.
    std::string where;

    void ShowRewardVideo();
    void Hide() {}

    void admob_RewardedLoaded();
    void adShow();
    void admob_RewardedVideoClose(bool rewarded);
    void admob_RewardedVideoClick();
    void OnRewardVideo(bool rewarded) override { admob_RewardedVideoClose(rewarded); }
    void OnRewardVideoClick() override { admob_RewardedVideoClick(); }

protected:
    void onAwake() override;
    void onStart() override;
    void onDestroy() override;

private:
    void buildSequences();

    engine::Sequence sequence, sequenceCoin;
    bool subscribed_ = false;
};

} // namespace commerce
