#pragma once

#include "reels3/slot_line_preferences.h"

namespace reels3::america_flag {

// Builds an AmericaFlag reel's roll: the engine's weighted stop and anticipation, with the strip's
// runs merged into stack entries (`stackedReelResult`).
class AmericaFlagSlotLinePreferences : public SlotLinePreferences {
public:
    void SetAttachLineResultList() override;
};

} // namespace reels3::america_flag
