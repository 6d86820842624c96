/*
 * Compares the precomputed line wins with the direct calculation for every possible line, with
 * wilds on and off. It then checks that the codes stored per reel stop add up to the code of each
 * line in the window, which is what makes a lookup by sum possible.
 */
#include "devtools/slot_simulator/line_win_table.h"
#include "devtools/slot_simulator/random_generator.h"

#include <gtest/gtest.h>

using namespace SlotSimulation;

TEST(LineWinTable, EqualsLineWinOnEveryLine) {
    for (bool wildsOff : {false, true}) {
        const LineWinTable& table = LineWinTable::shared(wildsOff);
        int mismatches = 0;
        Line line{};
        // 371'293 is 13 to the fifth power, one code for each line of five symbols. The digits in
        // base 13 are the symbols, lowest digit first: code 14 gives 1, 1, 0, 0, 0.
        for (int code = 0; code < 371'293; ++code) {
            int rest = code;
            for (int& symbol : line) {
                symbol = rest % symbolCount;
                rest /= symbolCount;
            }
            const LineWin expected = lineWin(line, wildsOff);
            const LineWin looked = table.at(LineWinTable::codeOf(line));
            // For a line that wins nothing only the zero is compared, so the table may differ in
            // the other fields.
            const bool same = expected.win == 0 ? looked.win == 0 : looked == expected;
            // Prints the first five mismatches and counts them all.
            if (!same && ++mismatches <= 5)
                ADD_FAILURE() << "wildsOff " << wildsOff << " line " << line[0] << ' ' << line[1] << ' '
                              << line[2] << ' ' << line[3] << ' ' << line[4] << ": " << looked.win << " for "
                              << expected.win;
        }
        EXPECT_EQ(mismatches, 0);
    }
}

// Builds random windows, wrapping round the end of each strip, and sums the stored parts reel by
// reel beside them.
TEST(ReelStopCodes, AddUpToTheCodesAndScattersOfTheWindow) {
    RandomGenerator random(11);
    for (const ReelSet* reels : {&baseReels, &freeReels}) {
        const ReelStopCodes codes(*reels);
        for (int trial = 0; trial < 2000; ++trial) {
            View view{};
            std::array<std::uint32_t, lineCount> lineCodes{};
            int scatters = 0;
            for (int reel = 0; reel < reelCount; ++reel) {
                const auto& strip = (*reels)[reel];
                const std::uint32_t stop = random.below(static_cast<std::uint32_t>(strip.size()));
                for (int row = 0; row < rowCount; ++row)
                    view[reel][row] = strip[(stop + row) % strip.size()];
                for (int line = 0; line < lineCount; ++line)
                    lineCodes[line] += codes.at(reel, stop).lineCodes[line];
                scatters += codes.at(reel, stop).scatters;
            }
            for (int line = 0; line < lineCount; ++line)
                ASSERT_EQ(lineCodes[line], LineWinTable::codeOf(lineOf(view, line))) << "line " << line + 1;
            // Scatters add up in the same way, each reel giving the number in its visible rows.
            ASSERT_EQ(scatters, scatterCount(view));
        }
    }
}
