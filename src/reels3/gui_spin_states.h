#pragma once

#include "reels3/gui_fsm.h"

namespace reels3 {

// The idle state: a tap starts a paid spin, a long press starts auto spin.
class GUINormalFSM : public GUIFSM {
public:
    explicit GUINormalFSM(GUISlotMachine& machine) : GUIFSM(machine, ProcessState::Normal, "Normal") {}

    // Set by a long press during a spin started from here: entering goes on into auto spin.
    bool prepareToAutoSpin = false;

    void EnterFrom(GUIFSM* from) override;
    void NextStep() override;
    // Enters the next state first and only then raises exit "Normal"; the state buttons rely on
    // that order to tell a refused spin (exit while normal is current again) from a real one.
    void LeaveTo(GUIFSM& destination) override;
    bool ContinueThisState() override { return true; }
    void Tap() override;
    void LongTap() override;
};

// Auto spin: each entry starts the next paid spin at once, until a stop request or too few coins.
class GUIAutoSpinFSM : public GUIFSM {
public:
    explicit GUIAutoSpinFSM(GUISlotMachine& machine) : GUIFSM(machine, ProcessState::AutoSpin, "AutoSpin") {}

    bool ShouldContinue = true;

    void EnterFrom(GUIFSM* from) override;
    void NextStep() override;
    // False with too few coins (the request stays as it was); otherwise `ShouldContinue`, and a
    // stop request is consumed so the next series starts afresh.
    bool ContinueThisState() override;
    void Tap() override;
    void LongTap() override;
};

// The reels roll. A paid spin checks and takes the coins here; a free spin (entered from the
// bonus state) does neither.
class GUISpinFSM : public GUIFSM {
public:
    explicit GUISpinFSM(GUISlotMachine& machine) : GUIFSM(machine, ProcessState::Spin, "Spin") {}

    static constexpr float settleDelay = 0.3f;

    bool didTapDuringSpin = false;
    // Reel stops that end a spin; respin themes lower it while reels are held.
    int TargetSpinLineNumber = 3;

    int SpinProcess() const { return spinProcess_; }
    // Counts a reel stop; at `TargetSpinLineNumber` it starts over and raises the spin's end.
    void SpinProcess(int value);

    void EnterFrom(GUIFSM* from) override;
    void NextStep() override;
    bool ContinueThisState() override;
    // The first tap of a spin asks for a quick stop; later taps do nothing.
    void Tap() override;
    void LongTap() override;
    // The settle starts 0.3 s after the last reel stop.
    void AfterSpin();
    bool isFreeSpin() const { return cameFrom(ProcessState::Bonus); }

private:
    int spinProcess_ = 0;
};

// Would freeze the scene while current; nothing makes it current.
class GUIInterruptFSM : public GUIFSM {
public:
    explicit GUIInterruptFSM(GUISlotMachine& machine)
        : GUIFSM(machine, ProcessState::Interrupt, "Interrupt") {}

    void EnterFrom(GUIFSM* from) override;
    void NextStep() override {}
    void LeaveTo(GUIFSM& destination) override;
    bool ContinueThisState() override { return true; }
    void Tap() override {}
    void LongTap() override {}
};

} // namespace reels3
