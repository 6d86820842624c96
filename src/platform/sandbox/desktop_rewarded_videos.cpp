#include "platform/sandbox/desktop_rewarded_videos.h"

namespace platform {

namespace {
using J = ServiceJournal;
} // namespace

DesktopRewardedVideos::DesktopRewardedVideos(ServiceJournal& journal, Covers& covers)
    : journal_(journal), covers_(covers) {}

DesktopRewardedVideos::~DesktopRewardedVideos() {
    if (cover_) covers_.close(cover_);
}

bool DesktopRewardedVideos::hasRewardedVideo(std::string_view location) {
    const bool has = !script.noneAvailable && cached_.contains(std::string(location));
    journal_.record(service, "has-video", {J::quoted(location), has ? "true" : "false"});
    return has;
}

void DesktopRewardedVideos::cacheRewardedVideo(std::string_view location) {
    journal_.record(service, "cache", {J::quoted(location)});
    if (!script.noneAvailable) cached_.insert(std::string(location));
}

void DesktopRewardedVideos::showRewardedVideo(std::string_view location) {
    journal_.record(service, "show", {J::quoted(location)});
    std::string where(location);
    // With nothing cached (callers ask first), nothing shows and nothing is heard.
    if (cover_ || !cached_.erase(where)) return;
    Covers::Cover cover;
    cover.service = service;
    cover.titleKey = "simulated_ad_title";
    cover.title = "SIMULATED AD";
    cover.messageKey = "simulated_ad_video";
    cover.message = "A video would play here. Watch it to the end for the reward.";
    cover.buttons = {{"Finish", "simulated_finish", "FINISH", true},
                     {"Close early", "simulated_close_early", "CLOSE EARLY", true}};
    cover_ = covers_.open(std::move(cover), [this, where](std::string_view button) {
        cover_ = 0;
        journal_.record(service, "cover", {J::quoted(button)});
        ended(where, button == "Finish");
    });
}

void DesktopRewardedVideos::ended(const std::string& location, bool completed) {
    // Copies: a handler may subscribe or unsubscribe.
    if (completed) {
        auto handlers = completed_;
        for (auto& [id, handler] : handlers)
            if (completed_.contains(id)) handler(location, script.rewardAmount);
    }
    auto handlers = closed_;
    for (auto& [id, handler] : handlers)
        if (closed_.contains(id)) handler(location);
}

RewardedVideos::Subscription DesktopRewardedVideos::onCompleted(Completed handler) {
    completed_[next_] = std::move(handler);
    return next_++;
}

RewardedVideos::Subscription DesktopRewardedVideos::onClosed(Closed handler) {
    closed_[next_] = std::move(handler);
    return next_++;
}

void DesktopRewardedVideos::unsubscribe(Subscription subscription) {
    completed_.erase(subscription);
    closed_.erase(subscription);
}

} // namespace platform
