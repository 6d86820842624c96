/*
 * Sorts each hand's code into the bead road, the win counts and the big road, then derives three
 * further roads from the big road's shape. The order matters: the big road takes its mark, the
 * ended run's count is stored, and only then are the derived roads judged, since they read both.
 */
#include "tables/baccarat/score_roads.h"

namespace tables {

void ScoreRoads::addRecord(int code) {
    int side = 0;
    int beadBase = 0;
    if (code >= 200 && code < 300) {
        side = player;
        ++playerWins;
    } else if (code >= 300 && code < 400) {
        beadBase = 4;
        ++ties;
    } else if (code >= 400 && code < 500) {
        side = banker;
        beadBase = 8;
        ++bankerWins;
    } else {
        return;
    }
    int pairs = code % 100;
    // Code 411 has pairs = 11 and gives 8 + 3 = 11, the highest entry.
    bead.push_back(beadBase + (pairs == 1 ? 1 : pairs == 10 ? 2 : pairs == 11 ? 3 : 0));

    if (side == 0) {
        // A tie before the first run leaves the big road empty; during a run it marks the newest cell.
        if (big.empty()) return;
        // Only the cell's value changes, not the grid's `last`, so the same side winning next
        // still continues the run.
        big.at(big.x, big.y) += tieStep;
        stepDerived();
        return;
    }
    bool opening = big.empty();
    // Both values are read before place(), which fills the grid and moves `origin` when a new run
    // opens.
    int endedRun = big.origin;
    if (big.place(side) && !opening) {
        if (int(counts.size()) <= endedRun) counts.resize(std::size_t(endedRun) + 1, 0);
        counts[std::size_t(endedRun)] = big.filledRows(endedRun);
    }
    if (!opening) stepDerived();
}

int ScoreRoads::derivedMark(int n, int x, int y) const {
    bool due = x > n || (x == n && y >= 1);
    if (!due) return 0;
    // The top of a new run compares the lengths of earlier columns: for n = 2 and x = 3, column 2
    // against column 1.
    if (y == 0) return count(x - 1) == count(x - 1 - n) ? repeats : breaks;
    if (n == 1) return big.cell(x - 1, y) != 0 ? repeats : breaks;
    if (big.cell(x - n, y) != 0) return repeats;
    if (big.cell(x - 1, y) != 0 || big.cell(x - 2, y) != 0) return breaks;
    return repeats;
}

void ScoreRoads::stepDerived(int n, int x, int y) {
    // A mark of 0 means none is due, and must not be placed because 0 stands for an empty cell.
    if (int mark = derivedMark(n, x, y)) derived[std::size_t(n - 1)].place(mark);
}

void ScoreRoads::stepDerived() {
    for (int n = 1; n <= 3; ++n)
        stepDerived(n, big.origin, big.y);
}

} // namespace tables
