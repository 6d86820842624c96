#pragma once

#include "reels3/slot_line_view.h"

namespace reels3 {

// The reel view of the bonus machines: one tile per window row and a ghost step of the line
// manager's `ghostDivideTile` tiles. A reel comes to rest centred on a symbol, or on the ghost with
// two symbols straddling the centre.
//
// With g the ghost step and H the tile height (the reel window is (2 + g) H high): one symbol step is
// (1 + g) H and the container (3 + 2g) H. A centred rest leaves tile 1 in the centre; a ghost rest
// leaves tile 1 on the top row and tile 2 on the bottom row, which the payline displays rely on.
class ThreeRowLineView : public SlotLineView {
public:
    void SetAttachedLineView() override;
    void HandleSymbolStop() override;

protected:
    // Whether the reel's new window rests centred (its centre entry is not the ghost).
    virtual bool RestsCentred(const SlotLine& line, int ghostIdx) const;

private:
    // Moves every tile's picture one cell down; the top tile then shows `top` when given.
    void shiftDown(const int* top);
};

} // namespace reels3
