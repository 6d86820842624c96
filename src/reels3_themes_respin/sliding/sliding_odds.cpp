#include "reels3_themes_respin/sliding/sliding_odds.h"

#include "reels3/gui_slot_result_handler.h"

#include <memory>

namespace reels3::sliding {

WindowScorer::WindowScorer(const MachineConfig& config) : paylines_(config.paylines) {
    evaluator_.InitFrom(config);
}

double WindowScorer::pays(const Window& window, std::int64_t totalBet) const {
    const auto result = evaluateWindow(evaluator_, paylines_, window, totalBet, {});
    return totalBet > 0 ? static_cast<double>(result.rewardMoney) / static_cast<double>(totalBet) : 0.0;
}

FeatureOdds slideOdds(const MachineConfig& config, std::int64_t totalBet, SlideRule rule, bool ghostsAround) {
    auto scorer = std::make_shared<const WindowScorer>(config);
    FeatureOdds odds;
    odds.triggers = [symbols = config.symbols, rule](const Window& window) {
        return anySlide(rule(symbols, window));
    };
    odds.meanWin = [symbols = config.symbols, rule, scorer, totalBet, ghostsAround,
                    ghost = config.ghostIdx](const Window& window) {
        const Window slid = applySlides(window, rule(symbols, window), ghostsAround, ghost);
        return scorer->pays(slid, totalBet) - scorer->pays(window, totalBet);
    };
    return odds;
}

} // namespace reels3::sliding
