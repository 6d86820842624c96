#pragma once

#include "platform/services/named_event_analytics.h"
#include "platform/services/service_journal.h"

namespace platform {

// The named-event analytics service on the desktop: every call becomes a line of the service journal
// under the name "named-events". The access key given to `start` is registered as a secret with the
// journal and never written.
class DesktopNamedEvents final : public NamedEventAnalytics {
public:
    explicit DesktopNamedEvents(ServiceJournal& journal) : journal_(journal) {}

    void configure(bool crashReporting, ServiceLogLevel logLevel) override;
    void start(std::string_view apiKey) override;
    void logEvent(std::string_view name, const EventParameters& parameters) override;

    bool started() const { return started_; }

private:
    ServiceJournal& journal_;
    bool started_ = false;
};

} // namespace platform
