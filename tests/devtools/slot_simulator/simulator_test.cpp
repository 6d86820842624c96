/*
 * Checks that the fast scoring by table gives the same statistics as scoring line by line, in
 * brute force and in random play. A helper runs a simulator and keeps its final counters together
 * with each progress report, so that two runs can be compared as a whole. Further tests cover the
 * seed, the sums the counters must keep, the moments of the progress reports and the refusal of
 * unusable reels.
 */
#include "devtools/slot_simulator/simulator.h"

#include <gtest/gtest.h>

#include <vector>

using namespace SlotSimulation;

namespace {

// A small machine crowded with wilds and scatters, scatters on reel 1 as well, so that every road of
// the scoring comes up in a brute force short enough to play line by line.
constexpr std::array<int, 9> crowded1{11, 12, 3, 11, 10, 0, 8, 11, 9};
constexpr std::array<int, 7> crowded2{12, 11, 10, 11, 4, 8, 12};
constexpr std::array<int, 8> crowded3{11, 11, 9, 12, 2, 10, 11, 5};
constexpr std::array<int, 6> crowded4{10, 11, 12, 6, 11, 11};
constexpr std::array<int, 7> crowded5{11, 3, 11, 10, 12, 9, 7};

// Replaces the base reels only; the free reels stay those of a default machine.
Machine crowdedMachine() {
    Machine machine;
    machine.baseReels = {crowded1, crowded2, crowded3, crowded4, crowded5};
    return machine;
}

struct Played {
    Statistics statistics;
    std::vector<Progress> progress;
};

// Runs one simulation to its end. Two calls that differ only in the scoring can be compared
// directly, and a progress step of 0 leaves the list of reports empty.
Played play(const PlayOptions& options, Scoring scoring, std::uint64_t seed = 1, const Machine& machine = {},
            std::int64_t progressStep = 0) {
    Simulator simulator(options, seed, scoring, machine);
    Played played;
    simulator.run(progressStep, [&](const Progress& now) { played.progress.push_back(now); });
    played.statistics = simulator.statistics();
    return played;
}

} // namespace

TEST(Simulator, BruteForceFromTheTableMatchesLineByLineToTheCoin) {
    for (bool wildsOff : {false, true}) {
        PlayOptions options;
        options.bruteForce = true;
        options.wildsOff = wildsOff;
        const Played reference = play(options, Scoring::lineByLine, 1, crowdedMachine(), 1000);
        const Played fast = play(options, Scoring::table, 1, crowdedMachine(), 1000);
        // The product of the five strip lengths, 21'168 games.
        EXPECT_EQ(reference.statistics.totalNumberOfGames, 9 * 7 * 8 * 6 * 7);
        // Makes sure the scatter wins really occur, since two runs without any would agree on them
        // for nothing.
        EXPECT_GT(reference.statistics.baseSymbolMoney[3][scatter], 0) << "the machine shows three scatters";
        EXPECT_EQ(fast.statistics, reference.statistics) << "wildsOff " << wildsOff;
        EXPECT_EQ(fast.progress, reference.progress) << "wildsOff " << wildsOff;
        // Reports come before games 0, 1000 and so on up to 21'000, which makes 22.
        EXPECT_EQ(reference.progress.size(), 22u);
    }
}

// Both scorings start from the same seed, so they must meet the same games and agree on every
// counter.
TEST(Simulator, RandomPlayFromTheTableMatchesLineByLineToTheCoin) {
    PlayOptions plain, freeOff, wildsOff;
    freeOff.freeOff = true;
    wildsOff.wildsOff = true;
    for (PlayOptions options : {plain, freeOff, wildsOff}) {
        options.games = 20'000;
        const Played reference = play(options, Scoring::lineByLine, 99);
        const Played fast = play(options, Scoring::table, 99);
        EXPECT_EQ(fast.statistics, reference.statistics)
            << "freeOff " << options.freeOff << " wildsOff " << options.wildsOff;
        // Free games must turn up in the runs that allow them, or the comparison would not cover
        // them, and must be absent when switched off.
        EXPECT_EQ(reference.statistics.totalNumberOfFreeGames > 0, !options.freeOff);
    }
}

// The same seed repeats the full statistics, and a neighbouring one gives a different sum won. The
// rest are sums that hold for any seed, such as base and free money making up the total.
TEST(Simulator, SeededRandomPlayIsReproducibleAndKeepsItsBooks) {
    PlayOptions options;
    options.games = 100'000;
    const Statistics first = play(options, Scoring::table, 2024).statistics;
    EXPECT_EQ(play(options, Scoring::table, 2024).statistics, first);
    EXPECT_NE(play(options, Scoring::table, 2025).statistics.wonMoney, first.wonMoney);

    EXPECT_EQ(first.totalNumberOfGames, 100'000);
    EXPECT_EQ(first.lostMoney, 100'000 * totalBet);
    EXPECT_EQ(first.wonMoney, first.baseMoney + first.freeMoney);
    // Every start and every restart inside free games adds 15 games, all at four times the win.
    EXPECT_GT(first.totalNumberOfFreeGameRestarts, 0);
    EXPECT_EQ(first.totalNumberOfFreeGames,
              freeGamesAward * (first.totalNumberOfFreeGameStarts + first.totalNumberOfFreeGameRestarts));
    EXPECT_EQ(first.freeMoney % freeGamesWinMultiplier, 0);
    // The free money booked per symbol must reach the total with the multiplier already in it.
    std::int64_t freeTallied = 0;
    for (const auto& row : first.freeSymbolMoney)
        for (std::int64_t money : row)
            freeTallied += money;
    EXPECT_EQ(freeTallied, first.freeMoney);
}

// Ten games with a step of 4 report before games 0, 4 and 8. The report before game 8 holds eight
// bets, as that game has not been paid for yet.
TEST(Simulator, ProgressHearsTheCountersBeforeEveryStepthGame) {
    PlayOptions options;
    options.games = 10;
    const Played played = play(options, Scoring::table, 5, {}, 4);
    ASSERT_EQ(played.progress.size(), 3u);
    EXPECT_EQ(played.progress[0], (Progress{0, 0, 0, 0, 0}));
    EXPECT_EQ(played.progress[1].game, 4);
    EXPECT_EQ(played.progress[2].lostMoney, 8 * totalBet);

    EXPECT_TRUE(play(options, Scoring::table, 5, {}, 0).progress.empty());
}

// Symbols run from 0 to 12, so 13 is the first unknown one. One fault sits in the base reels and
// the other in the free reels, and both are refused when the simulator is built, before any game
// is played.
TEST(Simulator, RefusesAMachineWithAnEmptyStripOrAnUnknownSymbol) {
    constexpr std::array<int, 3> unknown{0, 13, 1};
    Machine empty;
    empty.baseReels[2] = {};
    Machine bad;
    bad.freeReels[4] = unknown;
    EXPECT_THROW(Simulator({}, 1, Scoring::table, empty), std::invalid_argument);
    EXPECT_THROW(Simulator({}, 1, Scoring::lineByLine, bad), std::invalid_argument);
}
