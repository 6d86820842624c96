#pragma once

#include "reels3/slot_line_manager.h"

namespace reels3::triple_double_heart {

// TripleDoubleHeart's reels: large tiles with a short ghost step, and a highlight on reel k while the
// reels stopped so far hold exactly k + 1 hearts on one payline, sevens on one payline, or scatters.
class TripleDoubleHeartLineManager : public SceneRoleFactory<TripleDoubleHeartLineManager, SlotLineManager> {
public:
    void Init() override;
    std::vector<int> selectdWheelAt(int reel) override;
    int randomLocationForIndex(int reel) override;
    bool ShouldLineHaloAnimate(int reel) override;
};

} // namespace reels3::triple_double_heart
