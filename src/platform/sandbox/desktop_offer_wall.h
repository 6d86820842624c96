#pragma once

#include "platform/services/offer_wall.h"
#include "platform/services/service_journal.h"

namespace platform {

// The offer-wall service on the desktop: every call becomes a line of the service journal under
// "offer-wall".
class DesktopOfferWall final : public OfferWall {
public:
    explicit DesktopOfferWall(ServiceJournal& journal) : journal_(journal) {}
    void trackEvent(std::string_view name, int value) override {
        journal_.record("offer-wall", "event", {ServiceJournal::quoted(name), ServiceJournal::number(value)});
    }

private:
    ServiceJournal& journal_;
};

} // namespace platform
