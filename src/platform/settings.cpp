/*
 * Turns JSON text into a flat map of dotted names to texts and reads typed values back out of it.
 * load hands the file's text to fromJsonText, which flattens the tree; applyOverrides goes through
 * set, so a later value replaces an earlier one. The typed getters start from the optional text
 * and give the fallback when the name is missing or the text does not parse.
 */
#include "platform/settings.h"

#include "engine/assets/json_reader.h"
#include "platform/files.h"

#include <fmt/format.h>

#include <charconv>

namespace platform {
using engine::failure;
using engine::Result;

namespace {

// Recurses through objects and joins their names with dots: {"http": {"stallSeconds": 5}} stores
// "http.stallSeconds" as "5". Strings lose their quotes, while arrays, numbers and booleans are
// kept as JSON text. A null stores nothing, so it reads as a missing name.
void flatten(const nlohmann::json& value, const std::string& prefix,
             std::map<std::string, std::string, std::less<>>& out) {
    if (value.is_object()) {
        for (const auto& [name, child] : value.items())
            flatten(child, prefix.empty() ? name : prefix + "." + name, out);
    } else if (value.is_string()) {
        out[prefix] = value.get<std::string>();
    } else if (!value.is_null()) {
        out[prefix] = value.dump();
    }
}

} // namespace

Result<Settings> Settings::fromJsonText(std::string_view text) {
    auto json = engine::parseJson(text, {.maxDepth = 16, .maxBytes = 1024 * 1024});
    if (!json) return json.failure();
    if (!json->is_object()) return failure("the settings are not a JSON object");
    Settings settings;
    flatten(*json, "", settings.values_);
    return settings;
}

Result<Settings> Settings::load(const std::filesystem::path& file) {
    std::error_code error;
    // The error_code form does not throw; a path that cannot be examined counts as a missing file.
    if (!std::filesystem::exists(file, error)) return Settings{};
    auto text = readFile(file);
    if (!text) return text.failure();
    auto settings = fromJsonText(*text);
    if (!settings)
        return failure(fmt::format("cannot read the settings {}: {}", file.string(), settings.error()));
    return settings;
}

void Settings::set(std::string_view name, std::string value) {
    values_.insert_or_assign(std::string(name), std::move(value));
}

Result<void> Settings::applyOverrides(const std::vector<std::string>& overrides) {
    for (const auto& item : overrides) {
        // Only the first '=' splits: "a=b=c" sets "a" to "b=c", and "a=" sets an empty text. An
        // empty name is refused. Overrides before a refused one stay applied.
        const auto equals = item.find('=');
        if (equals == std::string::npos || equals == 0)
            return failure(
                fmt::format("a setting must be given as name=value, not \"{}\"", item.substr(0, equals)));
        set(std::string_view(item).substr(0, equals), item.substr(equals + 1));
    }
    return {};
}

bool Settings::has(std::string_view name) const {
    return values_.contains(name);
}

std::optional<std::string> Settings::text(std::string_view name) const {
    const auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::string Settings::text(std::string_view name, std::string_view fallback) const {
    return text(name).value_or(std::string(fallback));
}

// The whole text must be a number in range: "12" gives 12, but "12px", " 12" and "+12" give the
// fallback.
long long Settings::integer(std::string_view name, long long fallback) const {
    const auto value = text(name);
    if (!value) return fallback;
    long long result = 0;
    const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), result);
    return error == std::errc() && end == value->data() + value->size() && !value->empty() ? result
                                                                                           : fallback;
}

double Settings::number(std::string_view name, double fallback) const {
    const auto value = text(name);
    if (!value) return fallback;
    double result = 0;
    // from_chars ignores the locale, so the decimal separator is a point on every machine.
    const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), result);
    return error == std::errc() && end == value->data() + value->size() && !value->empty() ? result
                                                                                           : fallback;
}

// Matching is exact and case-sensitive: "True" gives the fallback.
bool Settings::flag(std::string_view name, bool fallback) const {
    const auto value = text(name);
    if (!value) return fallback;
    for (const char* yes : {"true", "1", "yes", "on"})
        if (*value == yes) return true;
    for (const char* no : {"false", "0", "no", "off"})
        if (*value == no) return false;
    return fallback;
}

} // namespace platform
