/*
 * Drives a run of rounds by events rather than a loop: each reel stop advances one counter, each
 * finished round advances the other, and the round counter either raises the event that spins
 * again or finishes the run. Auto spin and free spins share this path and differ by
 * playerToggleAutoSpinOn, which must be set before StartBonus. The static autoSpinPlusBonus
 * carries an interruption from the auto spin's behaviour to the free spins' one. FinishBonus
 * restores the round count and drops the subscriptions, so the same object can be started again.
 */
#include "classic/bonus/spin_behaviour.h"

#include "classic/bonus/bonus_handler.h"
#include "classic/bonus/bonus_manager.h"
#include "classic/machine/game_handler.h"
#include "classic/machine/slot_machine.h"
#include "classic/spin/spin_manager.h"
#include "classic/state/slot_state.h"
#include "engine/scene/world.h"
#include "frame/player_data.h"
#include "progression/tasks/task_center.h"

namespace classic {

namespace {

SlotState::gameState currentState() {
    auto state = SlotState::getInstance();
    return state ? state->State() : SlotState::Normal;
}

void setState(SlotState::gameState value) {
    if (auto state = SlotState::getInstance()) state->State(value);
}

int playerLevel() {
    auto profile = frame::PlayerData::Instance();
    return profile ? profile->Level() : 0;
}

bool bonusIsSpinType() {
    auto handler = GameHandler::Instance();
    auto bonus = handler ? handler->bonusHandler() : engine::Ref<BonusHandler>();
    return bonus && bonus->isBonusTypeSpin;
}

} // namespace

SpinBehaviour::SpinBehaviour(int repeatTimes, bool wildMode)
    : OriginalRepeatTimes(repeatTimes), IsWild(wildMode), rt(repeatTimes) {}

// Looked up by node name on first use and kept until ReleaseBonus; a failed lookup is tried again
// at the next call.
engine::Ref<slotMachine> SpinBehaviour::Slot() {
    if (!slot_)
        if (auto node = engine::World::current().find("slotMachine")) slot_ = node->get<slotMachine>();
    return slot_;
}

engine::Ref<GameHandler> SpinBehaviour::Handler() {
    if (!handler_)
        if (auto node = engine::World::current().find("Player")) handler_ = node->get<GameHandler>();
    return handler_;
}

void SpinBehaviour::RepeatTimes(int value) {
    // The cached slot_ is read below, not Slot(), so a count set before the first lookup is only
    // stored; for free spins StartBonus then publishes it.
    rt = value;
    // Only free spins have a counter to show.
    if (!slot_ || playerToggleAutoSpinOn) return;
    slot_->targetFreeSpinCnt = value;
    slot_->updateLeftSpinText();
}

void SpinBehaviour::SpinProcess(int value) {
    spinProcess = value;
    if (spinProcess == slotMachine::targetSpinLineNumber) {
        // Reset before raising, so the next round counts from 0 whatever the listeners do.
        spinProcess = 0;
        OnSpinStop.raise();
    }
}

void SpinBehaviour::RepeatProcess(int value) {
    auto self = shared_from_this();
    repeatProcess = value;
    auto slot = Slot();
    const bool freeSpins = currentState() == SlotState::Bonus;
    if (repeatProcess >= rt) {
        if (freeSpins && slot) {
            slot->freeSpinProcess = rt;
            slot->updateLeftSpinText();
        }
        FinishBonus();
        return;
    }
    // With rt 10, the end of round 1 gives 10 - 1 - 1 = 8 spins left and process 2; the end of
    // round 9 gives 0 left and process 10, and the end of round 10 finishes above.
    if (freeSpins && slot) {
        slot->LeftSpinCounts(rt - repeatProcess - 1);
        slot->freeSpinProcess = repeatProcess + 1;
        slot->updateLeftSpinText();
    }
    if (slot && slot->BonusDuringAutoSpin()) {
        // The round just ended won a bonus during auto spin: auto spin gives way to it and, for free
        // spins, comes back afterwards.
        if (bonusIsSpinType()) {
            levelBeforeBonusEnd = playerLevel();
            autoSpinPlusBonus = 1;
        }
        FinishBonus();
        return;
    }
    OnSlotRoundEnd.raise();
}

void SpinBehaviour::StartBonus() {
    auto self = shared_from_this();
    repeatProcess = 0;
    spinProcess = 0;
    auto slot = Slot();
    auto handler = Handler();
    // running_ is not set on this path, so after a failed first start FinishBonus and
    // PrepareToStop do nothing.
    if (!slot || !handler) return;
    if (IsWild) wildSubscription_ = slot->OnWildCheckDone.add([this] { SetAllWild(); });
    if (playerToggleAutoSpinOn) {
        setState(SlotState::AutoSpin);
    } else {
        setState(SlotState::Bonus);
        slot->targetFreeSpinCnt = rt;
        slot->freeSpinProcess = spinProcess + 1;
        slot->LeftSpinCounts(rt - 1);
        slot->showLeftSpinCount();
        slot->updateLeftSpinText();
        if (auto tasks = progression::TaskCenter::getInstance()) tasks->ToggleTask("freeSpin", rt);
    }
    handler->isAutoSpinOn = true;
    running_ = true;

    // The handlers below hold weak references, so the events do not keep this behaviour alive and
    // a call after its end is ignored.
    std::weak_ptr<BonusActionBehaviour> weak = weak_from_this();
    OnSlotRoundEnd.clear();
    OnSlotRoundEnd.add([weak] {
        if (auto me = weak.lock()) static_cast<SpinBehaviour&>(*me).DoSpin();
    });
    OnSpinStop.clear();
    OnSpinStop.add([weak] {
        auto me = weak.lock();
        if (!me) return;
        if (auto machine = static_cast<SpinBehaviour&>(*me).Slot()) machine->AnimationPanels();
    });
    // The machine's events can have other listeners, so the ids are kept to remove just these
    // later; the behaviour's own events are simply cleared.
    stopSubscription_ = slot->OnSlotStopSpin.add([weak] {
        if (auto me = weak.lock()) static_cast<SpinBehaviour&>(*me).spinprocessAdd();
    });
    finishSubscription_ = slot->OnSlotFinishEnd.add([weak] {
        if (auto me = weak.lock()) static_cast<SpinBehaviour&>(*me).repeatprocessAdd();
    });
    DoSpin();
}

void SpinBehaviour::unsubscribe() {
    OnSlotRoundEnd.clear();
    OnSpinStop.clear();
    if (slot_) {
        if (stopSubscription_) slot_->OnSlotStopSpin.remove(*stopSubscription_);
        if (finishSubscription_) slot_->OnSlotFinishEnd.remove(*finishSubscription_);
        if (wildSubscription_) slot_->OnWildCheckDone.remove(*wildSubscription_);
    }
    stopSubscription_.reset();
    finishSubscription_.reset();
    wildSubscription_.reset();
}

void SpinBehaviour::FinishBonus() {
    auto self = shared_from_this();
    // A behaviour finishes once per start: a stop request after the last round changes nothing.
    if (!running_) return;
    running_ = false;
    repeatProcess = 0;
    auto slot = Slot();
    if (auto handler = Handler()) handler->isAutoSpinOn = false;
    // Read before the flag is cleared, as bonusWon below depends on it.
    const bool autoSpin = playerToggleAutoSpinOn;
    if (autoSpin) {
        playerToggleAutoSpinOn = false;
    } else {
        if (auto state = SlotState::getInstance()) state->ClearNormalEnterEvent();
        if (slot) slot->HideBonusRecord();
    }
    // RepeatTimes may have changed the count during the run; a reused behaviour must start from
    // its original one.
    rt = OriginalRepeatTimes;
    unsubscribe();

    // A bonus won during auto spin is entered however the auto spin ended: by its own round end,
    // after its last round, or by a stop request that came after the winning round was settled.
    const bool bonusWon = autoSpin && slot && slot->BonusDuringAutoSpin();
    if (bonusWon) {
        playerStopAutoSpin = false;
        setState(SlotState::prepareToBonus);
    } else if (playerStopAutoSpin) {
        playerStopAutoSpin = false;
        setState(SlotState::StopAutoSpin);
    } else {
        setState(SlotState::Normal);
    }
    if (bonusWon && bonusIsSpinType()) slot->BonusDuringAutoSpin(false);
    FinishBonusEvent();

    // An interrupted auto spin passes here twice: its own finish turns 1 into 2, then the free
    // spins' finish turns 2 into 0 and allows the resume if the level is the same, for example 12
    // before and 12 after, but not 13.
    switch (autoSpinPlusBonus) {
    case 1:
        autoSpinPlusBonus = 2;
        break;
    case 2:
        autoSpinPlusBonus = 0;
        BonusManager::FreeSpinMultipilier = 1;
        restoreAutoSpin = playerLevel() == levelBeforeBonusEnd;
        levelBeforeBonusEnd = 0;
        break;
    default:
        BonusManager::FreeSpinMultipilier = 1;
        break;
    }
    // Done last, so the state is set and the old subscriptions are gone before the next bonus is
    // entered.
    if (bonusWon)
        if (auto handler = Handler()) handler->IntoBonus(0.5f);
}

void SpinBehaviour::ReleaseBonus() {
    auto self = shared_from_this();
    unsubscribe();
    SpinEvent.clear();
    running_ = false;
    autoSpinPlusBonus = 0;
    slot_ = {};
    handler_ = {};
}

void SpinBehaviour::PrepareToStop(bool sync) {
    auto self = shared_from_this();
    if (!running_) return;
    // Set before RepeatProcess(rt), which goes straight to FinishBonus, where the flag selects
    // StopAutoSpin unless a bonus was won.
    playerStopAutoSpin = true;
    if (sync)
        if (auto handler = Handler()) handler->SpinProcess(spinProcess);
    RepeatProcess(rt);
}

void SpinBehaviour::RestoreAutoSpin() {
    auto handler = Handler();
    if (auto spin = handler ? handler->SpinHandler() : engine::Ref<SpinManager>()) spin->LongPressOnNormal();
}

void SpinBehaviour::DoSpin() {
    if (auto slot = Slot()) slot->spinPanels();
}

void SpinBehaviour::SetAllWild() {
    auto slot = Slot();
    // With rt 10 this acts while repeatProcess is 0 to 8 and leaves the tenth round, at 9, alone.
    if (!slot || repeatProcess >= rt - 1) return;
    for (std::size_t i = 0; i < slot->Lines.size() && i < slot->wildInfo.size(); ++i)
        if (slot->wildInfo[i] != 0) slot->Lines[i]->TileAllWild();
}

} // namespace classic
