#include "commerce/outside_bridges.h"

#include "commerce/analytics/flurry_init.h"
#include "commerce/offers/tapjoy_manager.h"
#include "commerce/offers/tenjin_connector.h"
#include "commerce/social/facebook_controller.h"
#include "commerce/toolkit/rt_util.h"
#include "platform/services/outside_services.h"
#include "platform/services_bundle.h"

namespace commerce {

void placeOutsideBridges(engine::Node& serviceRoot) {
    // The named-event service starts with the root, with its key from the settings.
    if (!serviceRoot.get<FlurryInit>() && platform::hasServices())
        serviceRoot.add<FlurryInit>()->FLURRY_API_KEY =
            platform::services().settings.text(FlurryInit::keySetting, "");
    if (!serviceRoot.get<FacebookController>()) serviceRoot.add<FacebookController>();
    if (!serviceRoot.get<RtUtil>()) serviceRoot.add<RtUtil>();
    // There from the start, so that the install's deep link is asked for at launch.
    if (!serviceRoot.get<TenjinConnector>()) serviceRoot.add<TenjinConnector>();
    // Listening before the offer wall connects by itself.
    if (!serviceRoot.get<TapjoyManager>()) serviceRoot.add<TapjoyManager>();
    // The second video network signs in with the app's id and signature from the settings. The
    // signature is a secret: it goes to the network and nowhere else.
    if (auto& videos = platform::outsideServices().rewardedVideos; videos && platform::hasServices()) {
        const auto& settings = platform::services().settings;
        videos->start(settings.text(videoAppIdSetting, "placeholder-app-id"),
                      settings.text(videoAppSignatureSetting, ""));
    }
}

} // namespace commerce
