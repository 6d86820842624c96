/*
 * Plans where a reel stops and what it scrolls through, while the caller's tally carries the
 * scatter count from reel to reel. The extra length is worked out before the reel's own scatters
 * are counted, so only earlier reels can lengthen it.
 */
#include "classic/rules/reel_plan.h"

#include "classic/rules/reel_draw.h"

#include <algorithm>

namespace classic {

namespace {

bool isScatterId(const SymbolTables& tables, int id) {
    return std::ranges::find(tables.scatterSymbolsList, id) != tables.scatterSymbolsList.end();
}

int extraFor(int reel, int sceneType, int reel0BonusIndex, const ScatterTally& tally) {
    if (sceneType == leprechaunSceneType)
        return reel == reelCount - 1 && reel0BonusIndex > 0 ? extraSpinSymbolCnt : 0;
    // With the second scatter on reel 1, reels 2, 3 and 4 get 27, 54 and 81 extra symbols.
    if (tally.BonusCnt > 1) return extraSpinSymbolCnt * std::max(reel - tally.BonusCnt2StartFrom, 0);
    return 0;
}

} // namespace

ReelPlan planReel(const SymbolTables& tables, const std::vector<int>& strip, int reel, int sceneType,
                  int reel0BonusIndex, ScatterTally& tally, engine::Random& random) {
    ReelPlan plan;
    plan.extraSymbols = extraFor(reel, sceneType, reel0BonusIndex, tally);
    // The scroll must be at least as long as the window it ends on.
    const int count = std::max(spinSymbolsCountOfReel[reel] + plan.extraSymbols, tables.windowHeight);
    plan.stop = drawStop(strip, random);

    const auto length = static_cast<int>(strip.size());
    for (int id : reelWindow(strip, plan.stop, tables.windowHeight)) {
        if (!isScatterId(tables, id)) continue;
        plan.haveBonusInResult = true;
        if (++tally.BonusCnt == 2) tally.BonusCnt2StartFrom = reel;
    }
    plan.bonusIndex = tally.BonusCnt;

    plan.lineResultList.reserve(static_cast<std::size_t>(count));
    // Runs backwards so that the entry at the stop, the top row, is pushed last.
    for (int k = count - 1; k >= 0; --k)
        plan.lineResultList.push_back(strip[static_cast<std::size_t>((plan.stop + k) % length)]);
    return plan;
}

} // namespace classic
