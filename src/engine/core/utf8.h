#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t replacementCharacter = 0xFFFD;

// Decodes UTF-8. Anything that is not well-formed (stray continuation bytes, truncated or overlong
// sequences, surrogates, values beyond U+10FFFF) becomes one U+FFFD per offending byte run, so text
// from any source lays out without ever failing.
std::u32string decodeUtf8(std::string_view text);

void appendUtf8(std::string& out, char32_t codepoint);

// One step of decoding: the code point that starts at `at`, how many bytes it took, and whether it
// was well formed (a malformed run takes its lead byte and the continuation bytes that follow).
struct Utf8Step {
    char32_t codepoint;
    std::size_t length;
    bool valid;
};
Utf8Step nextCodepoint(std::string_view text, std::size_t at);

} // namespace engine
