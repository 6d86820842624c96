/*
 * Picks a divisor and suffix by size, then hands the quotient to the plain or composite number
 * writer. The 32-bit overloads widen to 64 bits, so all integers take one path.
 */
#include "toolkit/numbers/value_short_cut.h"

#include "toolkit/numbers/number_text.h"

#include <optional>

namespace toolkit::GUIToolkit::Mathf {
namespace {

struct Scaled {
    double quotient;
    const char* suffix;
};

// The quotient and suffix for a value at or above a thousand; nothing below.
template <class T>
std::optional<Scaled> scale(T value) {
    // Largest threshold first, as a billion would also pass the tests below. Negative values pass
    // none of them.
    if (value >= T(1'000'000'000)) return Scaled{double(value) / 1e9, "B"};
    if (value >= T(1'000'000)) return Scaled{double(value) / 1e6, "M"};
    if (value >= T(1'000)) return Scaled{double(value) / 1e3, "K"};
    return std::nullopt;
}

template <class T>
std::string shortFor(T value) {
    // The quotient is a double even for a float input, so it is written with up to 15 significant
    // digits, not 7.
    if (auto s = scale(value)) return plainText(s->quotient) + s->suffix;
    return plainText(value);
}

template <class T>
std::string shortForFormat(T value, std::string_view format) {
    // The suffix is chosen before the format rounds, so 999999 with "{0:N0}" reads "1,000K" and
    // does not move up to "M".
    if (auto s = scale(value)) return formatComposite(format, s->quotient) + s->suffix;
    return formatComposite(format, value);
}

} // namespace

std::string ValueShortCut::ShortForValue(std::int32_t value) {
    return shortFor(std::int64_t(value));
}
std::string ValueShortCut::ShortForValue(std::int64_t value) {
    return shortFor(value);
}
std::string ValueShortCut::ShortForValue(float value) {
    return shortFor(value);
}

std::string ValueShortCut::ShortForFormatValue(std::int32_t value, std::string_view format) {
    return shortForFormat(std::int64_t(value), format);
}
std::string ValueShortCut::ShortForFormatValue(std::int64_t value, std::string_view format) {
    return shortForFormat(value, format);
}
std::string ValueShortCut::ShortForFormatValue(float value, std::string_view format) {
    return shortForFormat(value, format);
}

} // namespace toolkit::GUIToolkit::Mathf
