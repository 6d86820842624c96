/*
 * Keeps, per location, whether a video is ready or still being fetched. Caching moves a location
 * through the pending set to the ready set by way of the due queue; showing takes it out again and
 * opens a cover. The button pressed there decides which signals are raised. Timed work, including
 * the close after a failed show, runs only when `advance` moves the clock.
 */
#include "platform/sandbox/desktop_rewarded_videos.h"

namespace platform {

DesktopRewardedVideos::DesktopRewardedVideos(ServiceJournal& journal, Covers& covers)
    : journal_(journal), covers_(covers) {}

void DesktopRewardedVideos::start(std::string_view appId, std::string_view appSignature) {
    journal_.addSecret(std::string(appSignature));
    journal_.record(service, "start", {ServiceJournal::quoted(appId)});
}

bool DesktopRewardedVideos::hasRewardedVideo(std::string_view location) {
    // Turning `script.available` off hides cached videos without dropping them, so they count
    // again once it is back on.
    bool ready = script.available && cached_.contains(location);
    journal_.record(service, "has", {ServiceJournal::quoted(location), ready ? "true" : "false"});
    return ready;
}

void DesktopRewardedVideos::cacheRewardedVideo(std::string_view location) {
    journal_.record(service, "cache", {ServiceJournal::quoted(location)});
    // A location that is ready or on its way is left alone, so repeated calls queue one event, not
    // several.
    if (!script.available || cached_.contains(location) || caching_.contains(location)) return;
    caching_.emplace(location);
    // With a delay of 1 queued at clock 0 and steps of 0.25, the fifth step runs this, as the
    // queue adds a tiny margin to the due time. Availability is read again then: a network
    // switched off meanwhile yields no video, but the location can be requested anew.
    due_.after(script.cacheSeconds, [this, where = std::string(location)] {
        caching_.erase(where);
        if (script.available) cached_.insert(where);
    });
}

void DesktopRewardedVideos::showRewardedVideo(std::string_view location) {
    journal_.record(service, "show", {ServiceJournal::quoted(location)});
    std::string where(location);
    if (!script.available || !cached_.contains(location)) {
        // Nothing to show: the close still comes, a step later, so no caller waits for good.
        due_.after(0, [this, where] { didCloseRewardedVideo.raise(where); });
        return;
    }
    // Used up before the cover opens, so `hasRewardedVideo` already answers false while the video
    // is showing.
    cached_.erase(where);
    Covers::Cover cover;
    cover.service = service;
    cover.titleKey = "simulated_ad_title";
    cover.title = "SIMULATED AD";
    cover.messageKey = "simulated_ad_video";
    cover.message = "A video would play here. Watch it to the end for the reward.";
    cover.buttons = {{"Finish", "simulated_finish", "FINISH", true},
                     {"Close early", "simulated_close_early", "CLOSE EARLY", true}};
    covers_.open(std::move(cover), [this, where](std::string_view button) {
        journal_.record(service, "cover", {ServiceJournal::quoted(button)});
        // Completion is raised before close, so a listener knows of the reward by the time the
        // close arrives. Other buttons raise the close alone.
        if (button == "Finish") didCompleteRewardedVideo.raise(where, script.rewardAmount);
        didCloseRewardedVideo.raise(where);
    });
}

void DesktopRewardedVideos::advance(double seconds) {
    due_.advance(seconds);
}

} // namespace platform
