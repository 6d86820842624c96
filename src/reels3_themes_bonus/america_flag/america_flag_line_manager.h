#pragma once

#include "reels3/slot_line_manager.h"

namespace reels3::america_flag {

// AmericaFlag's reels: bigger tiles with a long ghost step (stacks span two symbol steps), and a
// highlight while every reel stopped so far shows a seven in its centre.
class AmericaFlagLineManager : public SceneRoleFactory<AmericaFlagLineManager, SlotLineManager> {
public:
    void Init() override;
    std::vector<int> selectdWheelAt(int reel) override;
    int randomLocationForIndex(int reel) override;
    bool ShouldLineHaloAnimate(int reel) override;
};

} // namespace reels3::america_flag
