#pragma once

#include "reels3_themes_bonus/brightness_tile_view.h"

namespace reels3::america_flag {

// The win pulse of an AmericaFlag tile. A tile showing a stack pulses its copies instead of its base
// picture, and a window-filling stack can pulse only the copy on the shown payline's row.
class AmericaFlagSlotTileView : public BrightnessTileView {
public:
    void AnimateTile() override;
    void CancelAnimateTile() override;
    void AnimateOtherImage(int idx);
};

} // namespace reels3::america_flag
