#pragma once

#include <string_view>

namespace platform {

// The offer-wall service, where a player earns coins by trying other apps. The game only reports
// its progress to it as tracking events; calls return at once and never report a failure.
class OfferWall {
public:
    virtual ~OfferWall() = default;
    virtual void trackEvent(std::string_view name, int value) = 0;
};

} // namespace platform
