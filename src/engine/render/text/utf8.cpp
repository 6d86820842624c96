/*
 * Converts between UTF-8 and code points without ever failing: malformed input decodes to
 * replacementCharacter and decoding carries on, and a code point that UTF-8 cannot hold is encoded
 * as that same character.
 */
#include "engine/render/text/utf8.h"

namespace engine::render {

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char lead = s[i];
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        int length = 0;
        char32_t cp = 0, minimum = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            cp = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            cp = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            cp = lead & 0x07;
            minimum = 0x10000;
        } else {
            out.push_back(replacementCharacter);
            ++i;
            continue;
        }
        // Stops at the first byte that is not a continuation, leaving it to be decoded next: E2 82
        // 41 gives one replacement and then A, while E2 82 AC gives 0x20AC.
        int taken = 1;
        while (taken < length && i + std::size_t(taken) < n && (s[i + std::size_t(taken)] & 0xC0) == 0x80) {
            cp = (cp << 6) | (s[i + std::size_t(taken)] & 0x3F);
            ++taken;
        }
        // The minimum rejects overlong forms, such as C0 80, which yields 0 where two bytes must
        // hold at least 0x80; surrogates are refused too.
        const bool valid =
            taken == length && cp >= minimum && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        out.push_back(valid ? cp : replacementCharacter);
        i += std::size_t(taken);
    }
    return out;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = replacementCharacter;
    // Each branch takes the shortest form, the only one decodeUtf8 accepts; 0x20AC becomes E2 82
    // AC.
    if (cp < 0x80) {
        out.push_back(char(cp));
    } else if (cp < 0x800) {
        out.push_back(char(0xC0 | (cp >> 6)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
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

} // namespace engine::render
