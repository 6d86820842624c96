#pragma once

#include "reels3/machine_config.h"

#include <vector>

namespace reels3::america_flag {

// AmericaFlag's symbol categories.
inline constexpr const char* CategoryTypeSeven = "seven";
inline constexpr const char* CategoryTypeRedSeven = "red_seven";
inline constexpr const char* CategoryTypeWhiteSeven = "white_seven";
inline constexpr const char* CategoryTypeBlueSeven = "blue_seven";
inline constexpr const char* CategoryTypeRed = "red";
inline constexpr const char* CategoryTypeBlue = "blue";
inline constexpr const char* CategoryTypeWhite = "white";
inline constexpr const char* CategoryTypeGhost = "ghost";

// A seven is a normal symbol of one of the seven categories; sevens light the reels and make the
// third reel anticipate.
bool symbolIsSeven(const std::vector<SymbolEntity>& symbols, int symbolID);

// The most sevens that one payline holds at its rows on the reels given (the first two at the
// anticipation check). The third reel anticipates when this is above 1.
int sevensOnOnePayline(const std::vector<SymbolEntity>& symbols,
                       const std::vector<std::vector<int>>& paylines,
                       const std::vector<std::vector<int>>& reelOutcomes);

} // namespace reels3::america_flag
