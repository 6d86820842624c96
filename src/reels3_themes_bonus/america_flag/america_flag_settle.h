#pragma once

#include "reels3/settle_fsm_manager.h"

namespace reels3::america_flag {

// AmericaFlag's settle: a win is celebrated on the machine's board.
class AmericaFlagSettleFSMManager
    : public SceneRoleFactory<AmericaFlagSettleFSMManager, BoardSettleFSMManager> {};

} // namespace reels3::america_flag
