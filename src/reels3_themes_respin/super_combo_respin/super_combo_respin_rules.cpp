/*
 * Holds the arithmetic of the respin chain: reading its weights, deciding when it goes on and what
 * is multiplied, and working out its value. The trigger odds and the played-out settlement both
 * rely on chainGoesOn, so a change there affects both. settleHeldRespins joins the parts: it reads
 * a stored chain, loads the machine with its respin weights and plays the rest without any reels
 * on screen.
 */
#include "reels3_themes_respin/super_combo_respin/super_combo_respin_rules.h"

#include "reels3_themes_respin/held_respins.h"

#include "reels3/caculate3x3_payline_win.h"
#include "reels3/gui_slot_result_handler.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace reels3::super_combo_respin {

engine::Result<std::vector<MapData>> readFreeSpinMaps(const nlohmann::json& root,
                                                      const MachineConfig& config) {
    std::vector<MapData> maps;
    const auto& entries = root.contains("allMaps") ? root["allMaps"] : nlohmann::json::array();
    for (std::size_t set = 0; set < config.allMaps.size(); ++set) {
        // Starts from a copy of the normal set and replaces only the weights, so a set without
        // "freespin_map" keeps the normal ones and the result matches config.allMaps index for
        // index.
        MapData map = config.allMaps[set];
        const auto& entry = set < entries.size() ? entries[set] : nlohmann::json();
        if (entry.is_object() && entry.contains("wheels") && entry["wheels"].is_object() &&
            entry["wheels"].contains("freespin_map")) {
            auto weights = intArray2D(entry["wheels"]["freespin_map"]);
            if (!weights)
                return engine::failure(fmt::format("set {}: \"freespin_map\": {}", set, weights.error()));
            map.base_map = std::move(*weights);
        }
        maps.push_back(std::move(map));
    }
    // The check runs on the machine with the new weights in place, so a table that does not fit is
    // refused at load.
    if (auto checked = checkMachineConfig(respinMachine(config, maps)); !checked)
        return engine::failure("the respin weights: " + checked.error());
    return maps;
}

MachineConfig respinMachine(const MachineConfig& config, const std::vector<MapData>& freeSpinMaps) {
    MachineConfig respin = config;
    respin.allMaps = freeSpinMaps;
    return respin;
}

// A win at the top multiplier is still paid but ends the chain, as a spin without a win does.
bool chainGoesOn(std::int64_t lineWin, int multiplier) {
    return lineWin >= 1 && multiplier < topMultiplier;
}

bool paysMultiplied(std::int64_t lineWin, int multiplier) {
    return lineWin != 0 && multiplier >= 2 && multiplier <= topMultiplier;
}

// Adds up each step's multiplier times the mean win, weighted by the chance that all respins
// before it won. With a hit rate of 0.2 and a mean of 0.5, the first three steps add 0.5, 0.2 and
// 0.06.
double chainWorth(double respinHitRate, double respinMeanWin) {
    double worth = 0;
    double reached = 1;
    for (int multiplier = 1; multiplier <= topMultiplier; ++multiplier) {
        worth += reached * multiplier * respinMeanWin;
        reached *= respinHitRate;
    }
    return worth;
}

FeatureOdds chainOdds(const MachineConfig& config, const std::vector<MapData>& freeSpinMaps, int set,
                      std::int64_t totalBet) {
    const auto respin = enumerateSet(respinMachine(config, freeSpinMaps), set, totalBet);
    const double worth = chainWorth(respin.hitRate, respin.baseReturn);
    FeatureOdds odds;
    auto evaluator = std::make_shared<Caculate3X3PaylineWin>();
    evaluator->InitFrom(config);
    odds.triggers = [evaluator, paylines = config.paylines,
                     totalBet](const std::vector<std::vector<int>>& window) {
        // Multiplier 0 stands for the spin before the chain, so a line win of 1 is enough to
        // trigger. The evaluator and paylines are captured by value because the function outlives
        // this call.
        return chainGoesOn(evaluateWindow(*evaluator, paylines, window, totalBet, {}).rewardMoney, 0);
    };
    odds.meanWin = [worth](const std::vector<std::vector<int>>&) { return worth; };
    return odds;
}

std::int64_t playOutRespins(const MachineConfig& respinConfig, int set, int multiplier, std::int64_t totalBet,
                            engine::Random& random) {
    const HeldMachine machine(respinConfig);
    std::int64_t won = 0;
    // The given multiplier belongs to the first respin drawn here. Starting at 2 with line wins of
    // 100, 50 and 0, the sum is 200 + 150 + 0 = 350 and the loop stops at 4.
    for (int k = std::max(multiplier, 1); k <= topMultiplier; ++k) {
        std::vector<std::vector<int>> window;
        for (int reel = 0; reel < int(reelCount); ++reel)
            window.push_back(machine.drawReel(set, reel, random));
        const std::int64_t lineWin = machine.lineWin(window, totalBet);
        won += lineWin * k;
        if (!chainGoesOn(lineWin, k)) break;
    }
    return won;
}

std::int64_t settleHeldRespins(std::string_view text, engine::Random& random) {
    const auto held = readHeldRespins(text);
    const auto machine = held ? heldMachine(sceneName) : std::nullopt;
    // -1 says that the round could not be settled, whereas 0 is a valid result: a chain that won
    // nothing more.
    if (!machine) return -1;
    auto maps = readFreeSpinMaps(machine->root, machine->config);
    if (!maps) return -1;
    const int multiplier = held->rest.value("multiplier", 1);
    return playOutRespins(respinMachine(machine->config, *maps), held->set, multiplier, held->totalBet,
                          random);
}

} // namespace reels3::super_combo_respin
