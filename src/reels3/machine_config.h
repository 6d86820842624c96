#pragma once

#include "engine/core/result.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace reels3 {

// One symbol of a three-reel machine.
struct SymbolEntity {
    // Equal to the symbol's position in the table; ids index every symbol table.
    int id = 0;
    // "normal", "wild" or "any"; any other type (a theme's scatter or bonus) matches only itself.
    std::string type;
    // Pay multiplier of a wild; 1 for every other type.
    int wildMultiplier = 1;
    // Category words in file order ("ghost", "seven", "bar", "scatter" ...).
    std::vector<std::string> category;

    bool hasCategory(std::string_view word) const;
};

// One reel-strip set: for each reel, its strip as symbol ids in strip order.
struct WheelData {
    std::vector<std::vector<int>> base_wheel;
};

// One stop-weight set: for each reel, the integer weight of each strip position.
struct MapData {
    // Read and kept; nothing uses it.
    float probability = 0;
    std::vector<std::vector<int>> base_map;
};

// The common part of a three-reel machine file: symbols, paylines, payways with their pays, and the
// numbered sets of strips and stop weights. Pays are multiples of the total bet.
struct MachineConfig {
    std::vector<SymbolEntity> symbols;
    // Row per reel (0 top, 1 centre, 2 bottom) for each payline.
    std::vector<std::vector<int>> paylines;
    std::vector<std::vector<int>> payways;
    std::vector<float> paybacks;
    std::vector<bool> payways_multiply_wild_multiplier;
    // Per payway, whether it must match reel by reel; empty unless the machine reads
    // "s_payway_ordered".
    std::vector<bool> payway_ordered;
    std::vector<WheelData> allWheels;
    std::vector<MapData> allMaps;
    int windowWidth = 0;
    int windowHeight = 0;
    // The first symbol whose categories hold "ghost"; 0 when none does.
    int ghostIdx = 0;

    int setCount() const { return static_cast<int>(allWheels.size()); }
    // The set index to play for a strategy index: the index itself, or set 0 when the file has no
    // such set.
    int setFor(int strategyIndex) const;
};

// How many reels and rows the engine shows; a file asking for another window is refused.
inline constexpr int reelCount = 3;
inline constexpr int rowCount = 3;
// A reel's weights may sum to at most this much, so its weighted stop list stays small.
inline constexpr long long maxReelWeight = 1'000'000;

// Reads the common keys of a machine file. `readOrdered` also reads "s_payway_ordered" (only the
// machines that give meaning to ordered payways ask for it). Fails on a missing key or a value of
// the wrong JSON type; it does not judge the contents, which `checkMachineConfig` does.
engine::Result<MachineConfig> readMachineConfig(const nlohmann::json& root, bool readOrdered = false);

// How a machine's strips may be laid out. Every strip alternates symbol slots and ghost slots; a
// machine with stacked symbols may also fill a ghost slot with a third copy of the symbol on both
// sides of it, a run of three drawn as one tall symbol. Two runs need at least one plain symbol
// between them, since a window may hold only one stack.
enum class StripShape { Alternating, StackedRuns };

// Whether the machine can be played as read: parallel lists of equal length, symbol ids and rows in
// range, a 3x3 window, strips of even length in the given shape, one non-negative weight per strip
// position with a positive total of at most `maxReelWeight` per reel, and as many stop-weight sets
// as strip sets.
engine::Result<void> checkMachineConfig(const MachineConfig& config,
                                        StripShape shape = StripShape::Alternating);

// Every strip position listed as often as its weight, in increasing order: [0, 3, 1] gives
// [1, 1, 1, 2]. A stop is a uniform pick from this list.
std::vector<int> stopListFor(const std::vector<int>& weights);

// Conversions of JSON arrays into the stored types; a non-array or a non-number entry fails.
engine::Result<std::vector<int>> intArray(const nlohmann::json& array);
engine::Result<std::vector<float>> floatArray(const nlohmann::json& array);
engine::Result<std::vector<std::vector<int>>> intArray2D(const nlohmann::json& array);
// Integer flags: 1 is true, anything else false.
engine::Result<std::vector<bool>> flagArray(const nlohmann::json& array);

} // namespace reels3
