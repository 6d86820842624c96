#include "platform/services/outside_services.h"

#include "platform/sandbox/desktop_ad_plugin.h"
#include "platform/sandbox/desktop_attribution.h"
#include "platform/sandbox/desktop_event_analytics.h"
#include "platform/sandbox/desktop_local_notifications.h"
#include "platform/sandbox/desktop_named_events.h"
#include "platform/sandbox/desktop_offer_wall.h"
#include "platform/sandbox/desktop_purchases.h"
#include "platform/sandbox/desktop_rewarded_videos.h"
#include "platform/sandbox/desktop_social_network.h"
#include "platform/sandbox/desktop_toolkit.h"

namespace platform {
namespace {

// Not owned; null means that the process's own desktop bundle is used.
OutsideServices* installed = nullptr;

} // namespace

OutsideServices::OutsideServices(std::size_t journalCapacity) : journal(journalCapacity) {}

OutsideServices::~OutsideServices() {
    // The UI thread's remaining work may still call the ad library.
    uiThread.reset();
}

void OutsideServices::step(double seconds) {
    for (auto& clock : clocks)
        clock(seconds);
}

std::unique_ptr<OutsideServices> makeDesktopServices(std::size_t journalCapacity,
                                                     UiThread::Mode uiThreadMode) {
    // The bundle is on the heap before any service is made, because the services are handed
    // references to its journal and covers, which must keep their addresses.
    auto bundle = std::make_unique<OutsideServices>(journalCapacity);
    bundle->uiThread = std::make_unique<UiThread>(uiThreadMode);
    // The bridge takes a reference to the UI thread and the ad plugin one to the bridge, so these
    // three are made in this order.
    bundle->android = std::make_unique<android::Bridge>(bundle->journal, *bundle->uiThread);
    bundle->adPlugin = std::make_unique<DesktopAdPlugin>(*bundle->android, bundle->journal, bundle->covers);
    auto videos = std::make_unique<DesktopRewardedVideos>(bundle->journal, bundle->covers);
    bundle->clocks.push_back([plugin = bundle->adPlugin.get()](double s) { plugin->advance(s); });
    // The raw pointer is taken before the move below, which leaves `videos` null. Moving a
    // unique_ptr hands over ownership without relocating the object, so the pointer stays good for
    // the bundle's life. The clocks below follow the same pattern.
    bundle->clocks.push_back([videos = videos.get()](double s) { videos->advance(s); });
    bundle->rewardedVideos = std::move(videos);
    auto social = std::make_unique<DesktopSocialNetwork>(bundle->journal, bundle->covers);
    bundle->clocks.push_back([social = social.get()](double s) { social->advance(s); });
    bundle->social = std::move(social);
    bundle->toolkit = std::make_unique<DesktopToolkit>(*bundle->android, bundle->journal, bundle->covers);
    bundle->eventAnalytics = std::make_unique<DesktopEventAnalytics>(bundle->journal);
    bundle->namedEvents = std::make_unique<DesktopNamedEvents>(bundle->journal);
    auto wall = std::make_unique<DesktopOfferWall>(bundle->journal, bundle->covers);
    bundle->clocks.push_back([wall = wall.get()](double s) { wall->advance(s); });
    bundle->offerWall = std::move(wall);
    auto attribution = std::make_unique<DesktopAttribution>(bundle->journal);
    bundle->clocks.push_back([attribution = attribution.get()](double s) { attribution->advance(s); });
    bundle->attribution = std::move(attribution);
    auto notifications = std::make_unique<DesktopLocalNotifications>(bundle->journal);
    bundle->clocks.push_back([notifications = notifications.get()](double s) { notifications->advance(s); });
    bundle->localNotifications = std::move(notifications);
    // Has no clock here: a PurchaseService is moved on by its own `update`.
    bundle->purchases = std::make_unique<DesktopPurchases>(bundle->journal, &bundle->covers);
    return bundle;
}

OutsideServices& outsideServices() {
    if (installed) return *installed;
    // Made once, on the first call that finds nothing installed; a process that installs a bundle
    // beforehand and keeps it never builds this one.
    static const std::unique_ptr<OutsideServices> desktop = makeDesktopServices();
    return *desktop;
}

void installOutsideServices(OutsideServices* bundle) {
    installed = bundle;
}

} // namespace platform
