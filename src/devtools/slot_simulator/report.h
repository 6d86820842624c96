#pragma once

// Everything the simulator prints. Fields are separated by tabs so that the output pastes into a
// spreadsheet. Ratios print in the shortest form that reads back to the same double, and as "n/a"
// when their divisor is zero.

#include "devtools/slot_simulator/simulator.h"
#include "devtools/slot_simulator/slot_rules.h"

#include <ostream>
#include <span>
#include <string_view>

namespace SlotSimulation {

// "Execute command:", then the program's file name and each argument. `arguments` starts with the
// program's path, as the operating system passes it.
void printExecuteCommand(std::ostream& out, std::span<const std::string_view> arguments);

// The framed help screen, 79 columns wide, with every option.
void printHelp(std::ostream& out);

// The pay table, the lines, the reel strips and each strip set's symbol counts and combinations.
void printDataStructures(std::ostream& out);

// The column titles of the progress lines.
void printProgressHeader(std::ostream& out);
// One progress line: the game's index and the total, base and free returns so far.
void printProgress(std::ostream& out, const Progress& progress);

// The report after a run: money, returns, hit frequencies, top wins and six per-symbol tables.
void printStatistics(std::ostream& out, const Statistics& statistics);

// The window row by row, for debugging; a cell that no spin has filled prints as dashes.
void printView(std::ostream& out, const View& view);

} // namespace SlotSimulation
