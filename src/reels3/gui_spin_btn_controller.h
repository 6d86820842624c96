#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

#include <chrono>
#include <string>

namespace reels3 {

// Turns presses of the spin button into taps and long presses of the machine's current state and
// restyles the button for each state. A press still held after 30 frames is a long press at that
// frame (auto spin from idle; during an auto-spin roll it ends the series); a release before then is
// a long press when the press lasted more than 500 ms of real time, else a tap.
class GUISpinBtnController : public engine::Component,
                             public engine::PointerDownHandler,
                             public engine::PointerUpHandler {
public:
    static constexpr int longPressFrames = 30;
    static constexpr std::int64_t longPressMilliseconds = 500;

    engine::Ref<engine::Button> SPIN_BUTTON;
    engine::Ref<engine::Text> SPIN_TITLE;
    engine::Ref<engine::Text> SUB_SPIN_TITLE;
    engine::Ref<engine::Image> SPIN_BTN_IMAGE;
    engine::SpritePtr greenSprite;
    engine::SpritePtr orangeSprite;
    // Optional auto-spin indicator; the machine scene leaves it unset.
    engine::Ref<engine::Button> AutoSpinBtn;
    engine::SpritePtr AutoON, AutoOFF, AutoONPress, AutoOFFPress;
    engine::Color enableColor{1, 1, 1, 1};
    engine::Color disableColor{1, 1, 1, 0.5f};
    std::string BtnStr_HoldForAuto = "HOLD FOR AUTO";
    std::string BtnStr_HoldToCancel = "HOLD TO CANCEL";
    std::string BtnStr_Spin = "SPIN";
    std::string BtnStr_Stop = "STOP";
    bool didTriggerLongTap = false;

    void TouchDown();
    void TouchUp();
    void TriggerTap();
    void TriggerLongPress();
    bool isLongPress() const;

    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;

protected:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void enterState(const std::string& state);
    void tapAtSpin();
    void longPressAtSpin();
    void enteringAutoSpin();
    void cancelingAutoSpin();
    void look(bool interactable, const engine::SpritePtr& sprite, const std::string& title,
              const std::string* sub);
    bool holding_ = false;
    int heldFrames_ = 0;
    std::int64_t touchdownTime_ = 0;
    std::int64_t touchupTime_ = 0;
};

} // namespace reels3
