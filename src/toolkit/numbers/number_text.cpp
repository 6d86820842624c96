/*
 * Turns numbers into text by working on digit strings. Integers are grouped directly from their
 * digits, while fractional values are first scaled and rounded to a whole number, into which the
 * point is then inserted. The composite formats share one parser, which receives two callables per
 * number type: one for the plain form and one for a fixed number of decimals.
 */
#include "toolkit/numbers/number_text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace toolkit {
namespace {

// Puts a comma between every three digits of a run of digits (no sign, no decimals).
std::string groupRun(std::string_view digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // The count of digits still to come decides: in "1234567" commas go in where 6 and 3
        // remain. The test on `i` keeps "123" from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// The digits of |value| rounded to `decimals` places, halves away from zero, as "123456.78".
std::string roundedDigits(double magnitude, int decimals) {
    double scaled = magnitude * std::pow(10.0, decimals);
    std::string digits;
    // llround needs a result that fits in 64 bits, whose limit is about 9.22e18; larger values are
    // printed from the double.
    if (scaled < 9.0e18)
        digits = std::to_string(std::llround(scaled));
    else
        digits = fmt::format("{:.0f}", std::round(scaled));
    if (decimals <= 0) return digits;
    // Pads so that at least one digit stands before the point: 0.05 with two decimals scales to
    // "5", becomes "005" and then "0.05".
    if (digits.size() <= std::size_t(decimals))
        digits.insert(0, std::size_t(decimals) + 1 - digits.size(), '0');
    digits.insert(digits.size() - std::size_t(decimals), ".");
    return digits;
}

std::string fixed(double value, int decimals, bool grouped) {
    bool negative = std::signbit(value) && value != 0;
    std::string digits = roundedDigits(std::fabs(value), decimals);
    // A value that rounds to zero loses its sign, as "-0" is never shown.
    if (digits.find_first_not_of("0.") == std::string::npos) negative = false;
    if (grouped) {
        auto point = digits.find('.');
        // Only the whole part is grouped. Without a point, `point` is npos and substr takes the
        // full string.
        std::string whole = groupRun(std::string_view(digits).substr(0, point));
        if (point != std::string::npos) whole += digits.substr(point);
        digits = std::move(whole);
    }
    return negative ? "-" + digits : digits;
}

// One "{0...}" item of a composite format, given the number's plain text and a fixed writer.
template <class PlainFn, class FixedFn>
std::string composite(std::string_view format, PlainFn plain, FixedFn fixedForm) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // Doubled braces are tested before items, so "{{0}" yields the text "{0}" and not the
        // number.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        auto close = format.find('}', i);
        // An item that is never closed is copied as it stands, and parsing ends.
        if (close == std::string_view::npos) {
            out += format.substr(i);
            break;
        }
        // The part before the colon is not looked at, so any index takes the same number.
        std::string_view item = format.substr(i + 1, close - i - 1);
        i = close;
        auto colon = item.find(':');
        std::string_view form = colon == std::string_view::npos ? std::string_view{} : item.substr(colon + 1);
        if (form.empty()) {
            out += plain();
            continue;
        }
        char kind = char(form[0] & ~0x20); // N or F, either case
        int decimals = 2;                  // a bare "N" or "F" has two
        // If no number follows the letter, from_chars leaves `decimals` at 2.
        if (form.size() > 1) std::from_chars(form.data() + 1, form.data() + form.size(), decimals);
        if (kind == 'N' || kind == 'F')
            out += fixedForm(decimals, kind == 'N');
        else
            out += plain();
    }
    return out;
}

} // namespace

std::string groupedDigits(std::int64_t value) {
    std::string digits = std::to_string(value);
    // The sign is taken off first, since it would count as a digit: "-123" would come out as
    // "-,123". Working on the text also avoids negating the smallest 64-bit value, which would
    // overflow.
    if (value < 0) return "-" + groupRun(std::string_view(digits).substr(1));
    return groupRun(digits);
}

std::string groupedDigits(double value, int decimals) {
    return fixed(value, decimals, true);
}

std::string plainText(std::int64_t value) {
    return std::to_string(value);
}

std::string plainText(double value) {
    // The G form switches to an exponent once the digits run out: 1e15 reads "1E+15".
    return fmt::format("{:.15G}", value);
}

std::string plainText(float value) {
    return fmt::format("{:.7G}", value);
}

std::string formatComposite(std::string_view format, std::int64_t value) {
    return composite(
        format, [&] { return plainText(value); },
        [&](int decimals, bool grouped) {
            // Without decimals the integer path keeps all digits exact; a double holds whole
            // numbers exactly only up to 2^53.
            if (decimals == 0) return grouped ? groupedDigits(value) : plainText(value);
            return fixed(double(value), decimals, grouped);
        });
}

std::string formatComposite(std::string_view format, double value) {
    return composite(
        format, [&] { return plainText(value); },
        [&](int decimals, bool grouped) { return fixed(value, decimals, grouped); });
}

std::string formatComposite(std::string_view format, float value) {
    return composite(
        format, [&] { return plainText(value); },
        [&](int decimals, bool grouped) { return fixed(double(value), decimals, grouped); });
}

} // namespace toolkit
