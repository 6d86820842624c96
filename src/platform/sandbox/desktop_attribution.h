#pragma once

#include "platform/services/attribution.h"
#include "platform/services/service_journal.h"

namespace platform {

// The attribution service on the desktop: every call becomes a line of the service journal under
// "attribution".
class DesktopAttribution final : public Attribution {
public:
    explicit DesktopAttribution(ServiceJournal& journal) : journal_(journal) {}
    void sendEvent(std::string_view name) override {
        journal_.record("attribution", "event", {ServiceJournal::quoted(name)});
    }

private:
    ServiceJournal& journal_;
};

} // namespace platform
