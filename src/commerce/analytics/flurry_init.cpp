/*
 * Configures the named-event service, then starts it with the component's key; without a service
 * it does nothing.
 */
#include "commerce/analytics/flurry_init.h"

#include "platform/services/outside_services.h"

namespace commerce {

void FlurryInit::onStart() {
    auto& service = platform::outsideServices().namedEvents;
    if (!service) return;
    service->configure(true, platform::ServiceLogLevel::Verbose);
    service->start(FLURRY_API_KEY);
}

} // namespace commerce
