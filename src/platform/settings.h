#pragma once

#include "engine/core/result.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Names of the settings that the platform itself reads.
namespace setting {
// The origin of configurations, packages and reports, such as "https://example.org/slots". With none
// set the game contacts nothing and a built-in origin answers from the baked content.
inline constexpr std::string_view serverHost = "server.host";
inline constexpr std::string_view httpConnectTimeoutSeconds = "http.connectTimeoutSeconds";
inline constexpr std::string_view httpTotalTimeoutSeconds = "http.totalTimeoutSeconds";
inline constexpr std::string_view httpStallSeconds = "http.stallSeconds";
inline constexpr std::string_view httpMaxBodyBytes = "http.maxBodyBytes";
inline constexpr std::string_view language = "language";
} // namespace setting

// Hosts, service keys and switches: a flat map of names to texts, read from a small JSON file in the
// data folder ("settings.json") and then overridden by the command line's "--set name=value".
//
// In the file, nested objects give dotted names ({"server": {"host": "x"}} sets "server.host"), and
// numbers and booleans are kept as their JSON text. Values can hold keys and signatures, so nothing
// here ever logs one.
class Settings {
public:
    static constexpr const char* fileName = "settings.json";

    Settings() = default;

    // A missing file gives empty settings; a file that is not a JSON object is an error.
    static engine::Result<Settings> load(const std::filesystem::path& file);
    static engine::Result<Settings> fromJsonText(std::string_view text);

    void set(std::string_view name, std::string value);
    // Applies "name=value" overrides in order; the failure names the first one without a '='.
    engine::Result<void> applyOverrides(const std::vector<std::string>& overrides);

    bool has(std::string_view name) const;
    std::optional<std::string> text(std::string_view name) const;
    std::string text(std::string_view name, std::string_view fallback) const;
    // A value that does not read as the asked type gives the fallback.
    long long integer(std::string_view name, long long fallback) const;
    double number(std::string_view name, double fallback) const;
    // "true", "1", "yes" and "on" are true; "false", "0", "no" and "off" are false.
    bool flag(std::string_view name, bool fallback) const;

    const std::map<std::string, std::string, std::less<>>& all() const { return values_; }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace platform
