#pragma once

#include "commerce/offers/slot_action_handler.h"
#include "platform/services/rewarded_video_service.h"

#include <vector>

namespace commerce {

// The offer chain's video from the second rewarded-video service. A service on the root, added on
// first use. The video's end, watched or closed early, goes on with the chain once, and only while
// the step holds a continuation. With no video cached the small coin pack takes its place and ends
// the chain when closed. The coins for a watched video come from `ChartboostADEventController`.
class SlotActionRewardVideo : public SlotActionHandler {
public:
    // The small pack shown in the video's place gets this index, so that it ends the chain.
    static constexpr int inPlaceOfVideoIndex = 100;

    static engine::Ref<SlotActionRewardVideo> Instance();

    void tryShowVideo();

protected:
    void onAwake() override;
    void onDestroy() override;

private:
    void videoEnded();

    bool DidAdd = false;
    std::vector<engine::Event<std::string, int>::Id> completions_;
    std::vector<engine::Event<std::string>::Id> closes_;
};

// Gets a video of the second service ready at its default location when it is first asked for. A
// service on the root, added on first use; nothing asks for it yet.
class CBRewardVideo : public engine::Component {
public:
    static engine::Ref<CBRewardVideo> Instance();

protected:
    void onAwake() override;
};

// Pays 1000 coins for every video of the second service watched to the end. It subscribes once per
// run, so it sits on the service root and nowhere else.
class ChartboostADEventController : public engine::Component {
public:
    static constexpr int reward = 1000;
    static inline bool DidAdd = false;

protected:
    void onStart() override;
    void onDestroy() override;

private:
    engine::Event<std::string, int>::Id subscription_ = 0;
};

} // namespace commerce
