#include "commerce/offers/tapjoy_manager.h"

#include "platform/services/outside_services.h"

#include <fmt/format.h>

namespace commerce {

void TapjoyManager::SendEvent(int level) {
    if (auto& wall = platform::outsideServices().offerWall)
        wall->trackEvent(fmt::format("Reach Level {}", level), 0);
}

} // namespace commerce
