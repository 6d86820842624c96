#pragma once

#include "engine/scene/component.h"
#include "engine/timing/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "toolkit/animation/material_property_animation.h"

#include <string>

namespace reels3 {

// Greys out and locks a bar button while the machine is not idle, and lights it up again when the
// machine is back in "Normal". An exit of "Normal" that arrives while Normal is current again (a
// spin refused for lack of coins raises it last) is ignored, so the button stays usable.
class GUIStateButton : public engine::Component {
public:
    static constexpr float fadeSeconds = 0.2f;
    static constexpr engine::Color grey{0.5019608f, 0.5019608f, 0.5019608f, 1};

    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Text> title;
    engine::Tween btnEnterTween, btnExitTween, titelEnterTween, titleExitTween;

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void enterState(const std::string& state);
    void exitState(const std::string& state);
};

// Makes an idle bar button pulse: the brightness of its material, in bursts, from start and on every
// return to "Normal". The spin button's pulse is stronger and stops when the machine leaves Normal.
class BottomBtnShineController : public engine::Component {
public:
    static constexpr const char* property = "_Brightness";

    engine::MaterialPtr BtnMaterial;
    bool isMaterialForSpinBtn = false;

    engine::Ref<toolkit::MaterialPropertyAnimation> materialAnimation();

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void shine();
    void enterState(const std::string& state);
    void exitState(const std::string& state);
    engine::Ref<toolkit::MaterialPropertyAnimation> animation_;
};

// Whether the machine of the running scene is idle now (or there is none).
bool machineIsIdle();

} // namespace reels3
