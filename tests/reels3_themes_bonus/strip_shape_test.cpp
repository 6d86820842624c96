#include "reels3/machine_config.h"

#include <gtest/gtest.h>

#include <vector>

namespace reels3 {
namespace {

MachineConfig machineWithStrip(std::vector<int> strip) {
    MachineConfig config;
    for (int id = 0; id < 4; ++id)
        config.symbols.push_back({id, "normal", 1, {id == 0 ? "ghost" : "seven"}});
    config.paylines = {{1, 1, 1}};
    config.payways = {{1, 1, 1}};
    config.paybacks = {10};
    config.payways_multiply_wild_multiplier = {false};
    config.windowWidth = config.windowHeight = 3;
    const std::vector<int> plain{1, 0, 2, 0, 3, 0};
    config.allWheels = {{{strip, plain, plain}}};
    config.allMaps = {
        {1, {std::vector<int>(strip.size(), 1), std::vector<int>(6, 1), std::vector<int>(6, 1)}}};
    return config;
}

// Stacked runs fill a ghost slot with the third copy of a symbol; a window may hold one stack only,
// so two runs need a plain symbol between them, also across the strip's wrap.
TEST(StripShape, StackedRunsNeedAPlainSymbolBetweenThem) {
    struct Case {
        const char* what;
        std::vector<int> strip;
        bool stacked;
        bool alternating;
    } cases[] = {
        {"plain", {1, 0, 2, 0, 3, 0}, true, true},
        {"one run", {1, 0, 2, 2, 2, 0, 3, 0}, true, false},
        {"two runs apart", {1, 1, 1, 0, 2, 0, 3, 3, 3, 0, 2, 0}, true, false},
        {"two runs side by side", {1, 1, 1, 0, 3, 3, 3, 0, 2, 0}, false, false},
        {"side by side across the wrap", {1, 1, 0, 2, 0, 3, 3, 3, 0, 1}, false, false},
        {"a filled ghost slot that is no run", {1, 0, 2, 3, 1, 0}, false, false},
        {"two ghosts in a row", {1, 0, 0, 2, 0, 3}, false, false},
    };
    for (const auto& c : cases) {
        const auto config = machineWithStrip(c.strip);
        EXPECT_EQ(static_cast<bool>(checkMachineConfig(config, StripShape::StackedRuns)), c.stacked)
            << c.what;
        EXPECT_EQ(static_cast<bool>(checkMachineConfig(config)), c.alternating) << c.what;
    }
}

} // namespace
} // namespace reels3
