#pragma once

#include "reels3_themes_bonus/three_row_line_view.h"

namespace reels3::triple_double_heart {

// A TripleDoubleHeart reel: one tile per window row, resting centred unless its centre is the ghost.
class TripleDoubleHeartSlotLineView : public ThreeRowLineView {};

} // namespace reels3::triple_double_heart
