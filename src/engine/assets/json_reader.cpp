#include "engine/assets/json_reader.h"

#include <fmt/format.h>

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
            if (deepest > stopAbove) return deepest;
        } else if (c == ']' || c == '}')
            --depth;
    }
    return deepest;
}

} // namespace

std::optional<std::size_t> findInvalidUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The lead byte gives the length of the sequence, its first bits and the smallest code
        // point that needs that many bytes (anything below is an overlong form).
        struct Form {
            unsigned char mask, marker, payload;
            std::size_t length;
            char32_t minimum;
        };
        constexpr Form forms[] = {
            {0xE0, 0xC0, 0x1F, 2, 0x80}, {0xF0, 0xE0, 0x0F, 3, 0x800}, {0xF8, 0xF0, 0x07, 4, 0x10000}};
        const Form* form = nullptr;
        for (const Form& f : forms)
            if ((lead & f.mask) == f.marker) form = &f;
        if (!form) return i;
        const std::size_t length = form->length;
        char32_t code = lead & form->payload;
        if (size - i < length) return i;
        for (std::size_t k = 1; k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) return i;
            code = (code << 6) | (bytes[i + k] & 0x3F);
        }
        if (code < form->minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return i;
        i += length;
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

} // namespace engine
