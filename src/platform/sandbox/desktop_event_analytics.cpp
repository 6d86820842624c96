/*
 * Turns each analytics call into one journal line and keeps three custom dimensions in memory so
 * they can be read back. The event methods keep nothing; setting and reading a dimension share one
 * array, which starts at 0 while callers count from 1.
 */
#include "platform/sandbox/desktop_event_analytics.h"

namespace platform {

namespace {
// customDimension returns a reference, so an index out of range needs a string that outlives the
// call.
const std::string none;
}

void DesktopEventAnalytics::designEvent(std::string_view name, std::optional<float> value) {
    std::vector<std::string> arguments{ServiceJournal::quoted(name)};
    // A missing value adds no argument, so the journal tells it apart from a value of 0.
    if (value) arguments.push_back(ServiceJournal::number(*value));
    journal_.record("analytics", "design", arguments);
}

void DesktopEventAnalytics::resourceEvent(ResourceFlow flow, std::string_view currency, float amount,
                                          std::string_view itemType, std::string_view itemId) {
    journal_.record("analytics", "resource",
                    {flow == ResourceFlow::Source ? "Source" : "Sink", ServiceJournal::quoted(currency),
                     ServiceJournal::number(amount), ServiceJournal::quoted(itemType),
                     ServiceJournal::quoted(itemId)});
}

void DesktopEventAnalytics::businessEvent(std::string_view currency, int amount, std::string_view itemType,
                                          std::string_view itemId, std::string_view cartType) {
    journal_.record("analytics", "business",
                    {ServiceJournal::quoted(currency), ServiceJournal::number(amount),
                     ServiceJournal::quoted(itemType), ServiceJournal::quoted(itemId),
                     ServiceJournal::quoted(cartType)});
}

void DesktopEventAnalytics::setCustomDimension(int index, std::string_view value) {
    journal_.record("analytics", "dimension", {ServiceJournal::number(index), ServiceJournal::quoted(value)});
    // The real service accepts only its three dimensions; the others are recorded and dropped.
    if (index >= 1 && index <= 3) dimensions_[std::size_t(index - 1)] = std::string(value);
}

const std::string& DesktopEventAnalytics::customDimension(int index) const {
    // Index 3 reads element 2; 0 and 4 lie outside the array and get the shared string.
    if (index < 1 || index > 3) return none;
    return dimensions_[std::size_t(index - 1)];
}

} // namespace platform
