#include "classic/rules/classic_round.h"

#include "classic/rules/reel_draw.h"
#include "classic/rules/win_evaluation.h"

#include <algorithm>

namespace classic {

namespace {

SlotResult spinOnce(const SymbolTables& tables, const SpinData& set, int lines, std::int64_t bet,
                    bool freeSpin, engine::Random& random) {
    const auto stops = drawStops(set, freeSpin, false, random);
    const auto window = windowForStops(set, stops, tables.windowHeight, freeSpin, false);
    return resultForArray(tables, window, lines, bet, freeSpin, {});
}

} // namespace

int retriggeredRepeatTimes(int repeatTimes, int spinTimes, int maxFreeSpins) {
    return std::max(repeatTimes, std::min(repeatTimes + spinTimes, maxFreeSpins));
}

RoundOutcome playRound(const SymbolTables& tables, const SpinData& set, int playedLines,
                       std::int64_t betPerLine, engine::Random& random) {
    RoundOutcome outcome;
    outcome.base = spinOnce(tables, set, playedLines, betPerLine, false, random);
    if (!outcome.base.isHitFreeSpin || !tables.freeSpinNum) return outcome;

    int repeatTimes = outcome.base.freeSpinNumbersOfTime;
    const std::int64_t multiplier = outcome.base.freeSpinMultiplier;
    while (outcome.freeSpinsPlayed < repeatTimes) {
        const auto spin = spinOnce(tables, set, playedLines, betPerLine, true, random);
        outcome.freeSpinWin += spin.rewardMoney * multiplier;
        if (spin.isHitFreeSpin)
            repeatTimes = retriggeredRepeatTimes(repeatTimes, spin.freeSpinNumbersOfTime,
                                                 tables.MaxFreeSpinNumbersOfTime);
        ++outcome.freeSpinsPlayed;
    }
    return outcome;
}

} // namespace classic
