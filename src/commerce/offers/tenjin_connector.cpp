#include "commerce/offers/tenjin_connector.h"

#include "platform/services/outside_services.h"

#include <fmt/format.h>

namespace commerce {

void TenjinConnector::SendEvent(int level) {
    if (!isTapjoy && !isFrist) return;
    if (auto& service = platform::outsideServices().attribution)
        service->sendEvent(fmt::format("Reach Level {}", level));
}

} // namespace commerce
