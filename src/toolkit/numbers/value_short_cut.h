#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace toolkit::GUIToolkit::Mathf {

// Short coin amounts with a K, M or B suffix, as the lobby's bet buttons show them.
//
// A value of a billion or more is divided by 1e9 and takes "B", of a million or more by 1e6 and takes
// "M", of a thousand or more by 1e3 and takes "K"; smaller and negative values are shown as they
// are. The division is done in double precision (floats are compared with the thresholds in single
// precision first).
//
//   ShortForValue(1500)        "1.5K"      ShortForValue(999999)   "999.999K"
//   ShortForValue(1234567)     "1.234567M" ShortForValue(-5000)    "-5000"
//   ShortForFormatValue(1500000, "{0:N0}")   "2M": the format rounds the quotient itself,
//   ShortForFormatValue(1500, "{0:N0}")      "2K", which is what the bet buttons show.
class ValueShortCut {
public:
    static std::string ShortForValue(std::int32_t value);
    static std::string ShortForValue(std::int64_t value);
    static std::string ShortForValue(float value);

    // The quotient (or the unscaled value) written into a composite format ("{0:N0}"), then the suffix.
    static std::string ShortForFormatValue(std::int32_t value, std::string_view format);
    static std::string ShortForFormatValue(std::int64_t value, std::string_view format);
    static std::string ShortForFormatValue(float value, std::string_view format);
};

} // namespace toolkit::GUIToolkit::Mathf
