#include "platform/services/outside_services.h"

#include "platform/sandbox/desktop_attribution.h"
#include "platform/sandbox/desktop_event_analytics.h"
#include "platform/sandbox/desktop_local_notifications.h"
#include "platform/sandbox/desktop_named_events.h"
#include "platform/sandbox/desktop_notices.h"
#include "platform/sandbox/desktop_offer_wall.h"
#include "platform/sandbox/desktop_purchases.h"

namespace platform {
namespace {

OutsideServices* installed = nullptr;

} // namespace

std::unique_ptr<OutsideServices> makeDesktopServices(std::size_t journalCapacity) {
    auto bundle = std::make_unique<OutsideServices>(journalCapacity);
    bundle->eventAnalytics = std::make_unique<DesktopEventAnalytics>(bundle->journal);
    bundle->namedEvents = std::make_unique<DesktopNamedEvents>(bundle->journal);
    bundle->notices = std::make_unique<DesktopNotices>(bundle->journal);
    bundle->offerWall = std::make_unique<DesktopOfferWall>(bundle->journal);
    bundle->attribution = std::make_unique<DesktopAttribution>(bundle->journal);
    bundle->localNotifications = std::make_unique<DesktopLocalNotifications>(bundle->journal);
    bundle->purchases = std::make_unique<DesktopPurchases>(bundle->journal);
    return bundle;
}

OutsideServices& outsideServices() {
    if (installed) return *installed;
    static const std::unique_ptr<OutsideServices> desktop = makeDesktopServices();
    return *desktop;
}

void installOutsideServices(OutsideServices* bundle) {
    installed = bundle;
}

} // namespace platform
