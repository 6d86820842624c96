#pragma once

#include "platform/sandbox/due_queue.h"
#include "platform/services/covers.h"
#include "platform/services/rewarded_video_service.h"
#include "platform/services/service_journal.h"

#include <set>
#include <string>

namespace platform {

// The second rewarded-video network on the desktop. It starts with a video ready at the default
// location (the game asks for the next one itself); a shown video is a cover page marked as
// simulated with Finish and Close early. Main thread only; calls go to the journal under "videos".
class DesktopRewardedVideos final : public RewardedVideoService {
public:
    struct Script {
        bool available = true;   // false: no video is ever ready
        double cacheSeconds = 1; // how long getting a video ready takes
        int rewardAmount = 1;
    };

    DesktopRewardedVideos(ServiceJournal& journal, Covers& covers);

    void start(std::string_view appId, std::string_view appSignature) override;
    bool hasRewardedVideo(std::string_view location) override;
    void cacheRewardedVideo(std::string_view location) override;
    void showRewardedVideo(std::string_view location) override;

    Script script;
    // Moves the network's clock; due events run here, on the main thread.
    void advance(double seconds);

    static constexpr const char* service = "videos";

private:
    ServiceJournal& journal_;
    Covers& covers_;
    std::set<std::string, std::less<>> cached_{std::string(defaultLocation)};
    std::set<std::string, std::less<>> caching_;
    DueQueue due_;
};

} // namespace platform
