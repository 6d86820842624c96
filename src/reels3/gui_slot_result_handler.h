#pragma once

#include "reels3/caculate3x3_payline_win.h"
#include "reels3/gui_slot_result.h"

#include "engine/scene/component.h"

#include <cstdint>
#include <vector>

namespace reels3 {

// Scores a stopped 3x3 window (by reel, then row) on every payline. Each payline's pay multiple is
// multiplied by the total bet in single precision and truncated, as the machines always paid:
// 0.7 x 150 is 105, and 15 x 150,000,000 is 2,249,999,872. The win level counts the thresholds
// (multiples of the total bet) that the line win reaches; scatters are not part of it.
GUISlotResult evaluateWindow(const Caculate3X3PaylineWin& evaluator,
                             const std::vector<std::vector<int>>& paylines,
                             const std::vector<std::vector<int>>& GameOutcome, std::int64_t totalBet,
                             const std::vector<int>& animationLevel);

// The index of the first threshold above the ratio, or the number of thresholds.
int winLevelFor(float winRatio, const std::vector<int>& animationLevel);

// The scene's window scorer, on the node "SlotResult" (placed by the scene, never added). It owns
// the payline evaluator the machine plays with: the machine controller fills it at start-up from the
// symbol table (`paylineWin.InitFrom`, `paylines`, `animationLevel`) and it goes with the scene.
class GUISlotResultHandler : public engine::Component {
public:
    std::vector<int> animationLevel{1, 3, 10, 30};
    std::vector<std::vector<int>> paylines;
    Caculate3X3PaylineWin paylineWin;

    // The handler of the running scene, or empty when the scene has no "SlotResult" node with one.
    static engine::Ref<GUISlotResultHandler> Instance();

    // `betPerLine` is not used; pays are multiples of the total bet.
    GUISlotResult CalculateRusultForMatrixOutcome(const std::vector<std::vector<int>>& GameOutcome,
                                                  std::int64_t betPerLine, std::int64_t totalBet) const;

protected:
    void onDestroy() override;
};

} // namespace reels3
