#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/material.h"

#include <functional>
#include <string>
#include <vector>

namespace toolkit {

class MaterialPropertyAnimation;

// What the mega-win and epic-win titles share: letters that each pop up to a peak scale and back,
// with a glowing shadow copy behind that swells and fades, and a flash of brightness as they settle.
// Letter i starts `delayTime` x i seconds after the first.
class PoppingTitle : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> titleImages;
    std::vector<engine::Ref<engine::Node>> titleRects;
    std::vector<engine::Ref<engine::Image>> titleShadowImages;
    std::vector<engine::Ref<engine::Node>> titleShadowRects;
    std::vector<engine::Ref<MaterialPropertyAnimation>> titleMaterialShine;
    std::vector<engine::MaterialPtr> titleImageMaterials;
    // The shadow's starting opacity.
    float titleShadowAlpha = 0.8f;
    // The letter's peak scale, and the shadow's starting one.
    engine::Vec3 titleMaxScale{1.3f, 1.3f, 1.3f};
    engine::Vec3 titleShadowMaxScale{1.8f, 1.8f, 1.8f};
    float delayTime = 0.1f;
    // One scale step, seconds.
    float animateTime = 0.2f;

protected:
    // Resets letter i's shadow: its starting opacity, hidden, at the peak scale.
    void readyShadow(std::size_t i);
    // Letter i grows to its peak and settles back with its shadow and a flash of `brightness`; its
    // shadow swells and fades; the letter fades in. `grown` runs when it reaches its peak, `shown`
    // when its fade-in ends.
    void popLetter(std::size_t i, const std::string& brightness, std::function<void()> grown,
                   std::function<void()> shown);
};

} // namespace toolkit
