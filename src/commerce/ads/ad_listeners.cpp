/*
 * Translates the ad library's callbacks, which arrive as a method name and an argument list, into
 * typed events. Each invoke compares the name with those it knows, raises the matching event on
 * the calling thread and returns an empty value. Names it doesn't know are ignored without an
 * error. The ad listeners pass themselves as sender along with a record, while the two start-up
 * listeners raise events without arguments.
 */
#include "commerce/ads/ad_listeners.h"

#include "engine/core/log.h"

namespace commerce::ConfigUtility {

using platform::android::Args;
using platform::android::Value;

namespace {

// Shared record for events that carry nothing, so that handlers can take a reference in every
// case.
const EventArgs emptyArgs;

// "onShow"(ad, source, id): a null source or id reads as empty.
AdLoadedEventArgs shownArgs(const Args& args) {
    // Index 0 is the ad itself, so the source is read from 1 and the id from 2; a shorter list
    // leaves the missing fields empty.
    AdLoadedEventArgs shown;
    if (args.size() > 1) shown.Source = platform::android::asText(args[1]);
    if (args.size() > 2) shown.Id = platform::android::asText(args[2]);
    return shown;
}

// The record is passed by reference and may be a temporary, as with onShow, so a handler that
// defers its work must copy what it needs before returning.
void raise(const AdCallback& event, const void* sender, const EventArgs& args = emptyArgs) {
    if (!event.empty()) event.raise(sender, args);
}

} // namespace

Value InterstitialAdListener::invoke(std::string_view method, const Args& args) {
    if (method == "onSuccess") {
        engine::Log::info("inter ad loaded");
        raise(OnSuccess, this);
    } else if (method == "onFailure") {
        engine::Log::info("inter ad failed to load");
        raise(OnFailure, this);
    } else if (method == "onShow") {
        raise(OnShow, this, shownArgs(args));
    } else if (method == "onClick") {
        raise(OnClick, this);
    } else if (method == "onDismiss") {
        raise(OnDismiss, this);
    }
    return {};
}

// The reward and the dismissal are separate events raised in the order the library calls them;
// nothing here joins them, so a subscriber has to remember the reward until the close.
Value RewardVideoAdListener::invoke(std::string_view method, const Args& args) {
    if (method == "onSuccess") {
        engine::Log::info("reward ad loaded");
        raise(OnSuccess, this);
    } else if (method == "onFailure") {
        engine::Log::info("reward ad failed to load");
        raise(OnFailure, this);
    } else if (method == "onShow") {
        raise(OnShow, this, shownArgs(args));
    } else if (method == "onFinishWithReward") {
        raise(OnFinishWithReward, this);
    } else if (method == "onClick") {
        raise(OnClick, this);
    } else if (method == "onDismiss") {
        raise(OnDismiss, this);
    }
    return {};
}

Value BannerAdListener::invoke(std::string_view method, const Args&) {
    if (method == "onSuccess") {
        engine::Log::info("banner ad loaded");
        raise(OnSuccess, this);
    } else if (method == "onFailure") {
        raise(OnFailure, this);
    } else if (method == "onClick") {
        raise(OnClick, this);
    }
    return {};
}

Value UniNativeAdListener::invoke(std::string_view method, const Args& args) {
    if (method == "onSuccess") {
        raise(OnSuccess, this);
    } else if (method == "onFailure") {
        // The message is the second argument; when it is absent the event is still raised, with an
        // empty ErrorMsg.
        AdErrorEventArgs failed;
        if (args.size() > 1) failed.ErrorMsg = platform::android::asText(args[1]);
        raise(OnFailure, this, failed);
    } else if (method == "onClick") {
        raise(OnClick, this);
    } else if (method == "onShow") {
        raise(OnShow, this);
    } else if (method == "onMediaDownloaded") {
        raise(OnMediaDownloaded, this);
    }
    return {};
}

} // namespace commerce::ConfigUtility

namespace commerce {

platform::android::Value ConfigCenterUpdateListener::invoke(std::string_view method,
                                                            const platform::android::Args&) {
    if (method == "onConfigCenterUpdated") {
        engine::Log::info("config center update successful");
        if (!OnConfigCenterUpdated.empty()) OnConfigCenterUpdated.raise();
    }
    return {};
}

platform::android::Value MaxInitializeListener::invoke(std::string_view method,
                                                       const platform::android::Args&) {
    if (method == "onMaxInitialized") {
        engine::Log::info("Max Initialized");
        if (!OnMaxInitialized.empty()) OnMaxInitialized.raise();
    }
    return {};
}

} // namespace commerce
