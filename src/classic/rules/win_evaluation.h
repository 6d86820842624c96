#pragma once

#include "classic/config/symbol_tables.h"
#include "classic/rules/slot_result.h"
#include "classic/rules/symbol_grid.h"

#include <array>
#include <cstdint>

namespace classic {

// Scores stopped windows of a classic machine. Plain functions of the tables and the window, shared by
// the machine and the odds tools, so what the reels show is exactly what is paid.
//
// Lines are scored from reel 0: leading wilds pay the first symbol's row on their own; the first other
// symbol is the target, and the run goes on while each reel shows the target, a wild, or a sticky wild
// (which substitutes for anything and multiplies by its value). The run pays the target's row times the
// product of the multipliers unless the plain leading-wild pay is more. Scatters pay anywhere on the
// total bet (by the first scatter's row) and award free spins by their count.

// The win level 0..4 of a win ratio.
int winLevelFor(float winRatio);

// Scores a window with `playedLinesNumber` lines from the first at `betPerLine` each. `wildScatterTable`
// holds the sticky-wild multipliers over the window (empty for none); `isFreeSpin` picks the free-spin
// award table.
SlotResult resultForArray(const SymbolTables& tables, const SymbolGrid& strResults, int playedLinesNumber,
                          std::int64_t betPerLine, bool isFreeSpin, const SymbolGrid& wildScatterTable);

// Scores payline `order` into the result being built.
void CheckThisLine(const SymbolTables& tables, const std::array<int, reelCount>& payline, int order,
                   const SymbolGrid& strResults, std::int64_t betPerLine, const SymbolGrid& wildTable,
                   SlotResult& result);

// Counts the scatters, awards free spins and adds the scatter pay into the result being built.
void CheckScatterWin(const SymbolTables& tables, const SymbolGrid& strResults, int playedLinesNumber,
                     std::int64_t betPerLine, bool isFreeSpin, const SymbolGrid& scatterTable,
                     SlotResult& result);

// The developer simulation's scoring. It differs from the live one in three points: a sticky wild
// multiplies only in free spins, by its value (plus one over a wild symbol) capped at 3, and merely
// substitutes in the base game; the win ratio is a whole number (0 when nothing is bet), with big and
// huge wins above 6 and 29; and no win level is set.
SlotResult resultForTestArray(const SymbolTables& tables, const SymbolGrid& strResults, int playedLinesNumber,
                              std::int64_t betPerLine, const SymbolGrid& wildTable, bool isFreeSpin);

} // namespace classic
