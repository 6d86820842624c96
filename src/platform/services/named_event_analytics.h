#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Text parameters of a named event, in the order they were added.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

// How much the named-event service writes to the device log.
enum class ServiceLogLevel { Verbose, Debug, Info, Warning, Error };

// The named-event analytics service: events with a name and text parameters. Calls return at once
// and never report a failure.
class NamedEventAnalytics {
public:
    virtual ~NamedEventAnalytics() = default;

    // Settings that must be given before `start`.
    virtual void configure(bool crashReporting, ServiceLogLevel logLevel) = 0;
    // Starts the session with the service's access key.
    virtual void start(std::string_view apiKey) = 0;
    virtual void logEvent(std::string_view name, const EventParameters& parameters = {}) = 0;
};

} // namespace platform
