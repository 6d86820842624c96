#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Whether a resource event tells of coins or items reaching the player or leaving them.
enum class ResourceFlow { Source, Sink };

// The event analytics service: design events, resource events, business events and three custom
// dimensions. Calls return at once and never report a failure; what the service does with events
// sent before it started is its own matter.
class EventAnalytics {
public:
    virtual ~EventAnalytics() = default;

    // A name of up to five parts joined by ':', with an optional value.
    virtual void designEvent(std::string_view name, std::optional<float> value = std::nullopt) = 0;
    virtual void resourceEvent(ResourceFlow flow, std::string_view currency, float amount,
                               std::string_view itemType, std::string_view itemId) = 0;
    // A payment in real money: ISO currency code and amount in its smallest unit.
    virtual void businessEvent(std::string_view currency, int amount, std::string_view itemType,
                               std::string_view itemId, std::string_view cartType) = 0;
    // Dimensions 1 to 3; the service keeps the value until it is set again.
    virtual void setCustomDimension(int index, std::string_view value) = 0;
};

} // namespace platform
