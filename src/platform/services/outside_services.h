#pragma once

#include "platform/services/attribution.h"
#include "platform/services/device_notices.h"
#include "platform/services/event_analytics.h"
#include "platform/services/local_notifications.h"
#include "platform/services/named_event_analytics.h"
#include "platform/services/offer_wall.h"
#include "platform/services/purchase_service.h"
#include "platform/services/service_journal.h"

#include <memory>

namespace platform {

// The outside services the game talks to (analytics, named events, device notices, the offer wall,
// attribution, local notifications, in-app purchases) and the journal
// of every call made to them. A bundle does not move: its services may write to its journal.
struct OutsideServices {
    ServiceJournal journal;
    std::unique_ptr<EventAnalytics> eventAnalytics;
    std::unique_ptr<NamedEventAnalytics> namedEvents;
    std::unique_ptr<DeviceNotices> notices;
    std::unique_ptr<OfferWall> offerWall;
    std::unique_ptr<Attribution> attribution;
    std::unique_ptr<LocalNotifications> localNotifications;
    std::unique_ptr<PurchaseService> purchases;

    explicit OutsideServices(std::size_t journalCapacity = ServiceJournal::defaultCapacity)
        : journal(journalCapacity) {}
    OutsideServices(const OutsideServices&) = delete;
    OutsideServices& operator=(const OutsideServices&) = delete;
};

// The desktop build's bundle: each service is a stand-in that only writes its calls to the journal.
std::unique_ptr<OutsideServices>
makeDesktopServices(std::size_t journalCapacity = ServiceJournal::defaultCapacity);

// The bundle the game uses: the one installed, or else the desktop bundle of the process, made on
// first use, so the game never finds a service missing.
OutsideServices& outsideServices();
// Makes a bundle current (nullptr goes back to the process's desktop bundle). The caller keeps it
// alive while it is installed.
void installOutsideServices(OutsideServices* bundle);

inline ServiceJournal& serviceJournal() {
    return outsideServices().journal;
}

} // namespace platform
