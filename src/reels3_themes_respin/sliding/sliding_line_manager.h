#pragma once

#include "reels3/slot_line_manager.h"
#include "reels3_themes_respin/sliding/sliding_symbol_entity_manager.h"

namespace reels3::sliding {

// The reels of a sliding machine: the theme's tile scale, the strips and weighted stops of the set
// in force, a short halo and the special stop sound while every reel stopped so far shows a seven
// (SlidingDiamond: or a wild) in its centre, and a halo on every reel after a win.
class SlidingLineManager : public SlotLineManager {
public:
    void Init() override;
    void LineFinishSpinCheck(int indexAtSlot) override;
    std::vector<int> selectdWheelAt(int indexAtSlot) override;
    int randomLocationForIndex(int indexAtSlot) override;
    bool ShouldLineHaloAnimate(int indexAtSlot) override;
    void ShowLineHaloAnimation(int indexAtSlot) override;

protected:
    virtual engine::Ref<SlidingSymbolEntityManager> symbolTable() const = 0;
    virtual float tileScale() const = 0;
    // Whether a centre wild lights the stop as a seven does.
    virtual bool wildsLightStops() const { return false; }
};

} // namespace reels3::sliding
