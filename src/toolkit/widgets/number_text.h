#pragma once

#include <cstdint>
#include <string>

namespace widgets {

// "1,248,500": whole coins with a comma between groups of three, whatever the C locale says. A
// plain stand-in until the game formats numbers per language.
std::string groupThousands(std::int64_t amount);

} // namespace widgets
