#pragma once

#include "classic/config/symbol_tables.h"

#include <string>
#include <string_view>
#include <vector>

namespace classic {

// What the in-machine paytable shows of a symbol: its pay rows and, for the scatter, its free spins.

struct PayRow {
    int count = 0;
    // In bets per line.
    int pay = 0;
};

// The counts from 5 down to 0 that pay, with their pay.
std::vector<PayRow> payRows(const Symbol& symbol);

// The scatter's free-spin line in English; the paytable shows it in the player's language.
inline constexpr std::string_view scatterFreeSpinEnglish =
    "5,4,3 scatter trigger <color=#ffff00>{0},{1},{2}</color> free spins";

// "5,4,3 scatter trigger 20,12,8 free spins", the numbers in yellow, from the base-game awards for 5, 4
// and 3 scatters filled into `text`; empty for a machine without free-spin tables (the pirate machine).
std::string scatterFreeSpinText(const SymbolTables& tables, std::string_view text = scatterFreeSpinEnglish);

// Where the pay row of `count` goes in a symbol's pay area: one column from the top, 5 first, for
// ordinary symbols; two columns for wilds (5 and 4 on the first line, 3 and 2 on the second).
struct PayRowPlace {
    float x = 0;
    float y = 0;
};
PayRowPlace payRowPlace(bool wild, int count, float posX, float originPosY, float lineHeight, float scale);

// The horizontal step between a wild's two columns.
inline constexpr float wildColumnStep = 109.3f;

} // namespace classic
