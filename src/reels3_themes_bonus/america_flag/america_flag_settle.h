#pragma once

#include "reels3_themes_bonus/board_settle.h"

namespace reels3::america_flag {

// AmericaFlag's settle: a win is celebrated on the machine's board.
class AmericaFlagSettleFSMManager : public BoardSettleFSMManager<AmericaFlagSettleFSMManager> {};

} // namespace reels3::america_flag
