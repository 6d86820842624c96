#pragma once

#include "platform/services/android_bridge.h"
#include "platform/services/attribution.h"
#include "platform/services/covers.h"
#include "platform/services/event_analytics.h"
#include "platform/services/local_notifications.h"
#include "platform/services/named_event_analytics.h"
#include "platform/services/offer_wall.h"
#include "platform/services/purchase_service.h"
#include "platform/services/rewarded_video_service.h"
#include "platform/services/service_journal.h"
#include "platform/services/social_network.h"
#include "platform/services/ui_thread.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class DesktopAdPlugin;
class DesktopToolkit;

// The outside services the game talks to (analytics, named events, the offer wall,
// attribution, local notifications, and the phone's side reached through the bridge, such as the ad
// library), the cover pages that stand in for their screens, and the journal of every call made to
// them. A bundle does not move: its services may write to its journal.
struct OutsideServices {
    ServiceJournal journal;
    std::unique_ptr<EventAnalytics> eventAnalytics;
    std::unique_ptr<NamedEventAnalytics> namedEvents;
    std::unique_ptr<Attribution> attribution;
    std::unique_ptr<LocalNotifications> localNotifications;
    Covers covers;
    // After the covers, which they open.
    std::unique_ptr<PurchaseService> purchases;
    std::unique_ptr<OfferWall> offerWall;
    std::unique_ptr<RewardedVideoService> rewardedVideos;
    std::unique_ptr<SocialNetwork> social;
    // The phone's classes by name, and the desktop ad library behind some of them (kept for scripting).
    std::unique_ptr<android::Bridge> android;
    std::unique_ptr<DesktopAdPlugin> adPlugin;
    // The maker's toolkit behind its classes, with the support mail.
    std::unique_ptr<DesktopToolkit> toolkit;
    // The stand-ins' clocks, moved by `step`.
    std::vector<std::function<void(double seconds)>> clocks;
    // Last, so that it goes first: work still queued runs while everything it may touch is alive.
    std::unique_ptr<UiThread> uiThread;

    explicit OutsideServices(std::size_t journalCapacity = ServiceJournal::defaultCapacity);
    ~OutsideServices();
    OutsideServices(const OutsideServices&) = delete;
    OutsideServices& operator=(const OutsideServices&) = delete;

    // Once per game step, also while a cover holds the game: moves the stand-ins' clocks.
    void step(double seconds);
};

// The desktop build's bundle: each service is a stand-in that only writes its calls to the journal.
// Its UI thread is a worker of its own, or runs posted work at once for deterministic tests.
std::unique_ptr<OutsideServices>
makeDesktopServices(std::size_t journalCapacity = ServiceJournal::defaultCapacity,
                    UiThread::Mode uiThreadMode = UiThread::Mode::Threaded);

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
