#pragma once

#include "reels3_themes_bonus/three_row_line_view.h"

namespace reels3::america_flag {

// An AmericaFlag reel also rests centred when a run of three ends at the top of its window: the run
// then fills the window (`restsCentred`).
class AmericaFlagSlotLineView : public ThreeRowLineView {
protected:
    bool RestsCentred(const SlotLine& line, int ghostIdx) const override;
};

} // namespace reels3::america_flag
