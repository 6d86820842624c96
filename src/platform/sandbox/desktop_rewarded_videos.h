#pragma once

#include "platform/services/covers.h"
#include "platform/services/rewarded_videos.h"
#include "platform/services/service_journal.h"

#include <map>
#include <set>
#include <string>

namespace platform {

// The second rewarded-video service on the desktop. A video is cached at the default location from
// the start (nothing preloads one at launch); showing one opens a cover page with Finish (completed,
// then closed) and Close early (closed only), and uses the cached video up. Every call is written to
// the journal under "rewarded-videos".
class DesktopRewardedVideos final : public RewardedVideos {
public:
    struct Script {
        // No video is ever available.
        bool noneAvailable = false;
        int rewardAmount = 1;
    };

    DesktopRewardedVideos(ServiceJournal& journal, Covers& covers);
    ~DesktopRewardedVideos() override;

    Script script;

    bool hasRewardedVideo(std::string_view location) override;
    void cacheRewardedVideo(std::string_view location) override;
    void showRewardedVideo(std::string_view location) override;
    Subscription onCompleted(Completed handler) override;
    Subscription onClosed(Closed handler) override;
    void unsubscribe(Subscription subscription) override;

    static constexpr const char* service = "rewarded-videos";

private:
    void ended(const std::string& location, bool completed);

    ServiceJournal& journal_;
    Covers& covers_;
    std::set<std::string> cached_{defaultLocation};
    std::map<Subscription, Completed> completed_;
    std::map<Subscription, Closed> closed_;
    Subscription next_ = 1;
    std::uint64_t cover_ = 0;
};

} // namespace platform
