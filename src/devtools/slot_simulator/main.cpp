// The console slot RTP simulator. See docs/devtools.md.

#include "devtools/slot_simulator/main_class.h"

#include <iostream>
#include <random>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // The program's path stays in front, because Main expects it there and skips it itself.
    const std::vector<std::string_view> arguments(argv, argv + argc);
    std::random_device device;
    // Two 32-bit draws fill the two halves of the seed.
    const std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    const int code = SlotSimulation::MainClass::Main(arguments, std::cout, seed);
    std::cout.flush();
    return code;
}
