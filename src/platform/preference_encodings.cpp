/*
 * Stores values the preferences have no type for as strings or ints, and reads them back with a
 * fallback. Each setter and getter pair must agree on the stored form.
 */
#include "platform/preference_encodings.h"

#include <charconv>

namespace platform {

std::string longText(std::int64_t value) {
    return std::to_string(value);
}

std::optional<std::int64_t> parseLong(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12x" stops early and is refused, as are "+5", " 5" and
    // values beyond 64 bits.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

void setLong(Preferences& preferences, std::string_view key, std::int64_t value) {
    preferences.setString(key, longText(value));
}

std::int64_t getLong(const Preferences& preferences, std::string_view key, std::int64_t fallback) {
    if (!preferences.hasKey(key)) return fallback;
    return parseLong(preferences.getString(key, longText(fallback))).value_or(fallback);
}

void setBool(Preferences& preferences, std::string_view key, bool value) {
    preferences.setInt(key, value ? 1 : 0);
}

bool getBool(const Preferences& preferences, std::string_view key, bool fallback) {
    // The fallback takes the same 1 or 0 form, so one comparison serves stored and missing values.
    return preferences.getInt(key, fallback ? 1 : 0) == 1;
}

void setDate(Preferences& preferences, std::string_view key, const DateTime& value) {
    preferences.setString(key, value.toGeneralText());
}

DateTime getDate(const Preferences& preferences, std::string_view key, const DateTime& fallback) {
    const std::string text = preferences.getString(key);
    if (text.empty()) return fallback;
    return DateTime::parseGeneral(text).value_or(fallback);
}

} // namespace platform
