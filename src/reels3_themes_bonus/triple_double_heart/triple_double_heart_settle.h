#pragma once

#include "reels3/settle_fsm_manager.h"

namespace reels3::triple_double_heart {

// TripleDoubleHeart's settle: a win of paid and free spins alike is celebrated on the board; the free
// spins themselves are granted by the base hooks.
class TripleDoubleHeartSettleFSMManager
    : public SceneRoleFactory<TripleDoubleHeartSettleFSMManager, BoardSettleFSMManager> {};

} // namespace reels3::triple_double_heart
