#include "reels3/reel_outcome.h"

#include <gtest/gtest.h>

#include <map>

namespace reels3 {
namespace {

const std::vector<int> strip{1, 0, 2, 0, 3, 0};

TEST(ReelOutcome, TheRollEndsOnTheWindowAroundTheStop) {
    struct Case {
        int stop;
        std::array<int, 3> window;
    };
    // Stop 0 wraps: the top row is the strip's last position. A ghost stop shows its neighbours.
    for (const Case c : {Case{0, {0, 1, 0}}, Case{3, {2, 0, 3}}, Case{5, {3, 0, 1}}})
        EXPECT_EQ(windowAt(strip, c.stop), c.window) << c.stop;

    const auto result = buildReelResult(strip, 2, 8, 0);
    EXPECT_EQ(result.OutCome, (std::array<int, 3>{0, 2, 0}));
    ASSERT_EQ(result.LineResultList.size(), 8u);
    // Fed backwards from stop - 1 + 7: the window's bottom, centre and top come last.
    EXPECT_EQ(result.LineResultList, (std::vector<int>{2, 0, 1, 0, 3, 0, 2, 0}));
    EXPECT_EQ(result.physicLineResult, (std::vector<int>{2, 1, 3, 2}));
}

TEST(ReelOutcome, StopsFollowTheirWeights) {
    engine::Random random(7);
    std::map<int, int> counts;
    const std::vector<int> stops{1, 1, 1, 2};
    for (int i = 0; i < 4000; ++i)
        ++counts[drawStop(stops, random)];
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts[1] / 4000.0, 0.75, 0.03);
}

TEST(ReelOutcome, TheSpeedCoversTheWholeRollInItsTime) {
    // From the start position: n - 1 full steps plus the glide to E (real centre) or to 0 (ghost).
    EXPECT_FLOAT_EQ(rollSpeed(50, 50, -50, 4, false, 1.f), 100 + 300 + 100);
    EXPECT_FLOAT_EQ(rollSpeed(50, 50, -50, 4, true, 1.f), 100 + 300 + 50);
    // A reel that rested on a ghost starts from 0.
    EXPECT_FLOAT_EQ(rollSpeed(0, 50, -50, 4, false, 2.f), (50 + 300 + 100) / 2.f);
}

TEST(ReelOutcome, AQuickStopJumpsToTheLastThreeSymbols) {
    EXPECT_EQ(quickStopIndex(0, 12, false), 9);
    EXPECT_EQ(quickStopIndex(9, 12, false), 9);
    EXPECT_EQ(quickStopIndex(10, 12, false), 10);
    EXPECT_EQ(quickStopIndex(0, 60, true), 0);
}

} // namespace
} // namespace reels3
