#pragma once

#include "reels3/slot_line_view.h"

namespace reels3::sliding {

// The reel view of the wild-sliding machines: the engine's layout and stop, except that a reel
// resting on a wild never repeats it on the tile above the centre, which shows the reel's next real
// symbol instead.
class SlidingLineView : public SlotLineView {
protected:
    void afterRestingShift() override;
};

} // namespace reels3::sliding
