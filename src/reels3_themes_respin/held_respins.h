#pragma once

#include "reels3/caculate3x3_payline_win.h"
#include "reels3/machine_config.h"

#include "engine/core/random.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the respin machines keep of a feature won and not yet played out (a chain's respins still
// to come, a cannon still to fire), so that a closed window or a kill leaves it in the coins'
// records and the next launch plays it out by the machine's own rules.
namespace reels3 {

// A held feature: the reel set and total bet the spin that won it played at, the window it goes on
// from (by reel, then row) and what else the theme needs (`rest`, an object).
struct HeldRespins {
    int set = 0;
    std::int64_t totalBet = 0;
    std::vector<std::vector<int>> window;
    nlohmann::json rest = nlohmann::json::object();
};
std::string heldRespinsText(const HeldRespins& held);
// The held feature of a text, or nothing for one that does not read as one (or a negative bet).
std::optional<HeldRespins> readHeldRespins(std::string_view text);

// The running machine's feature from the window `drawn`: the set in force and the total bet.
HeldRespins heldFromRunningMachine(const std::vector<std::vector<int>>& drawn);

// The machine a held feature plays by: its file (`root`, for a theme's own keys), its common keys and
// their scoring.
struct HeldMachine {
    explicit HeldMachine(MachineConfig machineConfig, nlohmann::json file = {});

    nlohmann::json root;
    MachineConfig config;
    Caculate3X3PaylineWin evaluator;

    // The line win of a window at a total bet, as the machine scores it.
    std::int64_t lineWin(const std::vector<std::vector<int>>& window, std::int64_t totalBet) const;
    // The window of reel `reel` stopped at a stop drawn from `weights` (the set's base map unless a
    // theme gives its own), as the reels draw it.
    std::vector<int> drawReel(int set, int reel, engine::Random& random,
                              const std::vector<std::vector<int>>* weights = nullptr) const;
};
// The machine of a scene as the machine reads it at a launch: the download when it reads and passes
// the check, else the built-in file; nothing (logged) when neither does.
std::optional<HeldMachine> heldMachine(std::string_view sceneName);

// The longest chain a held feature is played out to at a launch, so that a file whose chains could
// go on for ever cannot hold the launch.
inline constexpr int heldChainLimit = 1000;

} // namespace reels3
