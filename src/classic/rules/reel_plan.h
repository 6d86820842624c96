#pragma once

#include "classic/config/symbol_tables.h"
#include "engine/core/random.h"

#include <vector>

namespace classic {

// The symbols a reel scrolls on a plain spin, from reel 0 to reel 4.
inline constexpr int spinSymbolsCountOfReel[reelCount] = {13, 22, 32, 41, 50};
// The extra symbols per reel of distance that a reel scrolls once two scatters have landed.
inline constexpr int extraSpinSymbolCnt = 27;
// The machine whose reel 4 alone waits longer, and only for a scatter on reel 0.
inline constexpr int leprechaunSceneType = 8;

// The scatters the reels of one spin have counted so far, left to right. A new spin starts afresh.
struct ScatterTally {
    int BonusCnt = 0;
    // The reel on which the count reached two; 5 while it has not.
    int BonusCnt2StartFrom = reelCount;
};

// What one reel will do on a spin: where it stops and the symbols it scrolls through.
struct ReelPlan {
    int stop = 0;
    // The scroll in order; its last entries, read from the end, are the window from the top row down.
    std::vector<int> lineResultList;
    // The extra symbols it scrolls because of the scatters before it.
    int extraSymbols = 0;
    // Its window holds a scatter.
    bool haveBonusInResult = false;
    // Scatters on this reel and the ones before it.
    int bonusIndex = 0;
};

// Plans reel `reel` of a spin on `strip`: a plain scroll of its own length, longer once two scatters
// have landed on the reels before it (or, on the leprechaun machine, reel 4 when reel 0 showed one),
// stopping at a uniformly drawn position. The tally carries the scatter count to the next reel, so the
// five reels must be planned in order. The window equals `reelWindow(strip, plan.stop, height)`.
ReelPlan planReel(const SymbolTables& tables, const std::vector<int>& strip, int reel, int sceneType,
                  int reel0BonusIndex, ScatterTally& tally, engine::Random& random);

} // namespace classic
