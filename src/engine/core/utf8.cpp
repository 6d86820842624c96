/*
 * Converts between UTF-8 bytes and code points one character at a time, putting U+FFFD in place of
 * whatever is not a valid character, in both directions.
 */
#include "engine/core/utf8.h"

namespace engine {

// i must be below text.size(), as the lead byte is read without a check. A step is at least one
// byte long, so a loop that adds it moves on even over malformed input.
Utf8Step nextCodepoint(std::string_view text, std::size_t i) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    const unsigned char lead = s[i];
    if (lead < 0x80) return {lead, 1, true};
    std::size_t length = 0;
    char32_t cp = 0, minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        // minimum is the smallest value that needs this many bytes, so C0 80, which decodes to 0,
        // is refused as overlong.
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        return {replacementCharacter, 1, false};
    }
    std::size_t taken = 1;
    // Stops before a byte that is no continuation, so a cut-off sequence does not swallow the next
    // character: E2 41 gives U+FFFD, then the letter A.
    while (taken < length && i + taken < n && (s[i + taken] & 0xC0) == 0x80) {
        cp = (cp << 6) | (s[i + taken] & 0x3F);
        ++taken;
    }
    const bool valid = taken == length && cp >= minimum && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
    return {valid ? cp : replacementCharacter, taken, valid};
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto step = nextCodepoint(text, i);
        out.push_back(step.codepoint);
        i += step.length;
    }
    return out;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = replacementCharacter;
    if (cp < 0x80) {
        out.push_back(char(cp));
    } else if (cp < 0x800) {
        out.push_back(char(0xC0 | (cp >> 6)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        // U+20AC becomes E2 82 AC: its top 4 bits, then two groups of 6.
        out.push_back(char(0xE0 | (cp >> 12)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (cp >> 18)));
        out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    }
}

} // namespace engine
