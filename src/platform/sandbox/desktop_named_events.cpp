/*
 * Writes the set-up, start and events of a named-event service as journal lines under one shared
 * name. Nothing here requires start to come before logEvent; the started flag is only recorded for
 * callers to read.
 */
#include "platform/sandbox/desktop_named_events.h"

namespace platform {
namespace {

const char* levelName(ServiceLogLevel level) {
    switch (level) {
    case ServiceLogLevel::Verbose:
        return "verbose";
    case ServiceLogLevel::Debug:
        return "debug";
    case ServiceLogLevel::Info:
        return "info";
    case ServiceLogLevel::Warning:
        return "warning";
    case ServiceLogLevel::Error:
        return "error";
    }
    // Reached by a level that no case above names.
    return "?";
}

} // namespace

void DesktopNamedEvents::configure(bool crashReporting, ServiceLogLevel logLevel) {
    journal_.record("named-events", "configure",
                    {std::string("crashReports=") + (crashReporting ? "on" : "off"),
                     std::string("log=") + levelName(logLevel)});
}

void DesktopNamedEvents::start(std::string_view apiKey) {
    journal_.addSecret(std::string(apiKey));
    started_ = true;
    // The line tells only whether a key was given, not what it is.
    journal_.record("named-events", "start", {apiKey.empty() ? "key=none" : "key=given"});
}

void DesktopNamedEvents::logEvent(std::string_view name, const EventParameters& parameters) {
    // The event name comes first, then the parameters in the order their container yields them.
    std::vector<std::string> arguments{ServiceJournal::quoted(name)};
    for (auto& [key, value] : parameters)
        arguments.push_back(ServiceJournal::pair(key, value));
    journal_.record("named-events", "event", arguments);
}

} // namespace platform
