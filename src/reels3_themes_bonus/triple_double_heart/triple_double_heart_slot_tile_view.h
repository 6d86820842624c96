#pragma once

#include "reels3_themes_bonus/brightness_tile_view.h"

namespace reels3::triple_double_heart {

// The win pulse of a TripleDoubleHeart tile: its picture brightens and dims until the next spin.
class TripleDoubleHeartSlotTileView : public BrightnessTileView {};

} // namespace reels3::triple_double_heart
