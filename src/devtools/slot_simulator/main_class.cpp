/*
 * Echoes the command, then lets the parsed action choose between printing help, printing the data
 * tables, or playing a run and reporting it. The first two return before a Simulator is built.
 */
#include "devtools/slot_simulator/main_class.h"

#include "devtools/slot_simulator/command_line.h"
#include "devtools/slot_simulator/report.h"
#include "devtools/slot_simulator/simulator.h"

#include <string>

namespace SlotSimulation {

int MainClass::Main(std::span<const std::string_view> arguments, std::ostream& out, std::uint64_t seed) {
    printExecuteCommand(out, arguments);

    // subspan(1) needs at least one element, so an empty list is passed on as it is.
    const CommandLine command = parseCommandLine(arguments.empty() ? arguments : arguments.subspan(1));
    if (command.action == CommandLine::Action::help) {
        printHelp(out);
        out << '\n';
        return 0;
    }
    if (command.action == CommandLine::Action::verify) {
        printDataStructures(out);
        return 0;
    }

    Simulator simulator(command.play, seed);
    ProgressObserver progress;
    if (command.verboseOutput) {
        progress = [&out](const Progress& now) {
            // Reports start at game 0, so the header goes out once, above the first line.
            if (now.game == 0) printProgressHeader(out);
            printProgress(out, now);
        };
    }
    simulator.run(command.verboseOutput ? command.progressStep : 0, progress);

    const std::string stars(80, '*');
    out << stars << '\n';
    printStatistics(out, simulator.statistics());
    out << stars << '\n';
    return 0;
}

} // namespace SlotSimulation
