#pragma once

#include "classic/rules/slot_result.h"
#include "classic/rules/symbol_grid.h"
#include "frame/mono_singletion.h"

#include <cstdint>

namespace classic {

// Scores the stopped window of the classic machine being played, with the tables `SymbolManager`
// holds. A service on the root node; it keeps nothing between spins. See win_evaluation.h for the
// rules.
class SlotResultHandler : public frame::MonoSingletion<SlotResultHandler> {
public:
    // `isFreeSpin`: the machine is in free spins. `wildScatterTable`: the sticky-wild multipliers over
    // the window, or empty.
    SlotResult resultForArray(const SymbolGrid& strResults, int playedLinesNumber, std::int64_t betPerLine,
                              bool isFreeSpin, const SymbolGrid& wildScatterTable) const;
    // The developer simulation's twin of the above.
    SlotResult resultForTestArray(const SymbolGrid& strResults, int playedLinesNumber,
                                  std::int64_t betPerLine, const SymbolGrid& wildTable,
                                  bool isFreeSpin) const;
};

} // namespace classic
