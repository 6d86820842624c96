#include "platform/services/outside_services.h"

#include "platform/sandbox/desktop_event_analytics.h"
#include "platform/sandbox/desktop_named_events.h"
#include "platform/sandbox/desktop_notices.h"

namespace platform {
namespace {

OutsideServices* installed = nullptr;

} // namespace

std::unique_ptr<OutsideServices> makeDesktopServices(std::size_t journalCapacity) {
    auto bundle = std::make_unique<OutsideServices>(journalCapacity);
    bundle->eventAnalytics = std::make_unique<DesktopEventAnalytics>(bundle->journal);
    bundle->namedEvents = std::make_unique<DesktopNamedEvents>(bundle->journal);
    bundle->notices = std::make_unique<DesktopNotices>(bundle->journal);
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
