/*
 * Carries out the simulate command by handing its arguments to the developer simulation and
 * printing what comes back. simulateWord first takes hold of the current machine, then picks a
 * branch by the first argument. Some branches print their result lines or grids directly, others
 * write a result file and print its path. Counts pass through countOf, and refusals and failed
 * writes leave as a thrown Failure.
 */
#include "support/playtest_simulation.h"

#include "classic/bets/bet_controller.h"
#include "classic/machine/slot_machine.h"
#include "devtools/steering/fake_slot_controller.h"
#include "devtools/steering/pre_spin_controller.h"
#include "devtools/steering/slot_simulation_controller.h"

#include <fmt/format.h>

#include <charconv>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace playtest {

namespace {

using devtools::PreSpinController;
using devtools::SlotSimulationController;

// Accepts whole numbers from zero up to the 64-bit limit. "12x", "-1" and an empty word are
// refused.
std::int64_t countOf(const std::string& word) {
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size() || value < 0)
        throw Failure(fmt::format("\"{}\" is not a count", word));
    return value;
}

// The fallback stands in only for an argument that was left out; one that is present but malformed
// still throws.
std::int64_t countAt(const Args& args, std::size_t index, std::int64_t fallback) {
    return args.size() > index ? countOf(args[index]) : fallback;
}

// The grid is indexed by column first and row second, five columns of three symbols, so each
// printed line takes the same row from all five.
void printGrid(const devtools::SteeringView& grid, std::ostream& out) {
    for (std::size_t row = 0; row < 3; ++row)
        out << fmt::format("{} {} {} {} {}\n", grid[0][row], grid[1][row], grid[2][row], grid[3][row],
                           grid[4][row]);
}

// `simulate steer MODE`: one grid of a win-band mode, the steered spin, the running-return policy or
// a band draw of a scene; prints the grid, its win and whether a staged view replaced it.
void steer(const Args& args, std::ostream& out) {
    static const std::map<std::string, std::function<void()>> modes{
        {"easy", [] { PreSpinController::SimulateInEasyWay(); }},
        {"hard", [] { PreSpinController::SimulateInHardWay(); }},
        {"normal", [] { PreSpinController::SimulateInNormalWay(); }},
        {"midhard", [] { PreSpinController::SimulateInMidHardWay(); }},
        {"better", [] { PreSpinController::SimulateInBetterWay(); }},
        {"best", [] { PreSpinController::SimulateInBestWay(); }},
        {"spin", [] { PreSpinController::SpinReelPreviously(); }},
        {"rtp", [] { PreSpinController::PreSlotUnderRTPControl(); }},
    };
    // band is the one mode that needs a third argument, so it is tested apart from the table. The
    // other modes must come with exactly two arguments; anything else, such as "steer easy extra",
    // gets the end iterator and lands in the usage message.
    if (args.size() == 3 && args[1] == "band") {
        PreSpinController::SimulateRandomly(false, args[2]);
    } else if (auto mode = args.size() == 2 ? modes.find(args[1]) : modes.end(); mode != modes.end()) {
        mode->second();
    } else {
        throw Failure("usage: simulate steer easy|hard|normal|midhard|better|best|spin|rtp|band SCENE");
    }
    // The grid, win and staged flag are read from PreSpinController's shared state, so the mode
    // has to run before they are printed.
    printGrid(*PreSpinController::view, out);
    out << fmt::format("win={} bet={} staged={}\n", PreSpinController::PreviousMoneyCanGet,
                       PreSpinController::totalBet(), PreSpinController::UseFakeResult ? "yes" : "no");
}

} // namespace

void simulateWord(Driver& driver, const Args& args, std::ostream& out) {
    const char* usage = "usage: simulate quick [SPINS] | players [COUNT] [MONEY] | player [MONEY] [SPINS] | "
                        "file | grids [TIMES] | "
                        "steer MODE | staged x|y";
    if (args.empty()) throw Failure(usage);
    // This comes before the choice of branch, so even a misspelled subcommand reports the missing
    // machine first.
    if (!PreSpinController::takeCurrentMachine()) throw Failure("simulate: enter a classic machine first");
    const auto& what = args[0];
    // The argument limit is part of each branch's condition, so a surplus argument falls through
    // to the usage message at the end.
    if (what == "quick" && args.size() <= 2) {
        // Without a count, the machine's own developer entry: ten million spins.
        std::vector<std::string> lines;
        if (args.size() == 2) {
            lines =
                SlotSimulationController::SimulationForTimes(countOf(args[1]), PreSpinController::totalBet());
        } else {
            auto machine = driver.world().findComponent<classic::slotMachine>();
            if (!machine) throw Failure("simulate quick: no classic machine in this scene");
            lines = machine->ToggleSimulation();
        }
        for (const auto& line : lines)
            out << line << "\n";
    } else if (what == "players" && args.size() <= 3) {
        // The script gives the count first and the money second, while the call takes them the
        // other way round: "players 50 2000" passes 2000, then 50. The limit of a million is
        // checked before the cast, so the count fits an int.
        const auto count = countAt(args, 1, 1);
        if (count > 1'000'000) throw Failure("simulate players: at most a million players");
        if (!SlotSimulationController::SimulateWithMoneyAndTimes(countAt(args, 2, 1'000'000),
                                                                 static_cast<int>(count)))
            throw Failure("simulate players: the result file cannot be written");
        out << "wrote " << (SlotSimulationController::outputFolder() / "test2.txt").string() << "\n";
    } else if (what == "player" && args.size() <= 3) {
        auto machine = driver.world().findComponent<classic::slotMachine>();
        if (!machine) throw Failure("simulate player: no classic machine in this scene");
        // The run number is read before the simulation starts, because the file name below is
        // built from the counter as it stood then.
        const auto testRun = SlotSimulationController::testCnt + 1;
        // Without counts, the machine's own developer entry: 1,000,000 coins, 100,000 spins.
        const auto left =
            args.size() == 1
                ? machine->test()
                : SlotSimulationController::VerboseSimulation(
                      countAt(args, 1, 1'000'000),
                      static_cast<int>(std::min<std::int64_t>(countAt(args, 2, 100'000), 10'000'000)),
                      *machine);
        // This tests whether there is a result at all, so a player who ends with zero coins still
        // counts as a success.
        if (!left) throw Failure("simulate player: the result file cannot be written");
        // With slotID 3 and a counter of 4 before the run, the name is test_35.txt.
        const auto file =
            SlotSimulationController::outputFolder() / fmt::format("test_{}{}.txt", machine->slotID, testRun);
        out << "wrote " << file.string() << "\nleftMoney=" << *left << "\n";
    } else if ((what == "file" && args.size() == 1) || (what == "grids" && args.size() <= 2)) {
        // Both subcommands need the machine component itself, so they share this lookup and split
        // afterwards.
        auto machine = driver.world().findComponent<classic::slotMachine>();
        if (!machine) throw Failure("simulate: no classic machine in this scene");
        if (what == "file") {
            const auto grids = SlotSimulationController::simulateInFile(*machine);
            if (!grids) throw Failure("simulate file: the grids cannot be read or the result written");
            out << "wrote " << (SlotSimulationController::outputFolder() / "test.txt").string()
                << "\ngrids=" << *grids << "\n";
        } else {
            const auto run = SlotSimulationController::testCnt + 1;
            // Without a count 1000 grids are drawn. Larger requests are cut to ten million rather
            // than refused, so 20000000 runs as 10000000, and the cast to int below cannot
            // overflow.
            const auto times = std::min<std::int64_t>(countAt(args, 1, 1000), 10'000'000);
            if (!SlotSimulationController::simulationLogResult(static_cast<int>(times), *machine))
                throw Failure("simulate grids: the result file cannot be written");
            out << "wrote "
                << (SlotSimulationController::outputFolder() /
                    fmt::format("test_{}{}.txt", machine->slotID, run))
                       .string()
                << "\n";
        }
    } else if (what == "steer") {
        steer(args, out);
    } else if (what == "staged" && args.size() == 2 && (args[1] == "x" || args[1] == "y")) {
        // Prints the staged view straight from FakeSlotController, without the win line that steer
        // adds.
        printGrid(args[1] == "x" ? devtools::FakeSlotController::NewViewForX()
                                 : devtools::FakeSlotController::NewViewForY(),
                  out);
    } else {
        // Reached by an unknown subcommand as well as by a known one with the wrong number of
        // arguments.
        throw Failure(usage);
    }
}

} // namespace playtest
