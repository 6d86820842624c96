/*
 * Formats coin values as short text in two ways: labels cut to whole units by integer division,
 * and amounts with a fraction worked out in single precision. Both test the largest unit first,
 * and values up to 999, negative ones included, are written out in full.
 */
#include "tables/common/coin_labels.h"

#include <array>
#include <charconv>

namespace tables {

namespace {

// The single-precision general format with at most seven significant digits.
std::string general(float value) {
    std::array<char, 32> buffer{};
    auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 7).ptr;
    // to_chars writes no terminating zero, so the string is built from the end pointer it returns.
    return std::string(buffer.data(), end);
}

std::string wholeUnits(std::int64_t value, const char* thousands) {
    // Division cuts and never rounds up: 999,999 reads "999" with the thousands letter, and
    // 1,000,000 is the first to read "1M".
    if (value > 999'999'999) return std::to_string(value / 1'000'000'000) + "B";
    if (value > 999'999) return std::to_string(value / 1'000'000) + "M";
    if (value > 999) return std::to_string(value / 1000) + thousands;
    return std::to_string(value);
}

} // namespace

std::string chipLabel(std::int64_t value) {
    return wholeUnits(value, "k");
}

std::string buttonLabel(std::int64_t value) {
    return wholeUnits(value, "K");
}

std::string shortAmount(std::int64_t value, UnitCase units) {
    const bool upper = units == UnitCase::upper;
    if (value > 999'999'999) return general(float(value) / 1e9f) + (upper ? "B" : "b");
    // Seven significant digits round the rest away: 123,456,789 reads "123.4568m" in lower case.
    if (value > 999'999) return general(float(value) / 1e6f) + (upper ? "M" : "m");
    if (value > 999) return general(float(value) / 1000.f) + (upper ? "K" : "k");
    return std::to_string(value);
}

} // namespace tables
