#pragma once

#include "commerce/ads/ad_listeners.h"
#include "commerce/ads/i_config_utility_client.h"

#include <memory>

namespace commerce::ConfigUtility {

// The library's app-open ad: fetched, asked whether one is there, shown. The game never creates
// one, so it shows no app-open ads.
class GoogleOpenAds {
public:
    // Makes the library's object for the app-open unit (a setting) with its listener.
    GoogleOpenAds();

    void fetchAd();
    // Step routines answering through the callback, true when an ad was shown or is there.
    engine::Routine showAdIfAvailable(BoolCallback callback);
    engine::Routine isAdAvailable(BoolCallback callback);

    std::shared_ptr<InterstitialAdListener> listener;

private:
    platform::android::ObjectRef googleOpenAds_;
};

} // namespace commerce::ConfigUtility
