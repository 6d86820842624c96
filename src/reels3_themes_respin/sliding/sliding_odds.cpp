/*
 * Wraps a slide rule as callbacks for the odds sheet, and scores single windows in units of the
 * total bet.
 */
#include "reels3_themes_respin/sliding/sliding_odds.h"

#include "reels3/gui_slot_result_handler.h"

namespace reels3::sliding {

WindowScorer::WindowScorer(const MachineConfig& config) : paylines_(config.paylines) {
    evaluator_.InitFrom(config);
}

double WindowScorer::pays(const Window& window, std::int64_t totalBet) const {
    const auto result = evaluateWindow(evaluator_, paylines_, window, totalBet, {});
    // A reward of 5000 on a bet of 1000 gives 5.0; a bet of zero gives 0 instead of a division by
    // zero.
    return totalBet > 0 ? static_cast<double>(result.rewardMoney) / static_cast<double>(totalBet) : 0.0;
}

FeatureOdds slideOdds(const MachineConfig& config, const SlideRule& rule, bool ghostsAround) {
    FeatureOdds odds;
    // The callbacks own copies of the symbols and the rule, so they stay usable after `config` is
    // gone.
    odds.triggers = [symbols = config.symbols, rule](const Window& window) {
        return anySlide(rule(symbols, window));
    };
    odds.scoredWindow = [symbols = config.symbols, rule, ghostsAround,
                         ghost = config.ghostIdx](const Window& window) {
        return applySlides(window, rule(symbols, window), ghostsAround, ghost);
    };
    return odds;
}

} // namespace reels3::sliding
