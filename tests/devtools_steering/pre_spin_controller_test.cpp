/*
 * Tests the controller that chooses a slot view before the reels spin. It draws views from fixed
 * strips, scores them, and draws again until the win lies in a wanted band or, in the budgeted
 * modes, the redraws run out. The last win, redraw count, weights and chosen strips are static, so
 * a test calls a method and then reads those fields. Further tests cover the policies on top: the
 * count to a large win, the band tables for each scene, and the weights that follow the recent
 * return.
 */
#include "classic/state/slot_state.h"
#include "steering_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <string>

namespace devtools {
namespace {

using testing::SteeringTest;

class PreSpinControllerTest : public SteeringTest {};

using Rows = std::array<std::array<int, 5>, 3>;

// All three rows are the same, so each line reads the same five symbols whichever rows it crosses.
// The outer index is the row here, whereas the controller's view is indexed by reel first.
Rows reels(std::array<int, 5> symbolOfReel) {
    return {symbolOfReel, symbolOfReel, symbolOfReel};
}

TEST_F(PreSpinControllerTest, TheStripsHoldTheirFixedLengthsCountsAndOpenings) {
    struct Case {
        // A reference and not a copy: the check for symbol 9 tells the free strips apart by
        // address.
        const SteeringStrips& strips;
        std::array<std::size_t, 5> lengths;
        std::array<int, 5> wilds;
    };
    const std::vector<Case> cases{
        {ReelImageController::FreeReels(), {121, 140, 120, 120, 120}, {0, 5, 3, 3, 3}},
        {ReelImageController::ReelStrips(), {121, 124, 124, 121, 121}, {0, 7, 7, 4, 4}},
        {ReelImageController::HuuugeWinReels(), {121, 167, 167, 147, 147}, {0, 50, 50, 30, 30}},
    };
    for (const auto& c : cases)
        for (std::size_t reel = 0; reel < 5; ++reel) {
            const auto& strip = c.strips[reel];
            EXPECT_EQ(strip.size(), c.lengths[reel]);
            // Symbol 8 is the wild. The first reel has none in any set, so no drawn line can begin
            // with one.
            EXPECT_EQ(std::ranges::count(strip, 8), c.wilds[reel]);
            EXPECT_EQ(std::ranges::count(strip, 3), 11);
            EXPECT_EQ(std::ranges::count(strip, 9),
                      reel == 1 && &c.strips == &ReelImageController::FreeReels() ? 20 : 5);
        }
    // Counts alone would miss a reordered strip, so the first sixteen symbols of two strips are
    // fixed as well.
    const std::vector<int> base(ReelImageController::ReelStrips()[0].begin(),
                                ReelImageController::ReelStrips()[0].begin() + 16);
    EXPECT_EQ(base, (std::vector<int>{0, 6, 6, 4, 9, 3, 9, 5, 6, 7, 1, 4, 5, 2, 7, 1}));
    const std::vector<int> free(ReelImageController::FreeReels()[0].begin(),
                                ReelImageController::FreeReels()[0].begin() + 16);
    EXPECT_EQ(free, (std::vector<int>{5, 7, 6, 5, 6, 9, 1, 0, 9, 5, 5, 9, 4, 7, 4, 4}));
    EXPECT_EQ(std::ranges::count(ReelImageController::FreeReels()[1], 0), 20);
}

// A win is the table value times 20 lines times the bet of a line: 7 8 7 counts as three of symbol
// 7 and gives 4 * 20 * 15 = 1200. A leading wild does not take on the next symbol here, unlike in
// the slot simulator's lineWin, so 8 0 0 0 0 pays nothing.
TEST_F(PreSpinControllerTest, LinesPayByTheFixedRowsOfTheirLeadingSymbol) {
    struct Case {
        const char* what;
        Rows rows;
        std::int64_t win;
    };
    // 20 lines at 15 a line; every line crosses each reel once.
    const std::vector<Case> cases{
        {"five of symbol 0 on every line", reels({0, 0, 0, 0, 0}), 5600 * 20 * 15},
        {"a wild in the run substitutes", reels({7, 8, 7, 3, 3}), 4 * 20 * 15},
        {"a wild ends nothing: five with two wilds", reels({2, 8, 2, 8, 2}), 1260 * 20 * 15},
        {"a run of two pays nothing", reels({0, 0, 9, 0, 0}), 0},
        {"a line led by a wild counts wilds only", reels({8, 0, 0, 0, 0}), 0},
        {"wilds only pay nothing", reels({8, 8, 8, 8, 8}), 0},
        {"the bonus symbol pays nothing on a line", reels({9, 9, 9, 9, 9}), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(winOf(c.rows), c.win) << c.what;
}

TEST_F(PreSpinControllerTest, WinsAtHighBetsDoNotOverflow) {
    // The total bet becomes 20,000,000,000, beyond a 32-bit integer, and the win
    // 112,000,000,000,000. The expected product starts from a 64-bit value so that it does not
    // overflow either.
    classic::BetController::StaticBetPerLine = 1'000'000'000;
    EXPECT_EQ(winOf(reels({0, 0, 0, 0, 0})), std::int64_t{5600} * 20 * 1'000'000'000);
    EXPECT_EQ(PreSpinController::totalBet(), std::int64_t{20'000'000'000});
}

TEST_F(PreSpinControllerTest, TheFirstPlayTypeNeverCountsWildsOrMultipliesLines) {
    classic::SlotState::getInstance()->state = classic::SlotState::Bonus;
    // Called for what it leaves in the static fields, not for its result. The line holds three
    // wilds, and the count must still be 0 and the multiple 1.
    winOf(reels({7, 8, 7, 8, 8}));
    EXPECT_EQ(PreSpinController::WildCnt, 0);
    EXPECT_EQ(PreSpinController::EachLineMultiple, 1);
    PreSpinController::SimulateRandomly(true, "Normal");
    EXPECT_EQ(PreSpinController::Probability, &PreSpinController::symbolProbability);
}

TEST_F(PreSpinControllerTest, TheStripsFollowTheMachinesState) {
    PreSpinController::SimulateForOne();
    // The controller keeps a pointer to the strips, so comparing addresses shows which set was
    // drawn from.
    EXPECT_EQ(PreSpinController::SLOTREELSTRIPS, &ReelImageController::ReelStrips());
    classic::SlotState::getInstance()->state = classic::SlotState::Bonus;
    PreSpinController::SimulateForOne();
    EXPECT_EQ(PreSpinController::SLOTREELSTRIPS, &ReelImageController::FreeReels());
    // Three consecutive stops of each strip.
    const auto& view = *PreSpinController::view;
    for (std::size_t reel = 0; reel < 5; ++reel) {
        const auto& strip = ReelImageController::FreeReels()[reel];
        bool found = false;
        // The window wraps round the strip: on a strip of 121 symbols, stop 120 shows the entries
        // 120, 0 and 1.
        for (std::size_t stop = 0; stop < strip.size() && !found; ++stop)
            found = strip[stop] == view[reel][0] && strip[(stop + 1) % strip.size()] == view[reel][1] &&
                    strip[(stop + 2) % strip.size()] == view[reel][2];
        EXPECT_TRUE(found);
    }
}

TEST_F(PreSpinControllerTest, EachModeReturnsAWinInItsBandUnlessItsBudgetIsSpent) {
    // With 20 lines at 15 this is 300, so "easy" accepts 300 to 600, "mid-hard" up to 150,
    // "better" 2100 to 3000 and "best" 6000 to 10500.
    const std::int64_t t = PreSpinController::totalBet();
    struct Case {
        const char* name;
        const SteeringView& (*mode)();
        int budget;
        std::function<bool(std::int64_t)> inBand;
    };
    const std::vector<Case> cases{
        {"easy", PreSpinController::SimulateInEasyWay, 12, [t](auto w) { return t <= w && w <= 2 * t; }},
        {"hard", PreSpinController::SimulateInHardWay, 12, [](auto w) { return w == 0; }},
        {"normal", PreSpinController::SimulateInNormalWay, 12, [t](auto w) { return w <= t; }},
        {"mid-hard", PreSpinController::SimulateInMidHardWay, 12, [t](auto w) { return 2 * w <= t; }},
        {"better", PreSpinController::SimulateInBetterWay, 15,
         [t](auto w) { return 7 * t <= w && w <= 10 * t; }},
        {"best", PreSpinController::SimulateInBestWay, 15,
         [t](auto w) { return 20 * t <= w && w <= 35 * t; }},
    };
    for (const auto& c : cases) {
        int hits = 0;
        for (int call = 0; call < 200; ++call) {
            c.mode();
            const auto w = PreSpinController::PreviousMoneyCanGet;
            EXPECT_LE(PreSpinController::MaxCheckRepeat, c.budget) << c.name;
            // Once the budget is spent the last draw is returned as it is, so its win may lie
            // outside the band. Only a call that stopped earlier can be held to it.
            if (PreSpinController::MaxCheckRepeat < c.budget) {
                EXPECT_TRUE(c.inBand(w)) << c.name << " " << w;
            }
            hits += c.inBand(w);
        }
        // Guards against a mode that spends its budget on each call, which would slip past the
        // check above.
        EXPECT_GT(hits, 0) << c.name;
    }
}

TEST_F(PreSpinControllerTest, TheTwentiethSteeredSpinIsPushedToALargeWinAndRestartsTheCount) {
    // At the fixture's bet this is the smaller of 3000 and 1000, so 1000 already counts as large.
    const std::int64_t floor = std::min<std::int64_t>(10 * PreSpinController::totalBet(), 1000);
    int large = 0;
    for (int round = 0; round < 40; ++round) {
        // Nineteen spins are on record, so the next one is the twentieth. The stored count must
        // then be back at 0, whether or not a large win was found within the budget of 12.
        prefs().setInt("currentFrequence", 19);
        PreSpinController::SpinReelPreviously();
        EXPECT_EQ(prefs().getInt("currentFrequence"), 0);
        EXPECT_FALSE(PreSpinController::DidReturnBigWin);
        if (PreSpinController::MaxCheckRepeat < 12) {
            EXPECT_GE(PreSpinController::PreviousMoneyCanGet, floor);
        }
        large += PreSpinController::PreviousMoneyCanGet >= floor;
    }
    EXPECT_GT(large, 0);
    // An ordinary spin counts on, and is held down after a large win.
    PreSpinController::DidReturnBigWin = true;
    PreSpinController::SpinReelPreviously();
    EXPECT_EQ(prefs().getInt("currentFrequence"), 1);
    if (PreSpinController::MaxCheckRepeat < 12) {
        EXPECT_LE(PreSpinController::PreviousMoneyCanGet, PreSpinController::totalBet());
    }
}

TEST_F(PreSpinControllerTest, BandDrawsAcceptOnlyTheirBand) {
    const double t = static_cast<double>(PreSpinController::totalBet());
    PreSpinController::Probability = &PreSpinController::symbolProbability;
    for (int call = 0; call < 30; ++call) {
        // The two arguments bound the win in total bets. The lower bound is excluded and the upper
        // included, as the 0 to 1 call shows, while 0 to 0 stands for no win at all. No budget is
        // allowed for here: each draw must land in its band.
        PreSpinController::RandomSlotForRTP(0, 0);
        EXPECT_EQ(PreSpinController::PreviousMoneyCanGet, 0);
        PreSpinController::RandomSlotForRTP(0, 1);
        EXPECT_GT(PreSpinController::PreviousMoneyCanGet, 0);
        EXPECT_LE(PreSpinController::PreviousMoneyCanGet, t);
    }
}

TEST_F(PreSpinControllerTest, BandWeightsPickRowsAndScenes) {
    EXPECT_EQ(&PreSpinController::ProbabilityForScene("GemsWorld"), &PreSpinController::GemsWorldProbability);
    // A scene name without a table of its own falls back on the normal one.
    EXPECT_EQ(&PreSpinController::ProbabilityForScene("pirate"), &PreSpinController::NormalProbability);
    for (const auto* table :
         {&PreSpinController::NormalProbability, &PreSpinController::OceanWorldProbability,
          &PreSpinController::GemsWorldProbability, &PreSpinController::DragonLegendProbability})
        for (std::size_t row = 0; row < 5; ++row)
            EXPECT_EQ(std::accumulate((*table)[row].begin(), (*table)[row].end(), 0),
                      table == &PreSpinController::DragonLegendProbability && row == 2 ? 9890 : 10000);
    // Dragon row 2 leaves 1.1 % of the draws in no band: band 0, uncounted.
    constexpr int draws = 20000;
    int zeros = 0;
    for (int i = 0; i < draws; ++i)
        zeros += PreSpinController::SectctRangeIndexAtProbabilityIndex(2, "DragonWorld") == 0;
    const int counted =
        std::accumulate(PreSpinController::rangeCount.begin(), PreSpinController::rangeCount.end(), 0);
    // About 220 of the 20000 draws are expected to hit no band. The standard deviation is near 15,
    // so a margin of 80 leaves chance failures very unlikely.
    EXPECT_NEAR(draws - counted, draws * 0.011, 80);
    EXPECT_EQ(zeros - PreSpinController::rangeCount[0], draws - counted);
    EXPECT_EQ(PreSpinController::rangeCount[8], 0);
    // A stored index outside the table reads the nearest row rather than past the table.
    EXPECT_LE(PreSpinController::SectctRangeIndexAtProbabilityIndex(7, "Normal"), 7);
}

TEST_F(PreSpinControllerTest, TheIndexWeightsDriftAndAShortSumFallsToTheLastIndex) {
    // A low recent return shifts weight to the first two indexes. From 400 300 100 100 100 they
    // gain 50 each, and scaling 450 350 100 100 100 from 1100 to 1000, rounded down, gives 409 318
    // 90 90 90.
    classic::RTPController::RecentRTP25Ratio = 0.2f;
    PreSpinController::UpdateP();
    EXPECT_EQ(PreSpinController::P, (std::array<int, 5>{409, 318, 90, 90, 90}));
    // A high return raises the last three by 50 instead. This call works on the result of the one
    // before, so the order of the two matters.
    classic::RTPController::RecentRTP25Ratio = 0.9f;
    PreSpinController::UpdateP();
    // 409 318 140 140 140 over 1147.
    EXPECT_EQ(PreSpinController::P, (std::array<int, 5>{356, 277, 122, 122, 122}));
    // Rounding down leaves sums such as 997 or 999, so a draw can land past the last weight.
    // Weights of zero force that on each draw, and it must give index 4.
    PreSpinController::P = {0, 0, 0, 0, 0};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(PreSpinController::SectctProbabilityIndex(), 4);
}

TEST_F(PreSpinControllerTest, TheRunningReturnPolicyKeepsItsStreakAndScoresWhatItReturns) {
    int staged = 0;
    for (int play = 0; play < 400; ++play) {
        classic::RTPController::TOTALPLAY = play;
        // Read before the call, which updates the streak: a win sets it to 0, and a play without
        // one adds 1.
        const int before = classic::RTPController::zeroSpinCount;
        const auto& grid = PreSpinController::PreSlotUnderRTPControl();
        const auto win = PreSpinController::PreviousMoneyCanGet;
        // The returned grid is scored again on its own, so a stored win that belonged to an
        // earlier, rejected draw would show up here.
        EXPECT_EQ(winOf(SteeringView(grid)), win);
        EXPECT_EQ(classic::RTPController::zeroSpinCount, win > 0 ? 0 : before + 1);
        EXPECT_EQ(PreSpinController::DidMatchFirstTwoLines, PreSpinController::checkFirstTwo(grid));
        // Staged results are checked by the same rules as drawn ones. The total at the end makes
        // sure that some of them really occurred in the 400 plays.
        staged += PreSpinController::UseFakeResult;
    }
    EXPECT_GT(staged, 0);
}

TEST_F(PreSpinControllerTest, BandTargetedPlayKeepsTheRecentReturnAndReweighsEveryTwentyFifthPlay) {
    // Play 99 only adds to the recent return, and play 100, a multiple of 25, closes the stretch.
    // The share of one play is its win over 25 total bets: at a total bet of 300, a win of 600
    // adds 600 / 7500 = 0.08.
    classic::RTPController::TOTALPLAY = 99;
    PreSpinController::SimulateRandomly(false, "OceanWorld");
    const float recent = classic::RTPController::RecentRTP25Ratio;
    EXPECT_FLOAT_EQ(recent, static_cast<float>(PreSpinController::PreviousMoneyCanGet) /
                                (25.f * static_cast<float>(PreSpinController::totalBet())));
    // A free spin's win waits for the next paid play.
    PreSpinController::SimulateRandomly(true, "OceanWorld");
    EXPECT_EQ(PreSpinController::FreeSpinWin, PreSpinController::PreviousMoneyCanGet);
    classic::RTPController::TOTALPLAY = 100;
    PreSpinController::SimulateRandomly(false, "OceanWorld");
    // The paid play takes over the waiting free spin win and clears it, so it cannot be counted
    // twice.
    EXPECT_EQ(PreSpinController::FreeSpinWin, 0);
    EXPECT_EQ(classic::RTPController::RecentRTP25Ratio, 0.f);
    // Compared with the starting weights: the twenty-fifth play must have moved them, and the
    // recent return starts again from 0.
    EXPECT_NE(PreSpinController::P, (std::array<int, 5>{400, 300, 100, 100, 100}));
}

} // namespace
} // namespace devtools
