/*
 * Checks how the simulator's options are read, from single counts and switches up to arguments put
 * together at random. A table compares the parsed fields with expected ones, malformed lines go
 * through the whole program, and random ones through the parser alone. Throughout, an unusable
 * value must leave the earlier one in place and never stop the program.
 */
#include "devtools/slot_simulator/command_line.h"
#include "devtools/slot_simulator/main_class.h"
#include "devtools/slot_simulator/random_generator.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace SlotSimulation;

namespace {

using Action = CommandLine::Action;

// Lets the tests write their arguments as a braced list.
CommandLine parse(std::vector<std::string_view> arguments) {
    return parseCommandLine(arguments);
}

// One command line and the four parsed fields expected from it.
struct ParseCase {
    std::vector<std::string_view> arguments;
    std::int64_t games;
    std::int64_t progressStep;
    bool verbose;
    Action action;
};

} // namespace

// A count is plain digits with at most one k or m; signs, fractions, a doubled suffix and overflow
// are refused. A refused value keeps the last good one, so "-g3 -gxyz" stays at 3. Zero games are
// accepted, a zero progress step is not, and only an accepted step turns the verbose output on.
// The first help or verify option ends the reading: "-verify -g5" leaves the default number of
// games.
TEST(CommandLine, ReadsCountsWithThousandsAndMillionsAndKeepsThePreviousValueOtherwise) {
    constexpr std::int64_t defaultGames = 10'000'000;
    const ParseCase cases[] = {
        {{}, defaultGames, 10'000'000, false, Action::run},
        {{"-g5k"}, 5'000, 10'000'000, false, Action::run},
        {{"-g2m"}, 2'000'000, 10'000'000, false, Action::run},
        {{"-g1234"}, 1'234, 10'000'000, false, Action::run},
        {{"-g0"}, 0, 10'000'000, false, Action::run},
        {{"-gabc"}, defaultGames, 10'000'000, false, Action::run},
        {{"-g"}, defaultGames, 10'000'000, false, Action::run},
        {{"-g-5"}, defaultGames, 10'000'000, false, Action::run},
        {{"-g+5"}, defaultGames, 10'000'000, false, Action::run},
        {{"-g5.5k"}, defaultGames, 10'000'000, false, Action::run},
        {{"-g5kk"}, defaultGames, 10'000'000, false, Action::run},
        {{"-g99999999999999999999"}, defaultGames, 10'000'000, false, Action::run},
        {{"-g3", "-gxyz"}, 3, 10'000'000, false, Action::run},
        {{"-g3", "-g7"}, 7, 10'000'000, false, Action::run},
        {{"-p250k"}, defaultGames, 250'000, true, Action::run},
        {{"-p0"}, defaultGames, 10'000'000, false, Action::run},
        {{"-p0k"}, defaultGames, 10'000'000, false, Action::run},
        {{"-p"}, defaultGames, 10'000'000, false, Action::run},
        {{"-p7", "-p0"}, defaultGames, 7, true, Action::run},
        {{"-help"}, defaultGames, 10'000'000, false, Action::help},
        {{"-h"}, defaultGames, 10'000'000, false, Action::help},
        {{"-g5", "-verify", "-h"}, 5, 10'000'000, false, Action::verify},
        {{"-verify", "-g5"}, defaultGames, 10'000'000, false, Action::verify},
        {{"--unknown", "g5", "-x"}, defaultGames, 10'000'000, false, Action::run},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (auto argument : c.arguments)
            shown += std::string(argument) + ' ';
        const CommandLine line = parse(c.arguments);
        EXPECT_EQ(line.play.games, c.games) << shown;
        EXPECT_EQ(line.progressStep, c.progressStep) << shown;
        EXPECT_EQ(line.verboseOutput, c.verbose) << shown;
        EXPECT_EQ(line.action, c.action) << shown;
    }
}

// The dash belongs to the name searched for: "x-wildsoff" switches the wilds off, "wildsoff" does
// not. By the same rule "-g9-h" asks for help.
TEST(CommandLine, SwitchesMatchAnywhereInAnArgument) {
    const CommandLine line = parse({"-freeoff", "x-wildsoff", "-bruteforce"});
    EXPECT_TRUE(line.play.freeOff);
    EXPECT_TRUE(line.play.wildsOff);
    EXPECT_TRUE(line.play.bruteForce);
    const CommandLine none = parse({"-free", "wildsoff", "-brute"});
    EXPECT_FALSE(none.play.freeOff || none.play.wildsOff || none.play.bruteForce);
    EXPECT_EQ(parse({"-g9-h"}).action, Action::help);
}

TEST(CommandLine, BadCommandLinesNeverBreakTheProgram) {
    // The entry with a zero byte gives its length of 5, since a view made from the bare literal
    // would end at "-g1".
    const std::vector<std::vector<std::string_view>> bad = {
        {"-p0"},
        {"-p-1"},
        {"-p00000000000000000000000000"},
        {"-pm"},
        {"-g", "-p"},
        {"-gm", "-pk"},
        {"-g-1m"},
        {""},
        {"-"},
        {"--"},
        {"-g\xff\xfe"},
        {"-p\n"},
        {std::string_view("-g1\0k", 5)},
        {"-g18446744073709551616"},
        {"-p9223372036854775807"},
        {"-gkmkm", "-pmkmk"},
    };
    for (auto arguments : bad) {
        arguments.insert(arguments.begin(), "slot-simulator");
        // It takes effect because a later valid count replaces an earlier one, and because none of
        // the lines above holds a help or verify option that would end the reading before it.
        arguments.push_back("-g100"); // keeps the run short whatever came before
        std::ostringstream out;
        EXPECT_EQ(MainClass::Main(arguments, out, 3), 0);
        EXPECT_NE(out.str().find("Total Number of Games:\t100\n"), std::string::npos)
            << out.str().substr(0, 200);
    }

    // Random arguments assembled from the fragments options are made of.
    const std::string_view fragments[] = {"-g", "-p", "k", "m", "0", "1", "9",
                                          "-",  "+",  " ", ".", "h", "e", "\xc3"};
    // A fixed seed gives the same 20'000 lines on each run, so a failure can be repeated.
    RandomGenerator random(17);
    for (int trial = 0; trial < 20'000; ++trial) {
        // One to three arguments of up to seven fragments each; an argument may be empty.
        std::vector<std::string> texts(1 + random.below(3));
        for (auto& text : texts)
            for (std::uint32_t n = random.below(8); n > 0; --n)
                text += fragments[random.below(std::size(fragments))];
        // These are views into texts, which must stay unchanged while they are in use.
        const std::vector<std::string_view> arguments(texts.begin(), texts.end());
        const CommandLine line = parseCommandLine(arguments);
        // Zero games are a valid request, but the progress step must stay at 1 or more.
        ASSERT_GE(line.play.games, 0);
        ASSERT_GE(line.progressStep, 1);
    }
}
