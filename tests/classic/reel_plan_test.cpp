/*
 * Plans the scrolls of five reels and checks two properties of them: how far landed scatters
 * lengthen the reels that follow, and which window the scroll ends on. Both tests go through one
 * helper that plans a whole spin from a seed. The second test repeats the draw with the odds
 * functions from the same seed, so it holds only while both sides take their random numbers in the
 * same order.
 */
#include "classic/rules/reel_draw.h"
#include "classic/rules/reel_plan.h"
#include "classic_fixture.h"

#include <gtest/gtest.h>

namespace classic {
namespace {

using namespace testing;

struct Spin {
    std::array<ReelPlan, reelCount> reels;
};

// Plans five reels on the given strips as one spin does, left to right.
Spin plan(const std::array<std::vector<int>, reelCount>& strips, int sceneType, std::uint64_t seed = 3) {
    const auto tables = smallMachine();
    engine::Random random(seed);
    // One tally runs through all five calls, so a reel's plan can depend on the scatters landed to
    // its left.
    ScatterTally tally;
    Spin spin;
    // Reel 0 has no earlier plan to read, so it gets 0 as the bonus index; later reels get reel
    // 0's.
    for (int reel = 0; reel < reelCount; ++reel)
        spin.reels[reel] = planReel(tables, strips[reel], reel, sceneType,
                                    reel ? spin.reels[0].bonusIndex : 0, tally, random);
    return spin;
}

const std::vector<int> blanks{C, C, C};
const std::vector<int> scatters{S, S, S};
const std::vector<int> oneScatter{S, C, C};

TEST(ClassicReelPlan, ReelsAfterTheSecondScatterScrollLongerByTheirDistance) {
    struct Case {
        const char* what;
        std::array<std::vector<int>, reelCount> strips;
        int sceneType;
        std::array<int, reelCount> extra;
    };
    // In scene type 2 the extra is 27 symbols per reel of distance from the second scatter: with
    // it on reel 1, reels 2, 3 and 4 get 27, 54 and 81.
    const Case cases[] = {
        {"no scatters", {blanks, blanks, blanks, blanks, blanks}, 2, {0, 0, 0, 0, 0}},
        {"two scatters on reel 1", {blanks, {S, S, C}, blanks, blanks, blanks}, 2, {0, 0, 27, 54, 81}},
        {"one each on reels 0 and 1",
         {oneScatter, oneScatter, blanks, blanks, blanks},
         2,
         {0, 0, 27, 54, 81}},
        {"the second on reel 3", {oneScatter, blanks, blanks, oneScatter, blanks}, 2, {0, 0, 0, 0, 27}},
        {"leprechaun: only reel 4, for reel 0",
         {scatters, scatters, blanks, blanks, blanks},
         8,
         {0, 0, 0, 0, 27}},
        {"leprechaun: nothing without reel 0",
         {blanks, scatters, scatters, blanks, blanks},
         8,
         {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // Strips of three show all of themselves, so every scatter on them lands.
        const auto spin = plan(c.strips, c.sceneType);
        for (int reel = 0; reel < reelCount; ++reel) {
            EXPECT_EQ(spin.reels[reel].extraSymbols, c.extra[reel]) << c.what << " reel " << reel;
            EXPECT_EQ(spin.reels[reel].lineResultList.size(),
                      std::size_t(spinSymbolsCountOfReel[reel] + c.extra[reel]))
                << c.what;
        }
    }
}

TEST(ClassicReelPlan, TheScrollEndsOnTheWindowThatTheOddsToolsScore) {
    std::array<std::vector<int>, reelCount> strips;
    // Lengths run from 17 to 21, and neighbours within a strip differ, so a window shifted by one
    // row would not match.
    for (int reel = 0; reel < reelCount; ++reel)
        for (int k = 0; k < 17 + reel; ++k)
            strips[reel].push_back((k * (reel + 2)) % 7);
    SpinData set;
    set.baseWheel = strips;
    for (std::uint64_t seed : {1u, 2u, 99u}) {
        const auto spin = plan(strips, 2, seed);
        engine::Random random(seed);
        const auto stops = drawStops(set, false, false, random);
        const auto window = windowForStops(set, stops, 3, false, false);
        for (int reel = 0; reel < reelCount; ++reel) {
            // The scroll is stored bottom row first: its last entry is row 0 and its third from
            // last is row 2.
            const auto& scroll = spin.reels[reel].lineResultList;
            EXPECT_EQ(spin.reels[reel].stop, stops[reel]);
            for (int row = 0; row < 3; ++row)
                EXPECT_EQ(scroll[scroll.size() - 1 - row], window.at(row, reel)) << seed << " reel " << reel;
        }
    }
}

} // namespace
} // namespace classic
