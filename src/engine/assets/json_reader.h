#pragma once

#include "engine/core/result.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

// Limits for text that comes from outside: a package, a server or a file a player could edit.
struct JsonLimits {
    // Arrays and objects nested deeper than this are refused before any parsing starts.
    int maxDepth = 64;
    std::size_t maxBytes = 64 * 1024 * 1024;
};

// Parses JSON text without ever throwing. The text must be valid UTF-8 (a leading byte order mark is
// allowed); the failure names the byte offset and what was wrong.
Result<nlohmann::json> parseJson(std::string_view text, const JsonLimits& limits = {});

// A JSON number as an int: an integer in range, or a fraction made whole toward zero. Nothing for any
// other value and for a number beyond the int range, which a plain conversion would turn into garbage.
std::optional<int> intFrom(const nlohmann::json& value);

// The offset of the first byte that is not part of a well-formed UTF-8 sequence (overlong forms,
// surrogates and code points past U+10FFFF count as malformed), or nothing when all of it is valid.
std::optional<std::size_t> findInvalidUtf8(std::string_view text);

} // namespace engine
