#pragma once

#include "reels3_themes_respin/fire_cannon/fire_cannon_rules.h"

#include "reels3/settle_fsm_manager.h"

namespace reels3::fire_cannon {

// FireCannon's settle: a spin that already pays on the line, with a cannon in the centre of the
// middle reel and no centre showing id 18, fires the cannon before the window is scored, so the
// upgraded window is what pays. Wins celebrate on the machine's board.
class FireCannonSettelFSMManager
    : public SceneRoleFactory<FireCannonSettelFSMManager, BoardSettleFSMManager> {
public:
    bool ShouldContinueThisState() override;
    bool ChangeResultBeforeCalculate() override;
    void BeforeCalcualteWithAction(Continuation done) override;
    // A window that fires the cannon holds its upgrades (`upgradeRound`) until the upgraded window
    // is scored.
    void HoldFeatureWonBy(const GUISlotResult& drawn) override;
    std::vector<const char*> RoundsLeftBehind() const override { return {upgradeRound}; }
    // A lucky shell has upgraded a centre cell: the spin owes the window as it is now, and one fire
    // less is held.
    static void holdUpgradeLanded();

private:
    // The line win of the window as the reels stopped.
    std::int64_t unchangedWin_ = 0;
};

} // namespace reels3::fire_cannon
