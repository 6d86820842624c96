#pragma once

#include "reels3/scene_view_appearence.h"

#include "engine/core/math.h"

#include <string_view>

namespace reels3::sliding {

// Where a sliding machine puts its reel frames, reel halos and big halo, for its art.
struct SlidingGeometry {
    // Frame i of reel i mod 3; the outer frames are anchored to the container's edges.
    engine::Vec2 frameOffsets[3];
    engine::Vec2 frameSize;
    engine::Vec2 haloPositions[3];
    engine::Vec2 haloSize;
    engine::Vec2 bigHaloPosition;
    engine::Vec2 bigHaloSize;
    // Moves the payline image there when set.
    bool movePayline = false;
    engine::Vec2 paylinePosition{0, 0};
};

// The dressing the sliding machines share: the geometry above, the payline shown, and templates
// instantiated under "Canvas/slotMachineObject/addon-middle".
class SlidingAppearence : public SceneViewAppearence {
public:
    void SetupLineFrame(const std::vector<engine::Ref<engine::Node>>& lines) override;
    void SetuplineHalosFrame(const std::vector<engine::Ref<engine::Node>>& lineHalos) override;
    void SetupbigHaloFrame(engine::Ref<engine::Node> bigHalo) override;
    void SetupPaylineImage(engine::Ref<engine::Image> payline) override;

protected:
    virtual const SlidingGeometry& geometry() const = 0;
    // Instantiates a built-in template at the centre of "addon-middle", at scale 1.
    static engine::Ref<engine::Node> addToMiddle(std::string_view templatePath);
    static engine::Ref<engine::Node> middle();
};

} // namespace reels3::sliding
