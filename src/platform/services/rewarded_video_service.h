#pragma once

#include "engine/core/event.h"

#include <string>
#include <string_view>

namespace platform {

// The second rewarded-video network, which the game asks directly (not through the ad library):
// whether a video is ready at a location, to get one ready, and to show it. It answers on the main
// thread through its two events: a completed video (with its location and the network's reward
// amount), then the close of every video shown.
class RewardedVideoService {
public:
    static constexpr std::string_view defaultLocation = "Default";

    virtual ~RewardedVideoService() = default;

    // The app's id and signature with the network; the signature is a secret and is never written.
    virtual void start(std::string_view appId, std::string_view appSignature) = 0;
    virtual bool hasRewardedVideo(std::string_view location) = 0;
    virtual void cacheRewardedVideo(std::string_view location) = 0;
    // Without a video ready nothing shows, and only the close is reported.
    virtual void showRewardedVideo(std::string_view location) = 0;

    engine::Event<std::string, int> didCompleteRewardedVideo;
    engine::Event<std::string> didCloseRewardedVideo;
};

} // namespace platform
