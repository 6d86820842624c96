/*
 * Times presses on the spin button, passes them to the machine as Tap or LongTap, and restyles the
 * button from the events of the game hub. The two directions are separate: a press never changes
 * the look directly, it goes to the machine, and the look follows when the hub raises an event. A
 * press ends either in the frame counter of onUpdate or in the release, and `holding_` with
 * `didTriggerLongTap` makes sure only one of them acts.
 */
#include "reels3/gui_spin_btn_controller.h"

#include "reels3/game_event_handler.h"
#include "reels3/gui_slot_machine.h"

#include "frame/language_service.h"
#include "frame/sound/sound_manager.h"
#include "platform/services_bundle.h"

#include <cstdlib>

namespace reels3 {
namespace {
// The division by 10,000 turns clock ticks of 100 ns into milliseconds.
std::int64_t nowMilliseconds() {
    return platform::services().clock->now().ticks() / 10'000;
}

std::string localised(const std::string& key, const std::string& fallback) {
    return frame::Language::LanguageService::Instance().GetStringByKey(key, fallback);
}
} // namespace

void GUISpinBtnController::onStart() {
    // Each field holds the lookup key until this point and the text to show afterwards, so this
    // must run once and before a title is set.
    BtnStr_HoldForAuto = localised(BtnStr_HoldForAuto, "HOLD FOR AUTO");
    BtnStr_HoldToCancel = localised(BtnStr_HoldToCancel, "HOLD TO CANCEL");
    BtnStr_Spin = localised(BtnStr_Spin, "SPIN");
    BtnStr_Stop = localised(BtnStr_Stop, "STOP");
    if (SPIN_TITLE) SPIN_TITLE->setText(BtnStr_Spin);
    if (SUB_SPIN_TITLE) SUB_SPIN_TITLE->setText(BtnStr_HoldForAuto);
    if (auto hub = GameEventHandler::Instance()) {
        hub->onEnterState.add(this, &GUISpinBtnController::enterState);
        hub->onSpinBtnTapAtSpin.add(this, &GUISpinBtnController::tapAtSpin);
        hub->onSpinBtnLongPressAtSpin.add(this, &GUISpinBtnController::longPressAtSpin);
        hub->onEnteringAutoSpin.add(this, &GUISpinBtnController::enteringAutoSpin);
        hub->onCancelingAutoSpin.add(this, &GUISpinBtnController::cancelingAutoSpin);
    }
}

void GUISpinBtnController::onDestroy() {
    if (auto hub = GameEventHandler::Instance()) {
        hub->onEnterState.remove(this, &GUISpinBtnController::enterState);
        hub->onSpinBtnTapAtSpin.remove(this, &GUISpinBtnController::tapAtSpin);
        hub->onSpinBtnLongPressAtSpin.remove(this, &GUISpinBtnController::longPressAtSpin);
        hub->onEnteringAutoSpin.remove(this, &GUISpinBtnController::enteringAutoSpin);
        hub->onCancelingAutoSpin.remove(this, &GUISpinBtnController::cancelingAutoSpin);
    }
}

// A press on a locked button leaves `holding_` false, so its release is ignored as well.
void GUISpinBtnController::onPointerDown(const engine::PointerEvent&) {
    if (SPIN_BUTTON && !SPIN_BUTTON->acceptsInput()) return;
    TouchDown();
}

void GUISpinBtnController::onPointerUp(const engine::PointerEvent&) {
    // When onUpdate has already fired the long press, `holding_` is false and the release does
    // nothing.
    if (holding_) TouchUp();
}

void GUISpinBtnController::TouchDown() {
    didTriggerLongTap = false;
    touchdownTime_ = nowMilliseconds();
    holding_ = true;
    heldFrames_ = 0;
}

void GUISpinBtnController::onUpdate() {
    if (!holding_) return;
    // Counts updates, not time: the 30th update of a hold fires, while the finger is still down.
    if (++heldFrames_ < longPressFrames) return;
    holding_ = false;
    didTriggerLongTap = true;
    TriggerLongPress();
}

// Reached only for presses that the frame counter has not yet turned into a long press. At a low
// frame rate the clock decides: 20 frames at 30 per second last about 667 ms, which is a long
// press although 30 frames were not reached.
void GUISpinBtnController::TouchUp() {
    if (didTriggerLongTap) return;
    holding_ = false;
    touchupTime_ = nowMilliseconds();
    if (isLongPress())
        TriggerLongPress();
    else
        TriggerTap();
}

bool GUISpinBtnController::isLongPress() const {
    // Exactly 500 ms is still a tap. The absolute value keeps the length positive if the clock was
    // set back during the press.
    return std::llabs(touchupTime_ - touchdownTime_) > longPressMilliseconds;
}

// What a tap means is up to the machine's current state; during a spin its answer comes back here
// through tapAtSpin.
void GUISpinBtnController::TriggerTap() {
    if (auto sounds = frame::SoundManager::Instance()) sounds->PlayAudioEffect("spin_click");
    if (auto machine = GUISlotMachine::Instance()) machine->Tap();
}

void GUISpinBtnController::TriggerLongPress() {
    if (auto sounds = frame::SoundManager::Instance()) sounds->PlayAudioEffect("autospin_click");
    if (auto machine = GUISlotMachine::Instance()) machine->LongTap();
}

// Applies one complete look. A null `sub` hides the subtitle, and an empty sprite keeps the
// current image. Both titles return to `enableColor`, which undoes the dimming of tapAtSpin.
void GUISpinBtnController::look(bool interactable, const engine::SpritePtr& sprite, const std::string& title,
                                const std::string* sub) {
    if (SPIN_BUTTON) SPIN_BUTTON->setInteractable(interactable);
    if (SPIN_BTN_IMAGE && sprite) {
        SPIN_BTN_IMAGE->setSprite(sprite);
        // The button gets the sprite as its normal one too, so that image and button agree on the
        // resting look.
        if (SPIN_BUTTON) SPIN_BUTTON->setNormalSprite(sprite);
    }
    if (SPIN_TITLE) {
        SPIN_TITLE->setText(title);
        SPIN_TITLE->setColor(enableColor);
    }
    if (SUB_SPIN_TITLE) {
        SUB_SPIN_TITLE->node()->setActive(sub != nullptr);
        if (sub) SUB_SPIN_TITLE->setText(*sub);
        SUB_SPIN_TITLE->setColor(enableColor);
    }
}

// States other than these three leave the button as it was.
void GUISpinBtnController::enterState(const std::string& state) {
    if (!SPIN_BUTTON) return;
    if (state == "Normal") {
        look(true, greenSprite, BtnStr_Spin, &BtnStr_HoldForAuto);
    } else if (state == "AutoSpin") {
        look(true, greenSprite, BtnStr_Spin, &BtnStr_HoldToCancel);
    } else if (state == "Spin") {
        auto machine = GUISlotMachine::Instance();
        // Only a spin that came from auto spin has a series to cancel; a single or free spin shows
        // no subtitle.
        const bool fromAuto = machine && machine->Spin().cameFrom(ProcessState::AutoSpin);
        look(true, orangeSprite, BtnStr_Stop, fromAuto ? &BtnStr_HoldToCancel : nullptr);
    }
}

// After the quick stop is asked for, the button stays locked and dimmed until a later call of look
// enables it again.
void GUISpinBtnController::tapAtSpin() {
    if (!SPIN_BUTTON) return;
    SPIN_BUTTON->setInteractable(false);
    if (SPIN_TITLE) SPIN_TITLE->setColor(disableColor);
    if (SUB_SPIN_TITLE) SUB_SPIN_TITLE->setColor(disableColor);
}

// The series is already being ended, so the "hold to cancel" hint is dropped while the stop title
// stays.
void GUISpinBtnController::longPressAtSpin() {
    auto machine = GUISlotMachine::Instance();
    if (!SPIN_BUTTON || !machine || !machine->Spin().cameFrom(ProcessState::AutoSpin)) return;
    look(true, orangeSprite, BtnStr_Stop, nullptr);
}

void GUISpinBtnController::enteringAutoSpin() {
    if (!AutoSpinBtn) return;
    if (auto image = AutoSpinBtn->get<engine::Image>()) image->setSprite(AutoON);
    AutoSpinBtn->look.pressedSprite = AutoONPress;
}

void GUISpinBtnController::cancelingAutoSpin() {
    if (!AutoSpinBtn) return;
    if (auto image = AutoSpinBtn->get<engine::Image>()) image->setSprite(AutoOFF);
    AutoSpinBtn->look.pressedSprite = AutoOFFPress;
}

} // namespace reels3
