#pragma once

// The console front end: reads the command line, plays, and prints.

#include <cstdint>
#include <ostream>
#include <span>
#include <string_view>

namespace SlotSimulation {

class MainClass {
public:
    // Runs the program on `arguments` (the program's path first, then the options), writes everything
    // to `out` and returns the exit code. Random play starts from `seed`.
    static int Main(std::span<const std::string_view> arguments, std::ostream& out, std::uint64_t seed);
};

} // namespace SlotSimulation
