#pragma once

#include "platform/services/event_analytics.h"
#include "platform/services/service_journal.h"

#include <array>
#include <string>

namespace platform {

// The event analytics service on the desktop: nothing leaves the machine; every call becomes a line
// of the service journal under the name "analytics", and the custom dimensions are kept as the real
// service keeps them.
class DesktopEventAnalytics final : public EventAnalytics {
public:
    explicit DesktopEventAnalytics(ServiceJournal& journal) : journal_(journal) {}

    void designEvent(std::string_view name, std::optional<float> value) override;
    void resourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                       std::string_view itemId) override;
    void businessEvent(std::string_view currency, int amount, std::string_view itemType,
                       std::string_view itemId, std::string_view cartType) override;
    void setCustomDimension(int index, std::string_view value) override;

    // The value of dimension 1 to 3, empty until set.
    const std::string& customDimension(int index) const;

private:
    ServiceJournal& journal_;
    std::array<std::string, 3> dimensions_;
};

} // namespace platform
