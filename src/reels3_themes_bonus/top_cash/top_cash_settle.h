#pragma once

#include "reels3_themes_bonus/top_cash/top_cash_rules.h"

#include "reels3/settle_fsm_manager.h"

#include <vector>

namespace reels3::top_cash {

// TopCash's settle: the bonus symbol in the centre of the third reel skips the spin's celebration
// (its line win is still credited) and runs the amazing cash bonus, which pays and celebrates its
// taken offer before the settle goes on.
class TopCashSettleFSMManager : public SceneRoleFactory<TopCashSettleFSMManager, BoardSettleFSMManager> {
public:
    bool didHitBonusAtPayline = false;

    void CheckResult(const std::vector<std::vector<int>>& outcome) override;
    bool ShouldPlayResultAnimation() override { return !didHitBonusAtPayline; }
    bool DOActionAfterCalculation() override { return didHitBonusAtPayline; }
    void ActionAfterCalculation(Continuation done) override;
    // A window that starts the cash bonus holds it.
    void HoldFeatureWonBy(const GUISlotResult& drawn) override;
    std::vector<const char*> RoundsLeftBehind() const override { return {cashBonusRound}; }
};

} // namespace reels3::top_cash
