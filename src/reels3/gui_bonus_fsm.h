#pragma once

#include "reels3/bonus_fsm_manager.h"
#include "reels3/gui_fsm.h"

#include "engine/core/event.h"

namespace reels3 {

// A series of free spins (or a theme's respins). It counts the spins granted (`Target`) and started
// (`Process`), starts each one and, when none is left, raises the hub's `NoMoreBonusOrFreeSpin`;
// the controller then returns to the state the series began from. Always entered from the settle
// state.
//
// A series: fresh entry (`Process` 0), after the manager's delay `Process` 1 and the first bonus
// spin, ... , and `Process` = `Target` + 1 ends it. A bonus spin that wins more adds to `Target`.
class GUIBonusFSM : public GUIFSM {
public:
    explicit GUIBonusFSM(GUISlotMachine& machine);

    // Invoked with every new value, including the target once more at a fresh series' start, so
    // a theme display made with the series shows it from the first free spin.
    engine::Event<int> BonusTargetTimesSetAction;
    engine::Event<int> BonusProcessUpdateAction;
    engine::Ref<BonusFSMManager> sceneBonusManager;

    int Target() const { return target_; }
    void Target(int value);
    int Process() const { return process_; }
    void Process(int value);

    // The delayed start of a series' first spin (the controller's "changeStatueToBonus").
    void StartBonus();

    void EnterFrom(GUIFSM* from) override;
    // The next bonus spin, or the series' end.
    void NextStep() override;
    bool ContinueThisState() override;
    void Tap() override;
    void LongTap() override;

private:
    void managerNextStep();
    void PlayEnterBonusAnimation();

    int target_ = 0;
    int process_ = 0;
};

} // namespace reels3
