/*
 * Scores every payline of a stopped window against the evaluator, adds up the coins and grades the
 * sum against the win-level thresholds. The handler only supplies its own evaluator, paylines and
 * thresholds to the free function, which keeps no state between calls. The scatter and free-spin
 * fields stay at their defaults here.
 */
#include "reels3/gui_slot_result_handler.h"

#include "engine/core/wide_amounts.h"
#include "engine/scene/scene_lookup.h"
#include "engine/scene/world.h"

namespace reels3 {

// Thresholds must ascend. Reaching one exactly counts: with {1, 3, 10, 30}, a ratio of 3 gives
// level 2 and 2.9 gives level 1.
int winLevelFor(float winRatio, const std::vector<int>& animationLevel) {
    for (std::size_t i = 0; i < animationLevel.size(); ++i)
        if (winRatio < static_cast<float>(animationLevel[i])) return static_cast<int>(i);
    return static_cast<int>(animationLevel.size());
}

GUISlotResult evaluateWindow(const Caculate3X3PaylineWin& evaluator,
                             const std::vector<std::vector<int>>& paylines,
                             const std::vector<std::vector<int>>& GameOutcome, std::int64_t totalBet,
                             const std::vector<int>& animationLevel) {
    GUISlotResult result;
    const float bet = static_cast<float>(totalBet);
    for (const auto& rows : paylines) {
        const std::array<int, 3> line{GameOutcome[0][static_cast<std::size_t>(rows[0])],
                                      GameOutcome[1][static_cast<std::size_t>(rows[1])],
                                      GameOutcome[2][static_cast<std::size_t>(rows[2])]};
        std::array<bool, 3> flags{};
        const float pay = evaluator.CaculateThisLinePay(line, flags);
        // A float product on purpose: the pays of the machines are single precision.
        const float coins = pay * bet;
        // Each line is truncated before it is added, so fractions of separate lines never combine
        // into an extra coin.
        if (coins > 0)
            result.rewardMoney = engine::saturatingAdd(result.rewardMoney, engine::truncatedInt64(coins));
        // Losing lines are stored too, which keeps the matrix index equal to the payline index.
        result.symbolHitMatrix.push_back(flags);
    }
    result.raw_outcome_matrix = GameOutcome;
    // A zero bet would divide by zero, so it gives ratio 0.
    result.winRatio = totalBet > 0 ? static_cast<float>(result.rewardMoney) / bet : 0.f;
    result.winLevel = winLevelFor(result.winRatio, animationLevel);
    return result;
}

engine::Ref<GUISlotResultHandler> GUISlotResultHandler::Instance() {
    static engine::Ref<GUISlotResultHandler> cached;
    return engine::findCached(cached, "SlotResult");
}

GUISlotResult
GUISlotResultHandler::CalculateRusultForMatrixOutcome(const std::vector<std::vector<int>>& GameOutcome,
                                                      std::int64_t, std::int64_t totalBet) const {
    return evaluateWindow(paylineWin, paylines, GameOutcome, totalBet, animationLevel);
}

void GUISlotResultHandler::onDestroy() {
    paylineWin.UnInit();
}

} // namespace reels3
