#pragma once

#include "reels3/slot_tile.h"
#include "toolkit/animation/material_property_animation.h"

#include "engine/core/event.h"
#include "engine/ui/material.h"

#include <functional>

namespace reels3 {

// The win pulse of a tile on the bonus machines: its base picture (and overlay) brightens and dims on
// the reel's brightness material ("_Brightness" between 2.5 and 0.8, 0.25 s a leg, ending at 1) until
// the next spin starts, which takes the material off again. The tile node carries the
// `MaterialPropertyAnimation` that ticks it.
class BrightnessTileView : public SlotTileView {
public:
    static constexpr const char* materialsPath = "fire_cannon/Materials/亮度_遮罩";

    engine::Ref<toolkit::MaterialPropertyAnimation> materialController;

    void AnimateTile() override;
    void CancelAnimateTile() override;

protected:
    void onStart() override;
    void onDestroy() override;

    // The material of the tile's reel ("…0" to "…2"), loaded on first use.
    engine::MaterialPtr brightnessMaterial();
    void pulse(std::function<void()> done);

private:
    engine::MaterialPtr brightnessMaterial_;
    engine::Event<>::Id spinSubscription_ = 0;
};

} // namespace reels3
