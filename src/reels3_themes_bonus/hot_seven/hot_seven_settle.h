#pragma once

#include "reels3_themes_bonus/hot_seven/hot_seven_rules.h"

#include "reels3/settle_fsm_manager.h"

#include <vector>

namespace reels3::hot_seven {

// HotSeven's settle: three or more scatters in the window skip the spin's own celebration (its line
// win is still credited) and run the lucky wheel, whose payment and celebration finish before the
// settle goes on.
class HotSevenSettleFSMManager : public SceneRoleFactory<HotSevenSettleFSMManager, BoardSettleFSMManager> {
public:
    // Scatters in the window being settled.
    int LUCKY_WHEEL_CNT = 0;

    void CheckResult(const std::vector<std::vector<int>>& outcome) override;
    bool ShouldPlayResultAnimation() override;
    bool DOActionAfterCalculation() override;
    void ActionAfterCalculation(Continuation done) override;
    // A window of three scatters holds the lucky wheel.
    void HoldFeatureWonBy(const GUISlotResult& drawn) override;
    std::vector<const char*> RoundsLeftBehind() const override { return {luckyWheelRound}; }
};

} // namespace reels3::hot_seven
