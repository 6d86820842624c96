/*
 * Turns presses on one button into spins, reel stops, shortened win displays and auto spin,
 * choosing by the state held in `SlotState`. `TouchDown` starts a hold timer; a release that beats
 * it acts as a tap, while a timer that runs out acts by itself and sets `TouchStateChange`, so
 * outside free spins the release then does nothing. Both ways of starting play check `betCovered`
 * first. The looks come back the other way, through the state callbacks added in `onStart`. The
 * static tap flags limit how often a tap acts until they are cleared.
 */
#include "classic/spin/spin_manager.h"

#include "classic/bets/bet_controller.h"
#include "classic/machine/game_handler.h"
#include "classic/machine/slot_machine.h"
#include "classic/scene/slot_result_animation_controller.h"
#include "classic/state/slot_state.h"
#include "commerce/analytics/flurry_manager.h"
#include "frame/player_data.h"
#include "frame/sound/sound_manager.h"

namespace classic {

namespace {

// With no state holder the machine counts as idle, so a tap still goes down the `Normal` path.
SlotState::gameState currentState() {
    auto state = SlotState::getInstance();
    return state ? state->State() : SlotState::Normal;
}

// Positions inside a look's sprite list. `SetAppearenceForArray` only stores lists of two or more,
// so both exist in any look it has set.
constexpr std::size_t releasedLook = 0;
constexpr int autoSpinRounds = 1024;
constexpr std::size_t pressedLook = 1;

} // namespace

void SpinManager::onStart() {
    if (spinButton) spinButton->setInteractable(true);
    SetAppearenceForArray(normalSprites, normalCaption);
    if (auto state = SlotState::getInstance()) {
        engine::Ref<SpinManager> self(this);
        // These run inside `SlotState::State` after the new value is stored, so a callback that
        // reads the state sees the one just entered.
        state->StateEnterSpin.add(self, &SpinManager::ChangeButtonStyleForSpin);
        state->StateEnterNormalEvent.add(self, &SpinManager::ChangeButtonStyleForNormal);
        state->StateEnterAutoSpin.add(self, &SpinManager::ChangeButtonStyleForAuto);
    }
}

void SpinManager::TouchDown() {
    if (spinButton && !spinButton->interactable()) return;
    showLook(pressedLook);
    if (auto sounds = frame::SoundManager::Instance())
        sounds->PlayMarivosSound(frame::SoundManager::Spin_Click);
    // Two presses can arrive with no release between them; the older timer must go, or both would
    // fire.
    if (holdTimer_) stopRoutine(*holdTimer_);
    holdTimer_.reset();
    TouchStateChange = false;
    // Free spins have no hold.
    if (currentState() != SlotState::Bonus) holdTimer_ = run(holdTimer());
}

engine::Routine SpinManager::holdTimer() {
    co_await engine::wait(holdSeconds);
    // Forgotten before anything else: the wait is over, and a later press or release must not try
    // to stop this routine.
    holdTimer_.reset();
    TouchStateChange = true;
    switch (currentState()) {
    case SlotState::Normal:
        ChangeButtonStyleForPrepareAuto();
        // Pressed at 0 s, the button is armed at 0.5 s and auto spin starts at 1.0 s if the state
        // is still `Normal`. A release at 0.7 s leaves through the `TouchStateChange` check and
        // cancels nothing.
        invoke("LongPressOnNormal", autoStartSeconds, &SpinManager::LongPressOnNormal);
        // The style change has just put up the released sprite, so the pressed one is shown again
        // over it.
        showLook(pressedLook);
        break;
    case SlotState::AutoSpin:
        TapOnAutoSpin();
        // Entering `StopAutoSpin` raises no enter callback, so the look has to be switched by
        // hand.
        ChangeButtonStyleForSpin();
        showLook(pressedLook);
        break;
    default:
        break;
    }
}

void SpinManager::TouchUp() {
    // Tested ahead of `TouchStateChange`, so a hold that began before the free spins cannot
    // swallow this tap.
    if (currentState() == SlotState::Bonus) {
        TapOnSpin();
        showLook(releasedLook);
        return;
    }
    if (TouchStateChange) return;
    if (holdTimer_) stopRoutine(*holdTimer_);
    holdTimer_.reset();
    switch (currentState()) {
    case SlotState::Normal:
        spinSlots();
        break;
    case SlotState::Spinning:
    case SlotState::AfterSpin:
    case SlotState::Settle:
    case SlotState::AutoSpin:
        TapOnSpin();
        break;
    // While auto spin is winding down or a bonus is about to start, a release has no action.
    default:
        return;
    }
    showLook(releasedLook);
}

// A balance equal to the bet is enough: with a bet of 500, 500 coins pass and 499 do not. A
// missing profile, a missing bet controller or a bet of 0 also counts as not covered.
bool SpinManager::betCovered() const {
    auto profile = frame::PlayerData::Instance();
    auto bets = gameHandler ? gameHandler->BetHandler() : engine::Ref<BetController>();
    if (!profile || !bets) return false;
    const auto bet = bets->betMoney();
    return bet != 0 && profile->Money() >= bet;
}

void SpinManager::outOfMoney() {
    commerce::FlurryManager::FlurryLog("[Game]SlotMoneyNotEnough_1.0");
    if (OutOfMoneyPanel) {
        OutOfMoneyPanel->setAsLastSibling();
        OutOfMoneyPanel->setActive(true);
    }
}

void SpinManager::spinSlots() {
    // `TapOnNormal` gets here without the state switch in `TouchUp`, so the state is checked again
    // before a bet is placed.
    if (currentState() != SlotState::Normal) return;
    auto slot = gameHandler ? gameHandler->SlotMachine() : engine::Ref<slotMachine>();
    if (slot && betCovered()) {
        slot->spinPanels();
        commerce::FlurryManager::FlurryLog("[PlayerData]SpinSlotManual");
    } else {
        outOfMoney();
    }
}

void SpinManager::TapOnSpin() {
    auto slot = gameHandler ? gameHandler->SlotMachine() : engine::Ref<slotMachine>();
    if (!slot) return;
    // `JinRuJieSuan` decides what a tap means. While it is set, the tap shortens the win display
    // and uses up `tapOnAfterSpin`; otherwise it goes to the reels and uses up `tapOnSpin`. The
    // flags are separate, so a tap that stopped the reels does not use up the later one.
    if (slot->JinRuJieSuan) {
        if (tapOnAfterSpin) return;
        tapOnAfterSpin = true;
        if (!slot->didEnterAnimation) {
            slot->skipAnimation = true;
        } else if (slot->didStartResultAnimation) {
            if (auto popup = SlotResultAnimationController::Instance()) popup->QuickStopAnimation();
        }
        return;
    }
    // Without this a second quick tap would call `toggleSpin` again in the same round.
    if (tapOnSpin) return;
    tapOnSpin = true;
    slot->toggleSpin();
    ChangeButtonStyleForDisable();
}

void SpinManager::TapOnAutoSpin() {
    // Written before the handler is called, so whatever runs from there already reads
    // `StopAutoSpin`.
    if (auto state = SlotState::getInstance()) state->State(SlotState::StopAutoSpin);
    commerce::FlurryManager::FlurryLog("[PlayerData]TurnOffAutoSpin");
    StopAutoSpin(true);
}

void SpinManager::StopAutoSpin(bool sync) {
    if (gameHandler) gameHandler->StopAutoSpin(sync);
    if (auto slot = gameHandler ? gameHandler->SlotMachine() : engine::Ref<slotMachine>())
        slot->buttonNormal();
}

void SpinManager::LongPressOnNormal() {
    if (currentState() != SlotState::Normal) return;
    startAutoSpin();
}

void SpinManager::ToggleLongPressFromOutside() {
    startAutoSpin();
}

void SpinManager::startAutoSpin() {
    // Stays set from `LongPressOnSpinning` until the queued start runs at the next `Normal`; a
    // request in between would start auto spin twice.
    if (isActivateAuto) return;
    if (!betCovered() || !gameHandler) {
        outOfMoney();
        return;
    }
    isActivateAuto = true;
    setRepeatTime(autoSpinRounds);
    commerce::FlurryManager::FlurryLog("[PlayerData]TurnOnAutoSpin");
}

void SpinManager::setRepeatTime(int times) {
    // Dropped before the handler call, so a new request made during that call is not refused as a
    // duplicate.
    isActivateAuto = false;
    if (gameHandler) gameHandler->ToggleAutoSpinForTime(times);
}

void SpinManager::LongPressOnSpinning() {
    const auto state = currentState();
    const bool roundRuns = state == SlotState::StopAutoSpin || state == SlotState::Spinning ||
                           state == SlotState::AfterSpin || state == SlotState::Settle;
    if (!roundRuns || isActivateAuto) return;
    // The balance is checked when auto spin is queued; `SetDelayRepeat` does not check it again
    // when the round ends.
    if (!betCovered()) {
        outOfMoney();
        return;
    }
    isActivateAuto = true;
    if (auto slotState = SlotState::getInstance()) {
        // Clearing first keeps repeated requests from stacking up, but also drops one-shots queued
        // by others. The event is raised after `StateEnterNormalEvent`, so the normal look is set
        // before auto spin begins.
        slotState->OnStateEnterNormal.clear();
        slotState->OnStateEnterNormal.add(engine::Ref<SpinManager>(this), &SpinManager::SetDelayRepeat);
    }
    commerce::FlurryManager::FlurryLog("[PlayerData]TurnOnAutoSpin");
}

void SpinManager::SetDelayRepeat() {
    setRepeatTime(autoSpinRounds);
}

void SpinManager::DelayToggleLongPressFromOutside() {
    invoke("LongPressOnNormal", autoStartSeconds, &SpinManager::LongPressOnNormal);
}

void SpinManager::disableForAWhile() {
    run(disabledForAWhile());
}

engine::Routine SpinManager::disabledForAWhile() {
    ChangeButtonStyleForDisable();
    // Only the enabled state changes; sprites and caption keep the look they had. The button comes
    // back after 1.5 s whatever the state is by then.
    co_await engine::wait(1.5f);
    ChangeButtonSyleForEnable();
}

void SpinManager::resetTimeScale() {
    world().setTimeScale(1);
    tapOnSpin = false;
}

void SpinManager::SetAppearenceForArray(const std::vector<engine::SpritePtr>& sprites,
                                        const std::string& caption) {
    if (spinBtnText) spinBtnText->setText(caption);
    // The caption is already changed at this point. A list with fewer than two sprites therefore
    // gives the new text over the previous pictures, and `selectSprites` keeps the last full pair
    // for `showLook`.
    if (sprites.size() < 2) return;
    selectSprites = sprites;
    if (spinBtnImg) spinBtnImg->sprite = sprites[releasedLook];
    if (spinButton) {
        spinButton->setNormalSprite(sprites[releasedLook]);
        spinButton->look.pressedSprite = sprites[pressedLook];
    }
}

void SpinManager::showLook(std::size_t element) {
    if (spinBtnImg && element < selectSprites.size()) spinBtnImg->sprite = selectSprites[element];
}

// The four look changes all start here, so each of them also lifts the disabling that `TapOnSpin`
// left behind.
void SpinManager::ChangeButtonSyleForEnable() {
    if (spinButton) spinButton->setInteractable(true);
    if (auto slot = gameHandler ? gameHandler->SlotMachine() : engine::Ref<slotMachine>())
        slot->SpinButtonNormal();
}

void SpinManager::ChangeButtonStyleForDisable() {
    if (spinButton) spinButton->setInteractable(false);
    if (auto slot = gameHandler ? gameHandler->SlotMachine() : engine::Ref<slotMachine>())
        slot->spinButtonGray();
}

void SpinManager::ChangeButtonStyleForNormal() {
    ChangeButtonSyleForEnable();
    SetAppearenceForArray(normalSprites, normalCaption);
}

void SpinManager::ChangeButtonStyleForPrepareAuto() {
    ChangeButtonSyleForEnable();
    SetAppearenceForArray(PrepareAutoSprites, prepareAutoCaption);
}

void SpinManager::ChangeButtonStyleForAuto() {
    ChangeButtonSyleForEnable();
    SetAppearenceForArray(AutoSprites, autoCaption);
}

void SpinManager::ChangeButtonStyleForSpin() {
    ChangeButtonSyleForEnable();
    SetAppearenceForArray(spinSprites, spinCaption);
}

} // namespace classic
