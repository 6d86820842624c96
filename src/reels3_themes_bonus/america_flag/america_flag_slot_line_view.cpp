/*
 * Answers from the reel's roll list alone: a non-ghost centre, or a top entry above 2999, rests
 * centred.
 */
#include "reels3_themes_bonus/america_flag/america_flag_slot_line_view.h"

#include "reels3/slot_line.h"
#include "reels3_themes_bonus/america_flag/america_flag_stacks.h"

namespace reels3::america_flag {

bool AmericaFlagSlotLineView::RestsCentred(const SlotLine& line, int ghostIdx) const {
    return restsCentred(line.LineResultList, ghostIdx);
}

} // namespace reels3::america_flag
