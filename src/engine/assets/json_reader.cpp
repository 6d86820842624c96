/*
 * Guards the JSON parser: parseJson checks size, then UTF-8, then nesting depth, and only then
 * hands the text to the library, turning its exceptions into failures. The cheap size test comes
 * first because the later checks walk through the text. intFrom reads numbers out of the parsed
 * values.
 */
#include "engine/assets/json_reader.h"

#include "engine/core/utf8.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

// The deepest nesting of arrays and objects, counted lexically so that hostile input is measured
// before the parser sees it. Brackets inside strings do not count.
int nestingDepth(std::string_view text, int stopAbove) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and brackets after it stay uncounted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // Stops at the first level over the limit; the caller only needs to know that it was
            // passed.
            if (deepest > stopAbove) return deepest;
        } else if (c == ']' || c == '}')
            --depth;
    }
    return deepest;
}

} // namespace

std::optional<std::size_t> findInvalidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        auto step = nextCodepoint(text, i);
        if (!step.valid) return i;
        i += step.length;
    }
    return std::nullopt;
}

Result<nlohmann::json> parseJson(std::string_view text, const JsonLimits& limits) {
    if (text.size() > limits.maxBytes)
        return failure(fmt::format("JSON of {} bytes is over the limit of {}", text.size(), limits.maxBytes));
    if (auto bad = findInvalidUtf8(text))
        return failure(fmt::format("JSON is not valid UTF-8 at byte {}", *bad));
    if (nestingDepth(text, limits.maxDepth) > limits.maxDepth)
        return failure(fmt::format("JSON nests deeper than {} levels", limits.maxDepth));
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        return failure(fmt::format("JSON does not parse: {}", e.what()));
    }
}

std::optional<int> intFrom(const nlohmann::json& value) {
    constexpr auto lowest = std::numeric_limits<int>::min();
    constexpr auto highest = std::numeric_limits<int>::max();
    // Tested before the signed case because is_number_integer is also true for unsigned values,
    // and one above the int64 range would come out wrong if read as signed.
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(highest)) return std::nullopt;
        return static_cast<int>(n);
    }
    if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n < lowest || n > highest) return std::nullopt;
        return static_cast<int>(n);
    }
    if (value.is_number_float()) {
        // Truncation comes before the range check, so 2.9 gives 2 and -2.9 gives -2.
        const double n = std::trunc(value.get<double>());
        // Written as a negated range test so that NaN, which fails every comparison, is refused
        // too.
        if (!(n >= lowest && n <= highest)) return std::nullopt;
        return static_cast<int>(n);
    }
    return std::nullopt;
}

} // namespace engine
