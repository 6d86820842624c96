#pragma once

#include "reels3/gui_slot_result.h"

#include <cstdint>
#include <vector>

namespace reels3 {

// Scatter pays and free spins of the machines with the free-spin feature, looked up by scatter
// count (a count beyond a table takes its last entry).
//
// The two free-spin tables are crossed on purpose, and the files rely on it: `freeSpin_table`
// serves spins played during free spins and `freeSpin_table_inFreeSpin` serves paid spins. The
// machine's `Init` call passes "freespin_table" and "freespin_table_freespin" in that order.
class Caculate3X3ScatterWin {
public:
    std::vector<int> scatter_payback;
    std::vector<int> freeSpin_table;
    std::vector<int> freeSpin_table_inFreeSpin;
    int freespin_win_multipiler = 1;

    void Init(std::vector<int> scatterPayback, std::vector<int> FreeSpinTable,
              std::vector<int> FreeSpinTableInFreespin, int freeSpinWinMultiplier);
    // The scatter pay multiple of the total bet (times the free-spin multiplier during free spins),
    // and the free spins won.
    int ScatterWin(int scatterCnt, bool inFreeSpin, int& FreeSpinTimes) const;
    // The line win, times the free-spin multiplier during free spins.
    std::int64_t LineWin(std::int64_t lineWinNumber, bool inFreeSpin) const;

    // The scatter step of a settled spin: scatter win, free spins and the multiplied line win. The
    // win ratio and level keep describing the line win before this step.
    void applyTo(GUISlotResult& result, int scatterCnt, bool inFreeSpin, std::int64_t totalBet) const;
};

} // namespace reels3
