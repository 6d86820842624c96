/*
 * Runs the rewarded-video step of the offer chain and, apart from it, the payment for watched
 * videos. SlotActionRewardVideo listens for completion and close from awake on, shows a cached
 * video when asked, and goes on with the chain at the first of the two events.
 * ChartboostADEventController has its own subscription to the completion event and credits the
 * coins whether or not a chain is open. Both subscribe only if the service exists when they start
 * up.
 */
#include "commerce/offers/slot_action_reward_video.h"

#include "commerce/analytics/stastics_reporter.h"
#include "commerce/offers/slot_action_controller.h"
#include "frame/mono_singletion.h"
#include "frame/player_data.h"
#include "platform/services/outside_services.h"

namespace commerce {

namespace {

platform::RewardedVideoService* videos() {
    return platform::outsideServices().rewardedVideos.get();
}

} // namespace

engine::Ref<SlotActionRewardVideo> SlotActionRewardVideo::Instance() {
    return frame::addRootService<SlotActionRewardVideo>();
}

void SlotActionRewardVideo::onAwake() {
    auto* service = videos();
    if (DidAdd || !service) return;
    DidAdd = true;
    engine::Ref<SlotActionRewardVideo> self(this);
    completions_.push_back(service->didCompleteRewardedVideo.add([self](const std::string&, int) {
        if (self) self->videoEnded();
    }));
    closes_.push_back(service->didCloseRewardedVideo.add([self](const std::string&) {
        if (self) self->videoEnded();
    }));
}

void SlotActionRewardVideo::onDestroy() {
    if (auto* service = videos()) {
        // Removal goes by the stored ids, so other listeners on the same events, such as the
        // paying one, stay subscribed.
        for (auto id : completions_)
            service->didCompleteRewardedVideo.remove(id);
        for (auto id : closes_)
            service->didCloseRewardedVideo.remove(id);
    }
    completions_.clear();
    closes_.clear();
}

void SlotActionRewardVideo::tryShowVideo() {
    auto* service = videos();
    const auto where = platform::RewardedVideoService::defaultLocation;
    if (service && DidAdd && service->hasRewardedVideo(where)) {
        service->showRewardedVideo(where);
        service->cacheRewardedVideo(where);
        return;
    }
    if (service) service->cacheRewardedVideo(where);
    // The small pack shows instead, and the continuation is its own from now on.
    auto controller = SlotActionController::Instance();
    // Taken out first, so a late video event finds nothing to continue. Index 100 is not below the
    // last index of a list of up to 101 actions, so continueChain ends the chain when the pack
    // closes.
    auto next = deliverAction.take();
    if (controller && !controller->ShowSmallPackCoinAction.empty())
        controller->ShowSmallPackCoinAction.raise(inPlaceOfVideoIndex, std::move(next));
    else if (next)
        next();
}

void SlotActionRewardVideo::videoEnded() {
    // Completion and close both end the video; the first of them goes on, the second finds nothing.
    if (deliverAction) continueChain();
}

engine::Ref<CBRewardVideo> CBRewardVideo::Instance() {
    return frame::addRootService<CBRewardVideo>();
}

void CBRewardVideo::onAwake() {
    if (auto* service = videos())
        service->cacheRewardedVideo(platform::RewardedVideoService::defaultLocation);
}

void ChartboostADEventController::onStart() {
    auto* service = videos();
    // DidAdd is shared by all instances, so a second controller does not subscribe and a video is
    // paid once.
    if (DidAdd || !service) return;
    DidAdd = true;
    subscription_ = service->didCompleteRewardedVideo.add([](const std::string&, int) {
        if (auto profile = frame::PlayerData::Instance()) profile->credit(reward, frame::CoinReason::Video);
        StasticsReporter::reportReward(StasticsReporter::RewardVideo, reward);
    });
}

void ChartboostADEventController::onDestroy() {
    // An instance that never subscribed must leave the shared flag alone, or a further one could
    // subscribe beside the one still paying.
    if (!subscription_) return;
    if (auto* service = videos()) service->didCompleteRewardedVideo.remove(subscription_);
    // The one that pays is gone with its run: the next run's controller subscribes again.
    subscription_ = 0;
    DidAdd = false;
}

} // namespace commerce
