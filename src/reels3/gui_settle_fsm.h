#pragma once

#include "reels3/gui_fsm.h"
#include "reels3/gui_slot_result.h"
#include "reels3/settle_fsm_manager.h"

#include <cstdint>
#include <functional>

namespace reels3 {

// The state after the reels stop: it scores the window, has the win credited, lets the theme alter
// the reels, celebrate or run a bonus game, adds the spin's experience, runs the post-spin offers
// and picks where the machine goes next (the spin's origin, or the bonus state when free spins were
// won), which the controller enters 0.5 s later.
//
// Steps that wait (theme hooks, views) are handed continuations made by `continuation`: each runs
// at most once, only for the settle that made it, and never after the machine is gone, so a view or
// a theme that outlives the scene cannot step a freed settle.
class GUISettleFSM : public GUIFSM {
public:
    explicit GUISettleFSM(GUISlotMachine& machine);

    static constexpr float leaveDelay = 0.5f;
    // The celebration board has three titles, for win levels 1 to 3 (the themes show level - 1;
    // level 0 has no board); a bigger win shows as the top one.
    static constexpr int topWinLevel = 3;

    // Coins a theme's bonus game credited itself during this settle; they count for the offers.
    std::int64_t extraIncome = 0;
    engine::Ref<SettleFSMManager> sceneSettleManager;
    // The last settled spin's result; readable after the state is left, until the next settle.
    GUISlotResult result;
    // Whether a spin has been evaluated since the scene started (and in the settle under way).
    bool hasResult() const { return !result.raw_outcome_matrix.empty(); }

    // The settled spin was paid (not a free spin), so it earns experience.
    bool ShouldAddEx() const;
    bool HaveBonus();
    bool ChangeResultBeforeCalculate();

    void EnterFrom(GUIFSM* from) override;
    void NextStep() override;
    bool ContinueThisState() override;
    void Tap() override;
    void LongTap() override;

    // The settle's steps, in order; each is run once per settle through a continuation.
    void ResultProcess();
    void afterResultEvent();
    void updateEx();
    void prepareToLeaveSettle();
    void leaveSettle();

private:
    std::function<void()> continuation(void (GUISettleFSM::*step)());

    unsigned round_ = 0;
};

} // namespace reels3
