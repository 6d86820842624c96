#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace classic {

// A text of the classic scene's screens in the player's language, the English one when the key is
// missing.
std::string classicText(std::string_view key, std::string_view english);
// The same with its numbered places filled (`fillPlaces`).
std::string classicText(std::string_view key, std::string_view english,
                        const std::vector<std::string>& values);
// A text with its numbered places filled: the first value for every {0}, the next for {1}, and so on.
std::string fillPlaces(std::string text, const std::vector<std::string>& values);

} // namespace classic
