#pragma once

#include "platform/clock.h"
#include "platform/preferences.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The three kinds of value that the game keeps in the preferences although the store has no type
// for them. Their stored forms are fixed, since saves written by earlier versions must read back:
//   64-bit integers   decimal text, with a leading '-' when negative
//   booleans          the int 1 for true, 0 for false; any other int reads as false
//   dates             en-US general text, "12/20/2026 4:57:48 AM" (fractions of a second are lost)
// As with the store's own reads, a missing key gives the fallback and nothing is written.

void setLong(Preferences& preferences, std::string_view key, std::int64_t value);
// A text that is not a 64-bit decimal number also gives the fallback.
std::int64_t getLong(const Preferences& preferences, std::string_view key, std::int64_t fallback);

void setBool(Preferences& preferences, std::string_view key, bool value);
bool getBool(const Preferences& preferences, std::string_view key, bool fallback);

void setDate(Preferences& preferences, std::string_view key, const DateTime& value);
// The empty text, and a text that is not a date, also give the fallback.
DateTime getDate(const Preferences& preferences, std::string_view key, const DateTime& fallback);

// The decimal text of a 64-bit integer and its reverse; the reverse accepts nothing but an optional
// '-' and digits that fit.
std::string longText(std::int64_t value);
std::optional<std::int64_t> parseLong(std::string_view text);

} // namespace platform
