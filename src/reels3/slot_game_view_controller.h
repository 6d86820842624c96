#pragma once

#include "reels3/sprite_array_image_replacement.h"

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

#include <vector>

namespace reels3 {

// Dresses a machine scene when it starts: the theme appearance places its decoration, reel frames
// and halos; the frame sheet gives the machine frame (sprite 0) and each reel's frame and mask
// (sprite k + 1); the background comes from the scene table; and a theme that re-skins the buttons
// has every queued image swapped.
class SlotGameViewController : public engine::Component {
public:
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> slotFrame;
    std::vector<engine::Ref<engine::Image>> lineFrames;
    std::vector<engine::Ref<engine::Image>> lineMasks;
    std::vector<engine::Ref<engine::Node>> LineFramesRTs;
    std::vector<engine::Ref<engine::Node>> LineHaloRTS;
    engine::Ref<engine::Node> bigHaloRT;
    engine::Ref<engine::Image> paylineImage;
    std::vector<engine::Ref<SpriteArrayImageReplacement>> imagesQueue;

protected:
    void onStart() override;
};

} // namespace reels3
