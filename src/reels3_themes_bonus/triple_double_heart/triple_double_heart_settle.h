#pragma once

#include "reels3_themes_bonus/board_settle.h"

namespace reels3::triple_double_heart {

// TripleDoubleHeart's settle: a win of paid and free spins alike is celebrated on the board; the free
// spins themselves are granted by the base hooks.
class TripleDoubleHeartSettleFSMManager : public BoardSettleFSMManager<TripleDoubleHeartSettleFSMManager> {};

} // namespace reels3::triple_double_heart
