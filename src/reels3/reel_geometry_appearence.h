#pragma once

#include "reels3/scene_view_appearence.h"

#include "engine/core/math.h"
#include "engine/ui/graphic.h"

#include <string_view>
#include <vector>

namespace reels3 {

// Where a three-reel machine puts its reel frames, reel halos, big halo and payline image, for its art.
struct ReelGeometry {
    // Frame i of reel i mod 3; the outer frames are anchored and pivoted to the container's edges.
    engine::Vec2 frameOffsets[3];
    engine::Vec2 frameSize;
    engine::Vec2 haloPositions[3];
    engine::Vec2 haloSize;
    // A machine without a big halo of its own leaves the scene's as it is.
    bool placesBigHalo = true;
    engine::Vec2 bigHaloPosition{0, 0};
    engine::Vec2 bigHaloSize{0, 0};
    // The big halo's picture keeps its aspect in its rectangle.
    bool bigHaloKeepsAspect = false;
    // Moves the payline image there when set.
    bool movePayline = false;
    engine::Vec2 paylinePosition{0, 0};
};

// The dressing the three-reel themes share: the geometry above, the payline shown, and templates
// instantiated under "Canvas/slotMachineObject/addon-middle".
class GeometryAppearence : public SceneViewAppearence {
public:
    // The images of reel frames 0, 1 and 2, for machines that change their look.
    std::vector<engine::Ref<engine::Image>> lineReelImages;

    void SetupLineFrame(const std::vector<engine::Ref<engine::Node>>& lines) override;
    void SetuplineHalosFrame(const std::vector<engine::Ref<engine::Node>>& lineHalos) override;
    void SetupbigHaloFrame(engine::Ref<engine::Node> bigHalo) override;
    void SetupPaylineImage(engine::Ref<engine::Image> payline) override;

protected:
    virtual const ReelGeometry& geometry() const = 0;
    // Instantiates a built-in template at the centre of "addon-middle", at scale 1.
    static engine::Ref<engine::Node> addToMiddle(std::string_view templatePath);
    static engine::Ref<engine::Node> middle();
};

} // namespace reels3
