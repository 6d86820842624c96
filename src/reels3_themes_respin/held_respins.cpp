/*
 * Stores a won but unplayed feature as JSON text and rebuilds from a scene's file the machine that
 * can finish it without the reels on screen. heldFromRunningMachine gathers the state,
 * heldRespinsText writes it and readHeldRespins checks its shape on the way back. heldMachine then
 * supplies the configuration, and lineWin and drawReel score and draw windows with it.
 */
#include "reels3_themes_respin/held_respins.h"

#include "reels3_themes_bonus/bonus_tables.h"

#include "reels3/gui_slot_machine.h"
#include "reels3/gui_slot_result_handler.h"
#include "reels3/reel_outcome.h"
#include "reels3/slot_bet_info.h"
#include "reels3/symbol_entity_manager.h"

#include "engine/core/log.h"

namespace reels3 {

std::string heldRespinsText(const HeldRespins& held) {
    return nlohmann::json{
        {"set", held.set}, {"totalBet", held.totalBet}, {"window", held.window}, {"rest", held.rest}}
        .dump();
}

std::optional<HeldRespins> readHeldRespins(std::string_view text) {
    HeldRespins held;
    const bool read = readHeldText(text, [&held](const nlohmann::json& state) {
        held.set = state.at("set").get<int>();
        held.totalBet = state.at("totalBet").get<std::int64_t>();
        held.window = state.at("window").get<std::vector<std::vector<int>>>();
        held.rest = state.at("rest");
    });
    // The shape has to be exact because later code indexes the window by reel and row without
    // asking again. A bet of 0 is accepted, -1 is not.
    if (!read || held.totalBet < 0 || held.window.size() != reelCount || !held.rest.is_object())
        return std::nullopt;
    for (const auto& reel : held.window)
        if (reel.size() != rowCount) return std::nullopt;
    return held;
}

HeldRespins heldFromRunningMachine(const std::vector<std::vector<int>>& drawn) {
    HeldRespins held;
    held.totalBet = SlotBetInfo::TotalBet();
    held.window = drawn;
    // Without a running machine or a symbol table for its scene, `set` stays at its default of 0.
    if (auto machine = GUISlotMachine::Instance())
        if (auto table = SymbolEntityManager::SymbolManagerForScene(machine->SlotScene()))
            held.set = table->selectedSetIndex;
    return held;
}

HeldMachine::HeldMachine(MachineConfig machineConfig, nlohmann::json file)
    : root(std::move(file)), config(std::move(machineConfig)) {
    // Reads the member `config`, since the parameter `machineConfig` has already been moved from.
    evaluator.InitFrom(config);
}

std::int64_t HeldMachine::lineWin(const std::vector<std::vector<int>>& window, std::int64_t totalBet) const {
    return evaluateWindow(evaluator, config.paylines, window, totalBet, {}).rewardMoney;
}

std::vector<int> HeldMachine::drawReel(int set, int reel, engine::Random& random,
                                       const std::vector<std::vector<int>>* weights) const {
    // One index picks both strip and base weights, so weight j belongs to stop j. Weights passed
    // in replace only the base map and need an entry for `reel`.
    const auto index = std::size_t(config.setFor(set));
    const auto& strip = config.allWheels[index].base_wheel[std::size_t(reel)];
    const auto& reelWeights = (weights ? *weights : config.allMaps[index].base_map)[std::size_t(reel)];
    const auto window = windowAt(strip, drawStop(stopListFor(reelWeights), random));
    return {window.begin(), window.end()};
}

std::optional<HeldMachine> heldMachine(std::string_view sceneName) {
    // Both sources go through this same test, so a file that parses but fails the check is passed
    // over just like a missing one. The whole JSON is kept beside the parsed configuration.
    const auto playable = [](const nlohmann::json& root) -> std::optional<HeldMachine> {
        if (root.is_null()) return std::nullopt;
        auto config = readMachineConfig(root);
        if (!config || !checkMachineConfig(*config)) return std::nullopt;
        return HeldMachine(std::move(*config), root);
    };
    if (auto machine = playable(SymbolEntityManager::getJsonNodeForScene(sceneName))) return machine;
    if (auto machine = playable(SymbolEntityManager::builtInJsonForScene(sceneName))) return machine;
    engine::Log::warning("no playable file of {} to play its held feature by", sceneName);
    return std::nullopt;
}

} // namespace reels3
