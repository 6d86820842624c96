#pragma once

// Reading the simulator's command line.
//
// Each argument is tested, in this order, for containing "-g", "-p", "-freeoff", "-wildsoff",
// "-bruteforce", "-verify" and "-h" anywhere in it, so "-help" counts as "-h". "-g" and "-p" take a
// number straight after the two letters: the number of games, and the step between progress lines.
// A number that contains "k" or "m" loses its last character and gains "000" or "000000", so "5k"
// is 5000. A number that does not parse, a negative one, or a progress step below 1 leaves the
// previous value. A progress step that parses switches progress output on. "-verify" and "-h" end
// the reading. Anything else is ignored: no command line is an error.

#include "devtools/slot_simulator/simulator.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace SlotSimulation {

struct CommandLine {
    enum class Action { run, help, verify };

    Action action = Action::run;
    PlayOptions play;
    std::int64_t progressStep = 10'000'000;
    bool verboseOutput = false;
};

// `arguments` are the options only, without the program's name.
CommandLine parseCommandLine(std::span<const std::string_view> arguments);

// A count as "-g" and "-p" take it: decimal digits with an optional "k" or "m"; empty when it does not
// parse, is negative or does not fit in 64 bits.
std::optional<std::int64_t> parseCount(std::string_view text);

} // namespace SlotSimulation
