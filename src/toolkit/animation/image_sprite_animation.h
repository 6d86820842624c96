#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

#include <functional>
#include <vector>

namespace toolkit {

// Cycles the node's image through `frames`, `duration` s a pass, from `startFrame`, `loops` passes
// (-1 without end), then runs `onComplete`. Every enabling starts again; disabling stops it.
class ImageSpriteAnimation : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    std::vector<engine::SpritePtr> frames;
    int startFrame = 0;
    int loops = 1;
    float duration = 1;
    int frameIndex = 0;
    int completeLoops = 0;
    std::function<void()> onComplete;

    void DecideAnimation();

protected:
    void onAwake() override { image = get<engine::Image>(); }
    void onEnable() override;
    void onDisable() override { cancelInvoke("DecideAnimation"); }
};

} // namespace toolkit
