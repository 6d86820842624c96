/*
 * Runs the whole program into a string and checks the text it prints for playing, for verifying
 * its data and for the help screen. Two printing functions are also called directly with hand-made
 * numbers. Tabs, padding and blank lines are part of what is compared, so a change of layout fails
 * here even when the figures are right.
 */
#include "devtools/slot_simulator/main_class.h"
#include "devtools/slot_simulator/report.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace SlotSimulation;

namespace {

struct Ran {
    int code = 0;
    std::string out;
};

// Puts a program path in front, as a real start would; the echoed command shows only its last
// part, "slot-simulator".
Ran run(std::vector<std::string_view> arguments) {
    arguments.insert(arguments.begin(), "/opt/tools/slot-simulator");
    std::ostringstream out;
    const int code = MainClass::Main(arguments, out, 42);
    return {code, out.str()};
}

bool holds(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// getline yields no extra piece after a final line break, so text ending in two breaks gives
// exactly one empty last line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

// With 2000 games and a step of 1000, progress is printed before games 0 and 1000 and not at 2000,
// which is never played. The money lost is 2000 * 20 = 40000.
TEST(MainClass, PlaysAndReportsBetweenStarLines) {
    const Ran ran = run({"-g2k", "-p1k", "-freeoff"});
    EXPECT_EQ(ran.code, 0);
    const std::string stars(80, '*');
    // rfind from position 0 can match only at the very start, so this pins the beginning of the
    // output. It breaks off after "0." because the decimals depend on the games drawn.
    EXPECT_EQ(ran.out.rfind("Execute command:\n\nslot-simulator -g2k -p1k -freeoff \n\n"
                            "Games\tRTP\tRTP(Base)\tRTP(Free)\n0\t  n/a\t  n/a\t  n/a\n1000\t  0.",
                            0),
              0u)
        << ran.out.substr(0, 300);
    EXPECT_FALSE(holds(ran.out, "\n2000\t"));
    EXPECT_TRUE(holds(ran.out, stars + "\nWon money:\t"));
    EXPECT_TRUE(holds(ran.out, "\nLost money:\t40000\nTotal Number of Games:\t2000\n\nTotal RTP:\t"));
    // With free games off the divisor is zero, so the ratio is printed as n/a.
    EXPECT_TRUE(holds(ran.out, "\nHit Frequency in Free Game:\tn/a\t\tn/a\n"));
    EXPECT_TRUE(holds(
        ran.out, "\nMax Win in Free Game:\t0\n\n\nBase Game Symbols RTP:\n\t0of\t1of\t2of\t3of\t4of\t5of\t\n"
                 "SHIRT   \t0\t0\t0\t"));
    for (auto title : {"\n\nBase Game Symbols Hit Rate:\n", "\n\nBase Game Symbols Hit Frequency:\n",
                       "\n\nFree Games Symbols RTP:\n", "\n\nFree Games Symbols Hit Frequency:\n",
                       "\n\nFree Games Symbols Hit Rate:\n"})
        EXPECT_TRUE(holds(ran.out, title)) << title;
    EXPECT_TRUE(ran.out.ends_with("SCATTER \t0\t0\t0\t0\t0\t0\t\n" + stars + "\n"));
}

// Prints the paytable, lines and reels in place of a game report. The combinations are the
// products of the strip lengths above them: 43 * 31 * 31 * 22 * 24 = 21818544 for the free games.
TEST(MainClass, VerifyPrintsTheDataAndPlaysNothing) {
    const Ran ran = run({"-verify", "-g5"});
    EXPECT_EQ(ran.code, 0);
    EXPECT_FALSE(holds(ran.out, "Won money"));
    EXPECT_TRUE(
        holds(ran.out, "Paytable:\n\t0 of\t1 of\t2 of\t3 of\t4 of\t5 of\nSHIRT   \t0\t0\t0\t5\t25\t125\t\n"));
    EXPECT_TRUE(holds(ran.out, "WILD    \t0\t0\t10\t250\t2500\t10000\t\n"));
    EXPECT_TRUE(holds(ran.out, "\n\nLines:\n1 1 1 1 1 \n0 0 0 0 0 \n"));
    EXPECT_TRUE(holds(ran.out, "0 2 2 2 0 \n\nBase Game Reels:\nSHIRT    MONEY    WILD     "));
    EXPECT_TRUE(holds(ran.out, "\nFree Games Reels:\nMIC      MONEY    WILD     "));
    EXPECT_TRUE(holds(ran.out, "\tReel 1\tReel 2\tReel 3\tReel 4\tReel 5\n"));
    EXPECT_TRUE(holds(ran.out, "SCATTER \t0\t2\t2\t3\t0\t\n"));
    EXPECT_TRUE(holds(ran.out, "Total:\t44\t44\t44\t44\t23\t\n" + std::string(45, '-') +
                                   "\nCombinations:\t86206208\n"));
    EXPECT_TRUE(ran.out.ends_with("Total:\t43\t31\t31\t22\t24\t\n" + std::string(45, '-') +
                                  "\nCombinations:\t21818544\n"));
}

// Tries both spellings between two other options; the help option comes before "-verify" and
// therefore wins.
TEST(MainClass, HelpIsAFramed79ColumnScreenListingEveryOption) {
    for (auto option : {"-h", "-help"}) {
        const Ran ran = run({"-g5", option, "-verify"});
        EXPECT_EQ(ran.code, 0);
        ASSERT_TRUE(ran.out.ends_with(std::string(79, '*') + "\n\n"));
        // Cuts off the echoed command, so that the lines start with the upper edge of the frame.
        const auto lines = linesOf(ran.out.substr(ran.out.find(std::string(79, '*'))));
        ASSERT_GE(lines.size(), 12u);
        // Stops one short of the end, as the last line is the empty one after the frame and is
        // checked on its own.
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            EXPECT_EQ(lines[i].size(), 79u) << lines[i];
            EXPECT_EQ(lines[i].front(), '*');
            EXPECT_EQ(lines[i].back(), '*');
        }
        EXPECT_TRUE(lines.back().empty());
        for (auto row : {"* -h              Help screen.", "* -help           Help screen.",
                         "* -g<number>      Number of games (default 10 000 000).",
                         "* -p<number>      Progress on each iteration number (default 10 000 000).",
                         "* -freeoff        Switch off free spins.", "* -wildsoff       Switch off wilds.",
                         "* -bruteforce     Switch on brute force only for the base game.",
                         "* -verify         Print input data structures."})
            EXPECT_TRUE(holds(ran.out, row)) << row;
    }
}

// 3 won for 4 lost prints as 0.75 and 75%, and one hit in 3 games with as many digits as the value
// needs. No free game was played, so the ratio that divides by their number is not available,
// while free money of 0 over 4 is a plain 0.
TEST(Report, RatiosPrintShortestAndZeroDivisorsPrintAsNotAvailable) {
    Statistics s;
    s.wonMoney = 3;
    s.baseMoney = 3;
    s.lostMoney = 4;
    s.totalNumberOfGames = 3;
    s.baseGameHitRate = 1;
    std::ostringstream out;
    printStatistics(out, s);
    EXPECT_TRUE(
        holds(out.str(), "Total RTP:\t0.75\t\t75%\nBase Game RTP:\t0.75\t\t75%\nFree Game RTP:\t0\t\t0%\n"));
    EXPECT_TRUE(holds(out.str(), "Hit Frequency in Base Game:\t0.3333333333333333\t\t33.33333333333333%\n"));
    EXPECT_TRUE(holds(out.str(), "Hit Frequency Free Game into Free Game:\tn/a\t\tn/a\n"));

    std::ostringstream progress;
    // The values are the game, then the money won, lost, from the base game and from free games:
    // 150, 100 and 50 are each divided by 200.
    printProgress(progress, {10, 150, 200, 100, 50});
    EXPECT_EQ(progress.str(), "10\t  0.750000\t  0.500000\t  0.250000\n");
}
