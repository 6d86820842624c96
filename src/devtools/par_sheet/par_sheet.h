#pragma once

#include "classic/rules/classic_odds.h"
#include "engine/core/result.h"
#include "reels3/machine_odds.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <optional>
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
    // A feature whose worth depends on the set (free spins are worth what that set's spins pay), made
    // from the machine's own file; it fails when the file's feature keys are not playable.
    std::function<engine::Result<reels3::FeatureOdds>(
        const nlohmann::json& file, const reels3::MachineConfig&, int set, std::int64_t totalBet)>
        featureOfSet;
    // How the strips are laid out, and the resting window of a stop where it is not the plain one.
    reels3::StripShape stripShape = reels3::StripShape::Alternating;
    std::function<reels3::ReelWindowRule(const reels3::MachineConfig&)> windowRuleFor;
};

// The three-reel machines and what the sheet knows of their features.
std::vector<SheetMachine> sheetMachines();

// The odds of one reel set of a machine file at a total bet, as its row of the sheet gives them; fails
// when the file, its feature keys or the set are not playable.
engine::Result<reels3::SetOdds> machineSetOdds(const SheetMachine& machine, const nlohmann::json& file,
                                               int set, std::int64_t totalBet);

// Writes the sheet of one machine file: a row per reel set. False (with a line saying why) when the
// file is not playable.
bool writeMachineSheet(std::ostream& out, const SheetMachine& machine, const nlohmann::json& file,
                       std::int64_t totalBet);

// One classic five-reel machine as the odds sheet sees it: its scene name and whether its features are
// measured by playing them (the respin machines, where an exact sum is impractical).
struct ClassicSheetMachine {
    std::string sceneName;
    bool simulatedFeatures = false;
};

// The nine classic machines, in the order of the scene table.
std::vector<ClassicSheetMachine> classicSheetMachines();

// The figures of one set of a classic machine: exact where they can be summed, played where not.
struct ClassicSetFigures {
    classic::ClassicSetOdds exact;
    // `rounds` seeded paid rounds: the hit rate, spread and top win.
    classic::SimulatedOdds played;
    // The respin machines' features played over `featureRounds` seeded rounds; empty elsewhere.
    std::optional<classic::FeatureOdds> features;

    // The set's return: the exact one, or for the respin machines the exact base game plus the
    // features as played.
    double totalReturn() const {
        return features ? exact.baseReturn + features->totalReturn() : exact.totalReturn();
    }
    // Half the 95 % interval of `totalReturn`: 0 where it is exact.
    double returnMargin() const { return features ? features->margin() : 0.0; }
};

// Fails (saying why) when the file or the set is not playable. The rounds are seeded by the set, so
// the figures are the sheet's own.
engine::Result<ClassicSetFigures> classicSetFigures(const ClassicSheetMachine& machine,
                                                    const nlohmann::json& file, int set, std::int64_t rounds,
                                                    std::int64_t featureRounds);

// Writes the sheet of one classic machine file: per set the return (exact for the base game, free
// spins and the pick bonus; for the respin machines the features played over `featureRounds` seeded
// rounds, with their 95 % margin), the feature rate, and a seeded play of `rounds` paid rounds for the
// hit rate, spread and top win.
// False (with a line saying why) when the file or one of its sets is not playable.
bool writeClassicMachineSheet(std::ostream& out, const ClassicSheetMachine& machine,
                              const nlohmann::json& file, std::int64_t rounds, std::int64_t featureRounds);

} // namespace devtools
