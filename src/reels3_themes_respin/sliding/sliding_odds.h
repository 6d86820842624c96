#pragma once

#include "reels3/caculate3x3_payline_win.h"
#include "reels3/machine_odds.h"
#include "reels3_themes_respin/sliding/sliding_rules.h"

#include <cstdint>
#include <functional>

namespace reels3::sliding {

// A machine's slide decision over its symbol table.
using SlideRule = std::function<SlidePlan(const std::vector<SymbolEntity>&, const Window&)>;

// What slides add, as the odds sheet counts them: a window that slides starts the feature, and the
// machine scores the slid window.
FeatureOdds slideOdds(const MachineConfig& config, const SlideRule& rule, bool ghostsAround);

// The line win of a window in total bets, scored as the machine scores it.
class WindowScorer {
public:
    explicit WindowScorer(const MachineConfig& config);
    double pays(const Window& window, std::int64_t totalBet) const;

private:
    Caculate3X3PaylineWin evaluator_;
    std::vector<std::vector<int>> paylines_;
};

} // namespace reels3::sliding
