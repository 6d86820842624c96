/*
 * Turns a stopped window into a SlotResult: the pay of each played line, the scatter pay with its
 * free-spin award, and the win flags. Both public scorers go through evaluate, which runs
 * scoreLine for each played line and then CheckScatterWin; they differ in the sticky-wild rule
 * they pass down and in how they grade the total. The helpers add to one shared SlotResult, so it
 * has to start fresh for each window, and the total is summed only once both parts are in.
 */
#include "classic/rules/win_evaluation.h"

#include <algorithm>

namespace classic {

namespace {

// The highest scatter count any table is indexed by: pay rows and award tables have 6 entries.
constexpr int maxScatterCount = payRowLength - 1;

// What a sticky wild over a reel does to a line: whether it stands in for the target, and the factor.
struct Sticky {
    // With these defaults the line goes by the symbol on the reel alone.
    bool substitutes = false;
    int multiplier = 1;
};

using StickyRule = Sticky (*)(int tableValue, bool overWild, bool isFreeSpin);

// The machine reads the last digit of the value as the multiplier, in any state.
Sticky liveSticky(int tableValue, bool, bool) {
    // A value of 12 gives a factor of 2, while 0, 10 and negative values leave no positive digit
    // and so no sticky wild.
    const int m = tableValue % 10;
    return m > 0 ? Sticky{true, m} : Sticky{};
}

// The developer simulation lets a sticky wild multiply only in free spins.
Sticky simulationSticky(int tableValue, bool overWild, bool isFreeSpin) {
    if (tableValue <= 0) return {};
    // A factor of 1 still counts as a sticky wild, so over a wild symbol it takes the place of
    // that symbol's own multiplier in scoreLine.
    if (!isFreeSpin) return {true, 1};
    // A value of 2 gives 2, or 3 over a wild symbol; a value of 3 over a wild would be 4 and is
    // cut to 3.
    return {true, std::min(overWild ? tableValue + 1 : tableValue, 3)};
}

// Several lines can multiply on the same reel, so a reel is listed once, in the order first seen.
void addOnce(std::vector<int>& list, int value) {
    if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

void scoreLine(const SymbolTables& tables, const std::array<int, reelCount>& payline, int order,
               const SymbolGrid& window, std::int64_t betPerLine, const SymbolGrid& wildTable,
               bool isFreeSpin, StickyRule sticky, SlotResult& result) {
    // A payline holds reelCount rows, so a wider window is cut to that many reels.
    const int width = std::min(tables.windowWidth, reelCount);
    auto symbolAt = [&](int reel) -> const Symbol& { return tables.symbol(window.at(payline[reel], reel)); };
    // A line that opens on such a symbol leaves the result untouched.
    if (symbolAt(0).paysAnywhere()) return;

    int leadingWilds = 0;
    while (leadingWilds < width && symbolAt(leadingWilds).isWild())
        ++leadingWilds;
    // When every reel is wild the index stops at the last one, which makes a wild the target.
    const Symbol& target = symbolAt(std::min(leadingWilds, width - 1));
    const std::int64_t wildPay = std::int64_t{tables.Symbols[0].paytable[leadingWilds]} * betPerLine;

    std::vector<Cell> run;
    std::vector<int> multiplyingReels;
    std::int64_t product = 1;
    // A target that pays anywhere leaves the run empty, so the line is left with entry 0 of its
    // row and the leading wilds' pay.
    if (!target.paysAnywhere()) {
        for (int reel = 0; reel < width; ++reel) {
            const Symbol& here = symbolAt(reel);
            const auto over = sticky(wildTable.valueOr0(payline[reel], reel), here.isWild(), isFreeSpin);
            if (here.id != target.id && !here.isWild() && !over.substitutes) break;
            run.push_back({payline[reel], reel});
            if (over.substitutes || here.isWild()) {
                // A sticky wild's factor replaces the wild symbol's own; the two are not combined.
                // With a row entry of 10 for three, a line bet of 5 and one factor of 2, the line
                // pays 10 * 5 * 2 = 100.
                product *= over.substitutes ? over.multiplier : here.wildMultiplier;
                multiplyingReels.push_back(reel);
            }
        }
    }
    const int runLength = static_cast<int>(run.size());

    std::int64_t pay = std::int64_t{target.paytable[runLength]} * betPerLine * product;
    // On a tie the target's run stands. Two leading wilds worth 150 beat a run worth 100, and the
    // paying cells become the first two.
    if (pay < wildPay) {
        pay = wildPay;
        run.clear();
        for (int reel = 0; reel < leadingWilds; ++reel)
            run.push_back({payline[reel], reel});
    }
    if (pay > 0) {
        result.winTilesDictionart[order] = std::move(run);
        result.winLines.push_back(order);
        for (int reel : multiplyingReels)
            addOnce(result.winWildIndex, reel);
    }
    result.maxHitCnt = std::max(result.maxHitCnt, runLength);
    result.eachPaylineWinMoney[static_cast<std::size_t>(order)] = pay;
    result.paylineWinMoney += pay;
}

SlotResult evaluate(const SymbolTables& tables, const SymbolGrid& window, int playedLines,
                    std::int64_t betPerLine, bool isFreeSpin, const SymbolGrid& wildTable,
                    StickyRule sticky) {
    SlotResult result;
    // Sized for all paylines, not just the played ones, so scoreLine can index by order and
    // unplayed lines read 0.
    result.eachPaylineWinMoney.assign(tables.paylines.size(), 0);
    result.IntResult = window;
    const int lines = std::clamp(playedLines, 0, static_cast<int>(tables.paylines.size()));
    for (int order = 0; order < lines; ++order)
        scoreLine(tables, tables.paylines[static_cast<std::size_t>(order)], order, window, betPerLine,
                  wildTable, isFreeSpin, sticky, result);
    CheckScatterWin(tables, window, playedLines, betPerLine, isFreeSpin, wildTable, result);
    result.rewardMoney = result.paylineWinMoney + result.scatterWinMoney;
    result.isHitFiveOfKind = result.maxHitCnt > 4;
    return result;
}

} // namespace

// The first threshold the ratio stays under gives the level, so a ratio equal to a threshold has
// already passed it.
int winLevelFor(float winRatio) {
    for (int level = 0; level < 4; ++level)
        if (winRatio < static_cast<float>(animationLevel[level])) return level;
    return 4;
}

void CheckThisLine(const SymbolTables& tables, const std::array<int, reelCount>& payline, int order,
                   const SymbolGrid& strResults, std::int64_t betPerLine, const SymbolGrid& wildTable,
                   SlotResult& result) {
    // Growing the list makes room for this order without losing lines scored earlier.
    if (result.eachPaylineWinMoney.size() < tables.paylines.size())
        result.eachPaylineWinMoney.resize(tables.paylines.size(), 0);
    scoreLine(tables, payline, order, strResults, betPerLine, wildTable, false, liveSticky, result);
}

void CheckScatterWin(const SymbolTables& tables, const SymbolGrid& strResults, int playedLinesNumber,
                     std::int64_t betPerLine, bool isFreeSpin, const SymbolGrid& scatterTable,
                     SlotResult& result) {
    int count = 0;
    for (int row = 0; row < strResults.rows(); ++row)
        for (int reel = 0; reel < strResults.reels(); ++reel) {
            const Symbol& symbol = tables.symbol(strResults.at(row, reel));
            if (symbol.isScatter()) ++count;
            const int sticky = scatterTable.valueOr0(row, reel);
            // Table values 1 and 2 mark the reel as holding a wild even when the symbol under them
            // is another.
            if (symbol.isWild() || sticky == 1 || sticky == 2) addOnce(result.wildIndex, reel);
        }
    // More scatters than the tables have entries count as the most they have.
    int cap = maxScatterCount;
    // With 4 entries in freeSpinNum the cap is 3, so five scatters count as three for both the
    // award and the pay.
    if (tables.freeSpinNum && !tables.freeSpinNum->empty())
        cap = std::min(cap, static_cast<int>(tables.freeSpinNum->size()) - 1);
    count = std::min(count, cap);
    result.scatterSymbolCount = count;

    const auto index = static_cast<std::size_t>(count);
    if (!isFreeSpin) {
        if (tables.freeSpinNum) {
            result.freeSpinNumbersOfTime = (*tables.freeSpinNum)[index];
            if (result.freeSpinNumbersOfTime > 0) {
                result.isHitFreeSpin = true;
                result.freeSpinMultiplier = (*tables.freeSpinMultipilier)[index];
            }
        } else {
            // Without an award table three scatters raise the flag, and the number of spins is
            // left alone.
            result.isHitFreeSpin = count > 2;
        }
    } else if (tables.freeSpinNumInFreeSpin) {
        // An award won during free spins sets no multiplier.
        result.freeSpinNumbersOfTime = (*tables.freeSpinNumInFreeSpin)[index];
        result.isHitFreeSpin = result.freeSpinNumbersOfTime > 0;
    }

    // The list must hold at least one symbol, even for a window without scatters.
    const Symbol& scatter = tables.symbol(tables.scatterSymbolsList.front());
    // A row entry of 2 with 20 lines at 5 each pays 5 * (20 * 2) = 200.
    result.scatterWinMoney = betPerLine * (std::int64_t{playedLinesNumber} * scatter.paytable[index]);
}

SlotResult resultForArray(const SymbolTables& tables, const SymbolGrid& strResults, int playedLinesNumber,
                          std::int64_t betPerLine, bool isFreeSpin, const SymbolGrid& wildScatterTable) {
    auto result =
        evaluate(tables, strResults, playedLinesNumber, betPerLine, isFreeSpin, wildScatterTable, liveSticky);
    const std::int64_t totalBet = betPerLine * playedLinesNumber;
    // Bet max can leave no line played; such a spin has no ratio to speak of.
    result.winRatio =
        totalBet > 0 ? static_cast<float>(result.rewardMoney) / static_cast<float>(totalBet) : 0.f;
    result.winAnimationLevel = winLevelFor(result.winRatio);
    if (result.winRatio >= bigWinRatio) {
        // At most one of the two flags is set.
        result.isHitHuuugeWin = result.winRatio >= hugeWinRatio;
        result.isHitBigWin = !result.isHitHuuugeWin;
    }
    return result;
}

SlotResult resultForTestArray(const SymbolTables& tables, const SymbolGrid& strResults, int playedLinesNumber,
                              std::int64_t betPerLine, const SymbolGrid& wildTable, bool isFreeSpin) {
    auto result =
        evaluate(tables, strResults, playedLinesNumber, betPerLine, isFreeSpin, wildTable, simulationSticky);
    const std::int64_t totalBet = betPerLine * playedLinesNumber;
    // Whole division drops the remainder: a reward of 1040 on a bet of 150 gives 6, not yet a big
    // win.
    const std::int64_t ratio = totalBet > 0 ? result.rewardMoney / totalBet : 0;
    result.winRatio = static_cast<float>(ratio);
    if (ratio > 6) {
        result.isHitHuuugeWin = ratio > 29;
        result.isHitBigWin = !result.isHitHuuugeWin;
    }
    return result;
}

} // namespace classic
