/*
 * Turns a number of scatters into a pay multiple and a number of free spins by table lookup. Init
 * must supply the tables first, as empty ones yield 0; applyTo then combines ScatterWin and
 * LineWin and writes the outcome into a spin's result.
 */
#include "reels3/caculate3x3_scatter_win.h"

#include <algorithm>

namespace reels3 {

namespace {

// The count is clamped to the table: {0, 0, 0, 5} gives 5 for three scatters and also for four,
// and a negative count takes the first entry.
int entryFor(const std::vector<int>& table, int count) {
    if (table.empty()) return 0;
    const int last = static_cast<int>(table.size()) - 1;
    return table[static_cast<std::size_t>(std::clamp(count, 0, last))];
}

} // namespace

void Caculate3X3ScatterWin::Init(std::vector<int> scatterPayback, std::vector<int> FreeSpinTable,
                                 std::vector<int> FreeSpinTableInFreespin, int freeSpinWinMultiplier) {
    scatter_payback = std::move(scatterPayback);
    freeSpin_table = std::move(FreeSpinTable);
    freeSpin_table_inFreeSpin = std::move(FreeSpinTableInFreespin);
    freespin_win_multipiler = freeSpinWinMultiplier;
}

int Caculate3X3ScatterWin::ScatterWin(int scatterCnt, bool inFreeSpin, int& FreeSpinTimes) const {
    int multiple = entryFor(scatter_payback, scatterCnt);
    if (inFreeSpin) multiple *= freespin_win_multipiler;
    FreeSpinTimes = entryFor(inFreeSpin ? freeSpin_table : freeSpin_table_inFreeSpin, scatterCnt);
    return multiple;
}

std::int64_t Caculate3X3ScatterWin::LineWin(std::int64_t lineWinNumber, bool inFreeSpin) const {
    return inFreeSpin ? lineWinNumber * freespin_win_multipiler : lineWinNumber;
}

void Caculate3X3ScatterWin::applyTo(GUISlotResult& result, int scatterCnt, bool inFreeSpin,
                                    std::int64_t totalBet) const {
    int freeSpins = 0;
    const int multiple = ScatterWin(scatterCnt, inFreeSpin, freeSpins);
    result.scatterWinMoney = totalBet * multiple;
    // The line win is multiplied in place, so this step must run once per result: with a
    // multiplier of 3 during free spins, 100 becomes 300, and a second run would make it 900. The
    // scatter win stays in its own field.
    result.rewardMoney = LineWin(result.rewardMoney, inFreeSpin);
    result.freeSpinNumbers = freeSpins;
}

} // namespace reels3
