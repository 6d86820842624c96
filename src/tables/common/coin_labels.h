#pragma once

#include <cstdint>
#include <string>

namespace tables {

// Chip and chip-button values by whole thousands, millions and billions, rounded down: 1500 reads
// "1k" on a chip and "1K" on a button, 2,500,000 "2M" on both.
std::string chipLabel(std::int64_t value);
std::string buttonLabel(std::int64_t value);

// A coin amount in at most seven significant digits of thousands, millions or billions, the unit
// letter in the table's own case: 1500 reads "1.5k" (or "1.5K"), 250 "250".
enum class UnitCase { lower, upper };
std::string shortAmount(std::int64_t value, UnitCase units);

} // namespace tables
