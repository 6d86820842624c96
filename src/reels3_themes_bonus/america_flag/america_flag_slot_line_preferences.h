#pragma once

#include "reels3/slot_line_preferences.h"

namespace reels3::america_flag {

// Builds an AmericaFlag reel's roll: the engine's weighted stop and anticipation, with the strip's
// runs merged into stack entries (`stackedReelResult`).
class AmericaFlagSlotLinePreferences : public DefalutSlotLinePreferences {
protected:
    ReelResult rollFor(const SlotLine& line, const std::vector<int>& strip, int stop, int count) override;
};

} // namespace reels3::america_flag
