#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace toolkit {

// Coin amounts as the player reads them. The game shows numbers in one culture everywhere: a comma
// groups thousands and a point marks decimals, whatever the device's C locale says.

// Thousands separators and no decimals: 1234567 reads "1,234,567", -5000 reads "-5,000".
std::string groupedDigits(std::int64_t value);
// Thousands separators and a fixed number of decimals, halves rounded away from zero:
// 1.5 with no decimals reads "2", 1.25 with one reads "1.3".
std::string groupedDigits(double value, int decimals = 0);

// Writes one number into a composite format such as "{0:N0} coins": every "{0}" takes the number in
// its plain form, "{0:Nk}" grouped with k decimals, "{0:Fk}" ungrouped with k decimals. Text outside
// the braces is copied, and "{{" and "}}" stand for single braces.
std::string formatComposite(std::string_view format, std::int64_t value);
std::string formatComposite(std::string_view format, double value);
std::string formatComposite(std::string_view format, float value);

// The plain text forms: integers as digits, doubles with up to 15 significant digits and floats with
// up to 7, with no trailing zeros ("1.234567", "999.999", "0.5").
std::string plainText(std::int64_t value);
std::string plainText(double value);
std::string plainText(float value);

} // namespace toolkit
