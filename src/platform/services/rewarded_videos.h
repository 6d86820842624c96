#pragma once

#include <functional>
#include <string_view>

namespace platform {

// The second rewarded-video service, beside the ad library: videos cached per location, shown on
// request, with an event when one was watched to the end and one when it closed. Handlers run on
// the main thread, never inside the call that asked for the video.
class RewardedVideos {
public:
    using Completed = std::function<void(std::string_view location, int amount)>;
    using Closed = std::function<void(std::string_view location)>;
    using Subscription = unsigned long long;

    static constexpr const char* defaultLocation = "Default";

    virtual ~RewardedVideos() = default;

    virtual bool hasRewardedVideo(std::string_view location) = 0;
    virtual void cacheRewardedVideo(std::string_view location) = 0;
    virtual void showRewardedVideo(std::string_view location) = 0;

    virtual Subscription onCompleted(Completed handler) = 0;
    virtual Subscription onClosed(Closed handler) = 0;
    virtual void unsubscribe(Subscription subscription) = 0;
};

} // namespace platform
