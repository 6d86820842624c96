#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "toolkit/animation/animation_action.h"

#include <functional>
#include <optional>

namespace toolkit {

// A fly-in that ends its node: each time it is enabled the node jumps to `FormPosition` and flies
// back to its place over `duration` (OutQuad), then its image fades out in 0.5 s, `completion` runs
// and the node is destroyed. An `action` fires at its point of the flight.
class GUIMoveAnimation : public engine::Component {
public:
    engine::Ref<engine::Node> rt;
    engine::Ref<engine::Image> img;
    engine::Vec2 FormPosition{0, 0};
    float duration = 0;
    std::function<void()> completion = [] {};
    std::optional<AnimationAction> action;

    void InvokeAction();

protected:
    void onEnable() override;
};

} // namespace toolkit
