#include "classic/rules/classic_odds.h"

#include "classic/rules/classic_round.h"
#include "classic/rules/pick_bonus.h"
#include "classic/rules/reel_draw.h"
#include "classic/rules/win_evaluation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace classic {

namespace {

// How often each symbol sits on a strip, as (id, share) pairs.
std::vector<std::pair<int, double>> symbolShares(const std::vector<int>& strip) {
    std::map<int, int> counts;
    for (int id : strip)
        ++counts[id];
    std::vector<std::pair<int, double>> shares;
    shares.reserve(counts.size());
    for (auto [id, count] : counts)
        shares.emplace_back(id, double(count) / double(strip.size()));
    return shares;
}

// The mean win of one line in bets per line: every combination of one symbol per reel, weighted by the
// reels' symbol shares and scored as the first payline.
double meanLineWin(const SymbolTables& tables, const ReelStrips& strips) {
    std::array<std::vector<std::pair<int, double>>, reelCount> shares;
    for (int reel = 0; reel < reelCount; ++reel)
        shares[reel] = symbolShares(strips[reel]);
    const auto& payline = tables.paylines.front();
    SymbolGrid window(tables.windowHeight, reelCount);
    SlotResult result;
    result.eachPaylineWinMoney.assign(tables.paylines.size(), 0);

    double mean = 0;
    std::array<std::size_t, reelCount> pick{};
    while (true) {
        double weight = 1;
        for (int reel = 0; reel < reelCount; ++reel) {
            const auto& [id, share] = shares[reel][pick[reel]];
            window.at(payline[reel], reel) = id;
            weight *= share;
        }
        // A line that starts on a scatter is left unscored, so no earlier pay may stay behind.
        result.eachPaylineWinMoney[0] = 0;
        result.winLines.clear();
        result.winWildIndex.clear();
        result.winTilesDictionart.clear();
        CheckThisLine(tables, payline, 0, window, 1, {}, result);
        mean += weight * double(result.eachPaylineWinMoney[0]);

        int reel = reelCount - 1;
        while (reel >= 0 && ++pick[reel] == shares[reel].size())
            pick[reel--] = 0;
        if (reel < 0) break;
    }
    return mean;
}

// The share of stops that show each number of scatters in the window, over all five reels.
std::vector<double> scatterCountShares(const SymbolTables& tables, const ReelStrips& strips) {
    std::vector<double> total{1.0};
    for (const auto& strip : strips) {
        std::vector<double> reel(static_cast<std::size_t>(tables.windowHeight) + 1, 0.0);
        for (int stop = 0; stop < static_cast<int>(strip.size()); ++stop) {
            int count = 0;
            for (int id : reelWindow(strip, stop, tables.windowHeight))
                if (tables.symbol(id).isScatter()) ++count;
            reel[static_cast<std::size_t>(count)] += 1.0 / double(strip.size());
        }
        std::vector<double> next(total.size() + reel.size() - 1, 0.0);
        for (std::size_t a = 0; a < total.size(); ++a)
            for (std::size_t b = 0; b < reel.size(); ++b)
                next[a + b] += total[a] * reel[b];
        total = std::move(next);
    }
    return total;
}

// What a window of `count` scatters scores apart from its lines, at one coin a line.
SlotResult scatterResult(const SymbolTables& tables, int count, bool isFreeSpin) {
    // Any symbol but the scatter fills the rest; the scatter score reads only the count.
    int filler = 0;
    while (tables.symbol(filler).isScatter())
        ++filler;
    SymbolGrid window(tables.windowHeight, reelCount, filler);
    for (int cell = 0; cell < count; ++cell)
        window.at(cell / reelCount, cell % reelCount) = tables.scatterSymbolsList.front();
    SlotResult result;
    const int lines = static_cast<int>(tables.paylines.size());
    CheckScatterWin(tables, window, lines, 1, isFreeSpin, {}, result);
    return result;
}

// The mean win of one spin on the strips, lines and scatters, in total bets.
double meanSpinReturn(const SymbolTables& tables, const ReelStrips& strips, const std::vector<double>& counts,
                      bool isFreeSpin) {
    const double lines = double(tables.paylines.size());
    double mean = meanLineWin(tables, strips);
    for (std::size_t count = 0; count < counts.size(); ++count)
        mean += counts[count] * double(scatterResult(tables, int(count), isFreeSpin).scatterWinMoney) / lines;
    return mean;
}

// The mean number of spins of a bonus that starts with `start`, when each free spin retriggers with
// the given (share, award) odds.
double meanBonusSpins(int start, const std::vector<std::pair<double, int>>& retriggers, int maxFreeSpins) {
    const int most = std::max(start, maxFreeSpins);
    // spins[played][repeat]: spins still to come with `played` of `repeat` done. A retrigger never
    // lowers the count, so every value needs only a larger `played` or an equal or larger `repeat`.
    std::vector<std::vector<double>> spins(std::size_t(most) + 1,
                                           std::vector<double>(std::size_t(most) + 1, 0));
    for (int repeat = most; repeat >= 0; --repeat)
        for (int played = repeat - 1; played >= 0; --played) {
            double next = 1;
            double plain = 1;
            for (auto [share, award] : retriggers) {
                if (award <= 0) continue;
                plain -= share;
                next += share * spins[played + 1][retriggeredRepeatTimes(repeat, award, maxFreeSpins)];
            }
            spins[played][repeat] = next + plain * spins[played + 1][repeat];
        }
    return spins[0][start];
}

// The standard deviation from the mean of the squares and the mean.
double spread(double meanOfSquares, double mean) {
    return std::sqrt(std::max(meanOfSquares - mean * mean, 0.0));
}

// Half the width of the 95 % confidence interval of a mean over `rounds` draws.
double margin95(double standardDeviation, std::int64_t rounds) {
    return rounds > 0 ? 1.96 * standardDeviation / std::sqrt(double(rounds)) : 0;
}

} // namespace

ClassicSetOdds exactSetOdds(const SymbolTables& tables, const SpinData& set) {
    ClassicSetOdds odds;
    const auto baseCounts = scatterCountShares(tables, set.baseWheel);
    odds.baseReturn = meanSpinReturn(tables, set.baseWheel, baseCounts, false);

    std::vector<std::pair<double, int>> retriggers;
    double freeSpinReturn = 0;
    const bool freeSpins = tables.freeSpinNum && set.hasFreeWheel();
    if (freeSpins) {
        const auto freeCounts = scatterCountShares(tables, set.freeWheel);
        freeSpinReturn = meanSpinReturn(tables, set.freeWheel, freeCounts, true);
        for (std::size_t count = 0; count < freeCounts.size(); ++count)
            retriggers.emplace_back(freeCounts[count],
                                    scatterResult(tables, int(count), true).freeSpinNumbersOfTime);
    }
    double bonusSpins = 0;
    for (std::size_t count = 0; count < baseCounts.size(); ++count) {
        const auto won = scatterResult(tables, int(count), false);
        if (!won.isHitFreeSpin) continue;
        odds.featureRate += baseCounts[count];
        if (set.kind == WheelKind::PirateSpinWheel)
            odds.pickBonusReturn +=
                baseCounts[count] * meanPickBonusWin(set.bonusDetail, won.scatterSymbolCount - 3);
        if (!freeSpins) continue;
        const double spins =
            meanBonusSpins(won.freeSpinNumbersOfTime, retriggers, tables.MaxFreeSpinNumbersOfTime);
        bonusSpins += baseCounts[count] * spins;
        odds.freeSpinReturn += baseCounts[count] * won.freeSpinMultiplier * spins * freeSpinReturn;
    }
    odds.meanFreeSpins = odds.featureRate > 0 ? bonusSpins / odds.featureRate : 0;
    return odds;
}

double SimulatedOdds::margin() const {
    return margin95(standardDeviation, rounds);
}

SimulatedOdds simulateSet(const SymbolTables& tables, const SpinData& set, std::int64_t rounds,
                          std::uint64_t seed) {
    SimulatedOdds odds;
    engine::Random random(seed);
    const int lines = static_cast<int>(tables.paylines.size());
    double sum = 0;
    double squares = 0;
    std::int64_t hits = 0;
    std::int64_t features = 0;
    std::int64_t respinRounds = 0;
    for (std::int64_t round = 0; round < rounds; ++round) {
        const auto outcome = playRound(tables, set, lines, 1, random);
        const double win = double(outcome.totalWin()) / lines;
        sum += win;
        squares += win * win;
        if (outcome.base.rewardMoney > 0) ++hits;
        if (outcome.base.isHitFreeSpin) ++features;
        if (outcome.respins > 0) ++respinRounds;
        odds.topWin = std::max(odds.topWin, win);
    }
    if (rounds <= 0) return odds;
    const double n = double(rounds);
    odds.rounds = rounds;
    odds.meanReturn = sum / n;
    odds.standardDeviation = spread(squares / n, odds.meanReturn);
    odds.hitRate = double(hits) / n;
    odds.featureRate = double(features) / n;
    odds.respinRate = double(respinRounds) / n;
    return odds;
}

double FeatureOdds::margin() const {
    return margin95(standardDeviation, rounds);
}

FeatureOdds simulateFeatures(const SymbolTables& tables, const SpinData& set, std::int64_t rounds,
                             std::uint64_t seed) {
    FeatureOdds odds;
    if (rounds <= 0) return odds;
    engine::Random random(seed);
    const int lines = static_cast<int>(tables.paylines.size());
    double freeSpins = 0, respins = 0, pickBonus = 0, squares = 0;
    std::int64_t respinRounds = 0;
    for (std::int64_t round = 0; round < rounds; ++round) {
        const auto window =
            windowForStops(set, drawStops(set, false, false, random), tables.windowHeight, false, false);
        if (!startsFeature(tables, set, window)) continue;
        const auto outcome = playRoundFrom(tables, set, window, lines, 1, random);
        freeSpins += double(outcome.freeSpinWin) / lines;
        respins += double(outcome.respinWin) / lines;
        pickBonus += double(outcome.pickBonusWin) / lines;
        const double feature = double(outcome.featureWin()) / lines;
        squares += feature * feature;
        if (outcome.respins > 0) ++respinRounds;
    }
    const double n = double(rounds);
    odds.rounds = rounds;
    odds.freeSpinReturn = freeSpins / n;
    odds.respinReturn = respins / n;
    odds.pickBonusReturn = pickBonus / n;
    odds.respinRate = double(respinRounds) / n;
    odds.standardDeviation = spread(squares / n, odds.totalReturn());
    return odds;
}

} // namespace classic
