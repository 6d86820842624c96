#pragma once

#include "reels3_themes_respin/burning_rewind/burning_rewind_rules.h"

#include "reels3/bonus_fsm_manager.h"
#include "reels3/settle_fsm_manager.h"
#include "reels3/slot_machine_line_spin_result_controller.h"

#include <vector>

namespace reels3::burning_rewind {

// BurningRewind's settle: a line win with a plain wild in the centre row raises the wild level and
// sends the machine into the rewind bonus (a rewound win that does it again draws once more, up to
// the fourth level). Wins celebrate on the machine's board.
class BurningRewindSettleFSMManager
    : public SceneRoleFactory<BurningRewindSettleFSMManager, BoardSettleFSMManager> {
public:
    // The wild level of the chain, 0 outside one.
    int wildX = 0;
    // The reels whose centre held a plain wild in the result that raised the level.
    std::vector<int> wildSymbolIdx;

    bool HaveBonusForResult(const GUISlotResult& result) override;
    void HandleHitBonus() override;
    // A window that wins a rewind holds the chain's rewinds to come (`rewindsRound`); one that does
    // not lets them go.
    void HoldFeatureWonBy(const GUISlotResult& drawn) override;
    std::vector<const char*> RoundsLeftBehind() const override { return {rewindsRound}; }
    // The rewind the bonus has just drawn: one that rewinds is marked in the held chain, one that
    // does not ends it.
    static void holdRewindDrawn(bool rewinds);
};

// The rewind bonus: each step draws whether to rewind; a rewind turns the reels backwards and
// plays the same symbols again with the plain wilds shown as the new level's wild. A lost draw, or
// a rewound result that does not go on, ends the bonus and turns the reels forwards again.
class BurningRewindBonusFSMManager : public SceneRoleFactory<BurningRewindBonusFSMManager, BonusFSMManager> {
public:
    static constexpr float enterDelay = 0.5f;
    static constexpr float rewindDelay = 1.5f;
    static constexpr float stopDelay = 1.25f;
    static constexpr float rewindVoiceFade = 2;
    static constexpr float stopVoiceFade = 1.3f;
    static constexpr float jetDelay = 0.5f;

    bool RewindOn = false;
    bool ifCanContinue = false;

    void StartBonus() override;
    void ExitBonus() override;
    void LoadBonusEvent() override;
    bool CanContinue() override;
    void NextStep() override;
    void UnloadEvent();
    void CalculatePossibility();
    void TriggerBonusFSMNextStep();
    void LineSpinReverse();
    void LineSpinNormal();

protected:
    void onStart() override;
    void onDestroy() override;
};

// The spin driver: during a rewind the reels keep their symbols and spin times, and every plain
// wild on them shows as the wild of the chain's level.
class BurningRewindLineResultController
    : public SceneRoleFactory<BurningRewindLineResultController, SlotMachineLineSpinResultController> {
public:
    void DecideNextSpinResult(const std::vector<engine::Ref<SlotLine>>& lines) override;
    void DecideNextSpinDuration(const std::vector<engine::Ref<SlotLine>>& lines) override;
    void TriggerSlotLineToSpin(const std::vector<engine::Ref<SlotLine>>& lines) override;
};

} // namespace reels3::burning_rewind
