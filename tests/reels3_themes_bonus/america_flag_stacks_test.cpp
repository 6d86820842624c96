#include "engine/assets/json_reader.h"
#include "engine/assets/resources.h"
#include "reels3/machine_config.h"
#include "reels3_themes_bonus/america_flag/america_flag_stacks.h"

#include <gtest/gtest.h>

#include <vector>

namespace reels3::america_flag {
namespace {

// Runs are merged wherever the roll list cuts them: at its start (a run of 3 or of 2 before the
// first ghost), in the middle, and at its end.
TEST(AmericaFlagStacks, RunsMergeIntoStackEntriesWhereverTheListCutsThem) {
    struct Case {
        const char* what;
        std::vector<int> list;
        std::vector<int> merged;
    } cases[] = {
        {"a run of 3 at the start", {5, 5, 5, 0, 1, 0, 2, 0, 3, 0}, {3500, 0, 1, 0, 2, 0, 3, 0}},
        {"a run of 2 at the start", {5, 5, 0, 1, 0, 2, 0, 3, 0, 4}, {2500, 0, 1, 0, 2, 0, 3, 0, 4}},
        {"a run in the middle", {1, 0, 5, 5, 5, 0, 2, 0, 3, 0, 4, 0}, {1, 0, 3500, 0, 2, 0, 3, 0, 4, 0}},
        {"a run near the end", {1, 0, 2, 0, 3, 0, 6, 6, 6, 0}, {1, 0, 2, 0, 3, 0, 3610, 0}},
        {"a run cut by the end", {1, 0, 2, 0, 3, 0, 4, 0, 6, 6}, {1, 0, 2, 0, 3, 0, 4, 0, 2610}},
        {"no run", {0, 1, 0, 2, 0, 3, 0, 4}, {0, 1, 0, 2, 0, 3, 0, 4}},
    };
    for (const auto& c : cases) {
        auto list = c.list;
        traversalResultList(list, 0);
        EXPECT_EQ(list, c.merged) << c.what;
    }
    EXPECT_EQ(replaceElementFor(6, 2, true), 2610);
    EXPECT_EQ(stackSymbol(3512), 5);
    EXPECT_EQ(shownSymbol(7), 7);
}

// Every stop round one run of a strip: what the window scores, how the stack is drawn and where the
// reel rests. What is scored is always a plain symbol and matches the picture.
TEST(AmericaFlagStacks, TheWindowScoresEveryRowAStackCovers) {
    const std::vector<int> strip{1, 0, 5, 5, 5, 0, 2, 0, 3, 0, 4, 0};
    struct Case {
        int stop;
        std::array<int, 3> window;
        int stackForm; // of the drawn stack entry, -1 without one
        bool centred;
    } cases[] = {
        {1, {1, 0, 5}, startsHere, false}, // the run starts in the bottom row and continues below
        {2, {5, 5, 5}, fillsWindow, true}, // the run's top in the centre: the stack fills the window
        {3, {5, 5, 5}, fillsWindow, true}, // the run's middle: a run of 3 at the top, moved down
        {4, {5, 0, 2}, endsHere, false},   // the run's end: only the top row counts, cut by the list
        {5, {5, 0, 2}, -1, false},         // below the run: its last symbol as a plain picture
        {7, {2, 0, 3}, -1, false},         {8, {0, 3, 0}, -1, true},
    };
    for (const auto& c : cases) {
        const auto result = stackedReelResult(strip, c.stop, 12, 0);
        EXPECT_EQ(result.OutCome, c.window) << c.stop;
        EXPECT_EQ(restsCentred(result.LineResultList, 0), c.centred) << c.stop;
        int form = -1;
        for (std::size_t k = result.LineResultList.size() - 3; k < result.LineResultList.size(); ++k)
            if (isStackEntry(result.LineResultList[k])) form = stackForm(result.LineResultList[k]);
        EXPECT_EQ(form, c.stackForm) << c.stop;
        // The tiles are fed the list without ghosts; the drawn entry is there too.
        std::vector<int> physic;
        for (int entry : result.LineResultList)
            if (entry != 0) physic.push_back(entry);
        EXPECT_EQ(result.physicLineResult, physic) << c.stop;
    }
}

// The shipped strips: every stop of every set scores plain symbols, the same whatever the roll's
// length (the reels roll 8, 16, 24 or, anticipating, 96 more positions).
TEST(AmericaFlagStacks, ShippedStripsScoreTheSameWindowForEveryRollLength) {
    engine::World world;
    auto& resources = engine::resources(world);
    ASSERT_TRUE(resources.mount(SLOTS_RESOURCE_DIR));
    auto text = resources.text("json/AmericaFlag");
    ASSERT_TRUE(text);
    auto file = engine::parseJson(*text);
    ASSERT_TRUE(file);
    auto config = readMachineConfig(*file, true);
    ASSERT_TRUE(config) << config.error();
    ASSERT_TRUE(checkMachineConfig(*config, StripShape::StackedRuns));
    int stacks = 0;
    for (const auto& set : config->allWheels)
        for (const auto& strip : set.base_wheel)
            for (int stop = 0; stop < static_cast<int>(strip.size()); ++stop) {
                const auto window = stackedWindowAt(strip, stop, config->ghostIdx);
                for (int id : window)
                    ASSERT_LT(id, static_cast<int>(config->symbols.size())) << stop;
                for (int count : {16, 24, 104, 120})
                    ASSERT_EQ(stackedReelResult(strip, stop, count, config->ghostIdx).OutCome, window)
                        << stop;
                stacks += window[0] == window[1] && window[1] == window[2] && window[0] != 0;
            }
    EXPECT_GT(stacks, 0);
}

} // namespace
} // namespace reels3::america_flag
