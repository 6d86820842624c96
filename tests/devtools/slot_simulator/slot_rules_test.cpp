/*
 * Checks the payout rules of the slot simulator: what a line of five symbols pays, what scatters
 * pay across the window, and how the reel strips are laid out. Line cases run through lineWin from
 * one table, so a new rule needs only a new row. Scatter wins chain scatterCount into scatterWin
 * on a view indexed by reel, then row. The strip test visits every stop of both reel sets.
 */
#include "devtools/slot_simulator/slot_rules.h"

#include <gtest/gtest.h>

using namespace SlotSimulation;

namespace {

constexpr int W = wild;
constexpr int S = scatter;
constexpr int shirt = 0, mic = 2, airplane = 3, money = 4, solo = 8, poster = 10;

struct LineCase {
    const char* what;
    Line line;
    // Second argument of lineWin. With it set a wild neither stands in for a symbol nor doubles,
    // yet a run of leading wilds still pays as its own symbol.
    bool wildsOff;
    LineWin expected; // symbol and count matter only when the line pays
};

} // namespace

TEST(SlotRules, LineWinPaysRunsSubstitutesWildsAndPrefersTheBetterWildRun) {
    // A wild anywhere on the line doubles a plain win, even one behind the run. With leading wilds
    // the dearer reading wins: W W W poster mic gives 500 for four posters against 250 for three
    // wilds.
    const LineCase cases[] = {
        {"three plain symbols", {shirt, shirt, shirt, mic, money}, false, {shirt, 3, 5}},
        {"five posters", {poster, poster, poster, poster, poster}, false, {poster, 5, 1250}},
        {"a run of one pays nothing", {mic, shirt, shirt, shirt, shirt}, false, {mic, 1, 0}},
        {"a substituted wild doubles", {airplane, W, airplane, money, mic}, false, {airplane, 3, 20}},
        {"a wild after the run still doubles", {solo, solo, airplane, W, mic}, false, {solo, 2, 4}},
        {"leading wilds take the first plain symbol", {W, W, money, money, shirt}, false, {money, 4, 100}},
        {"three wilds beat four doubled shirts", {W, W, W, shirt, mic}, false, {W, 3, 250}},
        {"four doubled posters beat three wilds", {W, W, W, poster, mic}, false, {poster, 4, 500}},
        {"five wilds pay their own run doubled", {W, W, W, W, W}, false, {W, 5, 20000}},
        {"a scatter ends the wild run", {W, W, S, money, money}, false, {W, 2, 20}},
        {"a lone wild before a scatter pays nothing", {W, S, money, money, money}, false, {W, 1, 0}},
        {"wilds off: nothing is substituted",
         {airplane, W, airplane, airplane, airplane},
         true,
         {airplane, 1, 0}},
        {"wilds off: leading wilds still pay", {W, W, W, poster, poster}, true, {W, 3, 250}},
        {"wilds off: five wilds are not doubled", {W, W, W, W, W}, true, {W, 5, 10000}},
    };
    for (const auto& c : cases) {
        const LineWin scored = lineWin(c.line, c.wildsOff);
        if (c.expected.win > 0)
            EXPECT_EQ(scored, c.expected) << c.what;
        else
            EXPECT_EQ(scored.win, 0) << c.what;
    }
}

TEST(SlotRules, ScattersPayOnTheTotalBetAnywhereInTheWindow) {
    View view{};
    for (auto& reel : view)
        reel.fill(shirt);
    EXPECT_EQ(scatterWin(scatterCount(view)), 0);
    // One scatter pays nothing, two pay 40 and three pay 100. Each goes on another row, so the
    // count cannot depend on a line.
    view[1][2] = S;
    EXPECT_EQ(scatterWin(scatterCount(view)), 0);
    view[2][0] = S;
    EXPECT_EQ(scatterWin(scatterCount(view)), 40);
    view[3][1] = S;
    EXPECT_EQ(scatterCount(view), 3);
    EXPECT_EQ(scatterWin(scatterCount(view)), 100);
}

TEST(SlotRules, StripsHaveTheirLengthsAndAtMostOneScatterPerWindow) {
    EXPECT_EQ(combinationCount(baseReels), 86'206'208);
    EXPECT_EQ(combinationCount(freeReels), 21'818'544);
    for (const ReelSet* reels : {&baseReels, &freeReels}) {
        for (int reel = 0; reel < reelCount; ++reel) {
            const auto& strip = (*reels)[reel];
            for (std::size_t stop = 0; stop < strip.size(); ++stop) {
                int scatters = 0;
                for (int row = 0; row < rowCount; ++row)
                    scatters += strip[(stop + row) % strip.size()] == S;
                // The outer reels carry no scatter, so a window holds at most reelCount - 2 of
                // them. The modulo lets a window at the last stops run on into the start of the
                // strip.
                const int allowed = reel == 0 || reel == reelCount - 1 ? 0 : 1;
                EXPECT_LE(scatters, allowed) << "reel " << reel + 1 << " stop " << stop;
            }
        }
    }
}
