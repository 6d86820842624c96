/*
 * Fades bar buttons and pulses their material as the machine enters and leaves "Normal". Both
 * components subscribe to the hub at start and unsubscribe on destroy, and both ask machineIsIdle
 * on an exit event, because an exit may arrive when the machine is already idle again. Image and
 * title fade through separate tween handles; a set handle means that fade is running.
 */
#include "reels3/gui_state_button.h"

#include "reels3/game_event_handler.h"
#include "reels3/gui_slot_machine.h"

#include "toolkit/animation/graphic_tweens.h"

namespace reels3 {

// Without a machine the answer is true, so exit events then neither lock buttons nor stop the
// pulse.
bool machineIsIdle() {
    auto machine = GUISlotMachine::Instance();
    return !machine || machine->CanChangeBet();
}

void GUIStateButton::onStart() {
    // References set beforehand win; only empty ones are looked up on the node and its children.
    if (!btn) btn = get<engine::Button>();
    if (!img) img = get<engine::Image>();
    if (!title) title = owner().getInChildren<engine::Text>();
    if (auto hub = GameEventHandler::Instance()) {
        hub->onEnterState.add(this, &GUIStateButton::enterState);
        hub->onExitState.add(this, &GUIStateButton::exitState);
    }
}

void GUIStateButton::onDestroy() {
    if (auto hub = GameEventHandler::Instance()) {
        hub->onEnterState.remove(this, &GUIStateButton::enterState);
        hub->onExitState.remove(this, &GUIStateButton::exitState);
    }
}

void GUIStateButton::exitState(const std::string& state) {
    if (state != "Normal" || machineIsIdle()) return;
    // A fade to grey already under way is not restarted. The lock is part of this image fade, so a
    // button without an image is never locked here.
    if (img && !btnExitTween) {
        if (btnEnterTween) btnEnterTween.kill();
        auto button = btn;
        btnExitTween = toolkit::tweenColor(img, grey, fadeSeconds).onComplete([this, button] {
            // The button stops accepting input only when the 0.2 s fade has ended; killing the
            // fade on a quick return to idle is meant to drop this step.
            if (button) button->setInteractable(false);
            btnExitTween = {};
        });
    }
    if (title && !titleExitTween) {
        if (titelEnterTween) titelEnterTween.kill();
        titleExitTween =
            toolkit::tweenColor(title, grey, fadeSeconds).onComplete([this] { titleExitTween = {}; });
    }
}

void GUIStateButton::enterState(const std::string& state) {
    if (state != "Normal") return;
    if (img && !btnEnterTween) {
        if (btnExitTween) btnExitTween.kill();
        // exitState starts a fade only when this handle is empty, so it is cleared here for the
        // next exit.
        btnExitTween = {};
        auto button = btn;
        btnEnterTween =
            toolkit::tweenColor(img, engine::colors::white, fadeSeconds).onComplete([this, button] {
                // Unlocking likewise waits until the button is fully lit.
                if (button) button->setInteractable(true);
                btnEnterTween = {};
            });
    }
    // The title has its own handles, so it fades even when there is no image.
    if (title && !titelEnterTween) {
        if (titleExitTween) titleExitTween.kill();
        titleExitTween = {};
        titelEnterTween = toolkit::tweenColor(title, engine::colors::white, fadeSeconds).onComplete([this] {
            titelEnterTween = {};
        });
    }
}

// Finds the animation component on first use, or adds one, and keeps it for later calls.
engine::Ref<toolkit::MaterialPropertyAnimation> BottomBtnShineController::materialAnimation() {
    if (!animation_) animation_ = get<toolkit::MaterialPropertyAnimation>();
    if (!animation_) animation_ = add<toolkit::MaterialPropertyAnimation>();
    return animation_;
}

void BottomBtnShineController::onStart() {
    shine();
    if (auto hub = GameEventHandler::Instance()) {
        hub->onEnterState.add(this, &BottomBtnShineController::enterState);
        hub->onExitState.add(this, &BottomBtnShineController::exitState);
    }
}

void BottomBtnShineController::onDestroy() {
    if (auto hub = GameEventHandler::Instance()) {
        hub->onEnterState.remove(this, &BottomBtnShineController::enterState);
        hub->onExitState.remove(this, &BottomBtnShineController::exitState);
    }
}

void BottomBtnShineController::shine() {
    if (!BtnMaterial) return;
    auto animation = materialAnimation();
    // Cancels the earlier schedule first, since shine runs again on every return to "Normal" and
    // pulses would otherwise pile up.
    animation->cancelInvoke();
    if (isMaterialForSpinBtn)
        animation->AnimationFloatPropertyWithInterval(
            BtnMaterial, property, 2.5f, 0.9f, 1, 10, 2, [] {}, 0);
    else
        animation->AnimationFloatPropertyWithInterval(
            BtnMaterial, property, 1.5f, 0.7f, 1, 5, 4, [] {}, 0);
}

void BottomBtnShineController::enterState(const std::string& state) {
    if (state == "Normal") shine();
}

void BottomBtnShineController::exitState(const std::string& state) {
    // Other bar buttons go on pulsing during a spin; only the spin button's material is stopped.
    if (state != "Normal" || !isMaterialForSpinBtn || machineIsIdle() || !BtnMaterial) return;
    materialAnimation()->cancelInvoke();
    // Written after the cancel, so the brightness rests at 1 rather than at whatever value the
    // pulse had reached.
    BtnMaterial->setFloat(property, 1);
}

} // namespace reels3
