#pragma once

#include "reels3/machine_odds.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace devtools {

// One machine as the odds sheet sees it: its scene name, whether its file has ordered payways, and
// its feature.
struct SheetMachine {
    std::string sceneName;
    bool orderedPayways = false;
    // What the feature is called on the sheet, and whether its win can be counted yet.
    std::string featureName;
    reels3::FeatureOdds feature;
    // A feature whose draw differs between reel sets gives each set its own odds.
    std::function<reels3::FeatureOdds(int set)> featureOfSet;
};

// The three-reel machines and what the sheet knows of their features.
std::vector<SheetMachine> sheetMachines(const nlohmann::json* HotSevenFile);

// Writes the sheet of one machine file: a row per reel set. False (with a line saying why) when the
// file is not playable.
bool writeMachineSheet(std::ostream& out, const SheetMachine& machine, const nlohmann::json& file,
                       std::int64_t totalBet);

} // namespace devtools
