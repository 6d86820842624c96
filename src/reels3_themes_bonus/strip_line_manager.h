#pragma once

#include "reels3/line_halo_mask.h"
#include "reels3/slot_line_manager.h"

#include "engine/core/math.h"

#include <functional>
#include <vector>

namespace reels3 {

// The line manager most bonus machines share: tiles at the theme's scale with a half-tile ghost
// step, the strips and weighted stops of the set in force (read from the theme's symbol table
// `Symbols`), a halo on every reel after a win, and a looping halo on a reel the theme highlights.
template <class Theme, class Symbols>
class StripLineManager : public SceneRoleFactory<Theme, SlotLineManager> {
public:
    void LineFinishSpinCheck(int reel) override {
        if (auto halos = LineHaloMask::Instance()) halos->AnimateHalo(reel, 0, 5);
    }
    std::vector<int> selectdWheelAt(int reel) override {
        auto symbols = Symbols::Instance();
        return symbols ? SlotLineManager::stripFrom(*symbols, reel) : std::vector<int>{};
    }
    int randomLocationForIndex(int reel) override {
        auto symbols = Symbols::Instance();
        return symbols ? this->weightedStopFrom(*symbols, reel) : 0;
    }
    // The halo of a reel that `ShouldLineHaloAnimate` picked loops until the next spin.
    void ShowLineHaloAnimation(int reel) override {
        if (auto halos = LineHaloMask::Instance()) halos->AnimateHaloForLoop(reel, 0, 1);
    }

protected:
    void initTiles(engine::Vec3 scale, float ghostStep = 0.5f) {
        if (this->didInit) return;
        this->didInit = true;
        this->tileLocalScale = scale;
        this->ghostDivideTile = ghostStep;
    }
};

// Whether every reel from the first up to `reel` rests with a seven in the centre.
bool centreSevensUpTo(int reel, const std::function<bool(int symbol)>& isSeven);

// A strip line manager that also lights the reels and plays the special stop sound while the centre
// row shows sevens reel after reel (`Symbols::symbolIsSeven`).
template <class Theme, class Symbols>
class SevensLineManager : public StripLineManager<Theme, Symbols> {
public:
    bool ShouldLineHaloAnimate(int reel) override {
        auto symbols = Symbols::Instance();
        return symbols && centreSevensUpTo(reel, [&symbols](int id) { return symbols->symbolIsSeven(id); });
    }
};

} // namespace reels3
