#pragma once

#include "reels3_themes_bonus/merry_chirsmas/merry_chirsmas_rules.h"

#include "reels3/settle_fsm_manager.h"

#include <vector>

namespace reels3::merry_chirsmas {

// MerryChirsmas's settle: Santa over the centre wilds; the spin's celebration unless its gifts fill
// the collector (the bonus game's board then shows the spin's win with the bonus); then the centre
// gifts fly into the collector, or a collector already full starts the bonus game, and the settle
// goes on when the gifts have landed or the bonus game's celebration has finished.
class MerryChirsmasSettleFSMManager
    : public SceneRoleFactory<MerryChirsmasSettleFSMManager, BoardSettleFSMManager> {
public:
    void CheckResult(const std::vector<std::vector<int>>& outcome) override;
    bool ShouldPlayResultAnimation() override;
    bool DOActionAfterCalculation() override;
    void ActionAfterCalculation(Continuation done) override;
    std::vector<const char*> RoundsLeftBehind() const override { return {bonusGameRound}; }
};

} // namespace reels3::merry_chirsmas
