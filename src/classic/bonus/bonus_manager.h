#pragma once

#include "classic/rules/symbol_grid.h"
#include "frame/mono_singletion.h"

#include <array>
#include <string>
#include <vector>

namespace classic {

// The bonus level of the last won bonus (the scatter count less 3, 0 to 2) and the multiplier that
// free-spin wins take. A service on the root node; the scene switcher makes it before any classic
// machine opens.
class BonusManager : public frame::MonoSingletion<BonusManager> {
public:
    // The multiplier every free-spin win takes on its way into the free-spin total; 1 outside them.
    static inline int FreeSpinMultipilier = 1;
    static inline std::string BonusImgName;
    // A fixed table of twenty paylines (rows of reels 1 to 5, 0 the top), used by the simulation.
    static constexpr std::array<std::array<int, 5>, 20> bonusRules{{
        {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
        {1, 0, 0, 0, 1}, {1, 2, 2, 2, 1}, {0, 0, 1, 2, 1}, {2, 2, 1, 0, 1}, {1, 2, 1, 0, 1},
        {1, 0, 1, 2, 1}, {0, 1, 1, 1, 0}, {2, 1, 1, 1, 2}, {0, 1, 0, 1, 0}, {2, 1, 2, 1, 2},
        {0, 1, 0, 1, 1}, {2, 1, 2, 1, 1}, {0, 0, 2, 0, 1}, {2, 2, 0, 2, 1}, {0, 2, 2, 2, 0},
    }};

    static engine::Ref<BonusManager> getInstance() { return Instance(); }

    static int BonusLevl() { return bl; }
    // Stored clamped into 0 to 2.
    static void BonusLevl(int level);

    // The simulation's bonus test of a window of symbol ids [row, reel], the bonus symbol being 9;
    // it depends on the scene type being simulated and may set the level.
    static bool CheckPreviousResultHaveBonus(const SymbolGrid& grid, int sceneType);
    // The same test on a window of sprite names [row][reel] against `BonusImgName`, over the played
    // lines only; it also sets the level in scene types 1 to 3. `TESTBONUS` lowers the bar to one
    // bonus picture.
    bool CheckIfResultHaveBonus(const std::vector<std::vector<std::string>>& grid, int sceneType);

    bool TESTBONUS = false;

private:
    static inline int bl = 0;
};

} // namespace classic
