#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

#include <vector>

namespace toolkit {

// Acts once when it starts: either cycles the node's image through `allImages`, one sprite every
// `timeInterval` s give or take half a second (while `animationOn`), or grows the image's fill from
// 0 to full in steps of 0.05 every 0.02 s.
class AnimationImage : public engine::Component {
public:
    enum class AnimationType { FrameByFrame = 0, FillIN = 1 };

    engine::Ref<engine::Image> img;
    std::vector<engine::SpritePtr> allImages;
    bool animationOn = true;
    float timeInterval = 1;
    int currentIndex = 0;
    AnimationType type = AnimationType::FrameByFrame;

protected:
    void onStart() override;

private:
    engine::Routine frameByFrame();
    engine::Routine fillIn();
};

} // namespace toolkit
