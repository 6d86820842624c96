#pragma once

#include "engine/scene/component.h"
#include "engine/ui/material.h"
#include "toolkit/animation/material_property_animation.h"

#include <functional>
#include <string>

namespace toolkit {

// A stored pulse for the material animation of a controller's node.
struct MaterialProperty {
    engine::MaterialPtr target;
    std::string valueName;
    float maxVal = 0;
    float minVal = 0;
    float duration = 0;
    int loops = 0;
    std::function<void()> complete;
    float delay = 0;
};

// Plays its stored setting on the node's MaterialPropertyAnimation when the node starts or is
// enabled: once `delay` s later, or with `isLoop` again every `interval` s, `loops` runs in all (-1
// without end). Disabling it stops further runs; a run already handed over goes on.
class MaterialPropertyAnimationController : public engine::Component {
public:
    bool playOnStart = false;
    bool playOnEnable = false;
    float delay = 0;
    float interval = 0;
    int loops = 0;
    bool isLoop = false;
    int currentLoop = 0; // runs started
    MaterialProperty animationSetting;

    engine::Ref<MaterialPropertyAnimation> materialAnimation();
    void PlayAnimation();

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

private:
    void play();
    engine::Ref<MaterialPropertyAnimation> animation_;
};

} // namespace toolkit
