#pragma once

#include "reels3/machine_config.h"
#include "reels3/machine_odds.h"

#include "engine/core/random.h"
#include "engine/core/result.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// FireCannon's rules: which symbols are cannons and wilds, when the cannon fires, what its shells
// draw and what a lucky shell makes of the symbol it hits. The machine and the odds sheet both call
// these.
namespace reels3::fire_cannon {

inline constexpr const char* sceneName = "wildCannonFire";
// The cannon's upgrades still to come in the coins' records: held from the draw of the window that
// fires it, with the window as upgraded so far (whose win the spin owes) and the fires left, until
// the upgraded window is scored.
inline constexpr const char* upgradeRound = "FireCannon.Upgrade";
inline constexpr const char* CategoryTypeCannon = "cannon";
inline constexpr const char* CategoryTypeWild = "wild";
inline constexpr const char* CategoryTypeSeven = "seven";
inline constexpr const char* CategoryTypeBar = "bar";
inline constexpr const char* CategoryTypeGhost = "ghost";

// The symbol list's layout the upgrade climbs: the cannon levels are consecutive ids ending at 5,
// the wild levels the ids 6 to 12.
inline constexpr int maxCannonWildIdx = 5;
inline constexpr int minWildLevelIdx = 6;
inline constexpr int maxWildLevelIdx = 12;
// A centre showing this id keeps the cannon quiet; the file puts the ghost there, so a reel resting
// between two symbols never has a blank upgraded.
inline constexpr int silencingSymbolIdx = 18;
// The cannon stands on the middle reel, and its lucky shells upgrade centre cells.
inline constexpr int cannonReel = 1;
inline constexpr int upgradedRow = 1;
// Each fire launches 2 to 5 shells.
inline constexpr int minShells = 2;
inline constexpr int maxShells = 5;

// A wild of the category "cannon".
bool symbolIsCannon(const SymbolEntity& symbol);
// Type "normal" with exactly the one category "seven".
bool symbolIsSeven(const SymbolEntity& symbol);
// Type "normal" with exactly the one category "bar".
bool symbolIsBar(const SymbolEntity& symbol);
// Any wild (cannons included) or a seven lengthens the last reel's roll.
bool symbolCanTriggerAnticipation(const SymbolEntity& symbol);

// Whether the symbols fit the layout above: cannons are wilds up to id 5, counted down to the first
// non-cannon; ids 6 to 12 are wilds without the cannon category; id 18 is the ghost.
engine::Result<void> checkThemeSymbols(const std::vector<SymbolEntity>& symbols);
// Reads "upgradeNumber", the candidate fire counts: a non-empty array of integers.
engine::Result<std::vector<int>> readUpgradeNumber(const nlohmann::json& root);

// Whether the cannon fires on a window (by reel, then row) that already pays `lineWin`: a cannon in
// the centre of the middle reel, and no centre showing id 18.
bool cannonFires(const std::vector<SymbolEntity>& symbols, const std::vector<std::vector<int>>& window,
                 std::int64_t lineWin);
// What a lucky shell makes of a symbol: a normal symbol becomes the lowest wild, a wild or a cannon
// climbs one level up to its top; anything else (the top levels included) stays.
int upgradedSymbol(const std::vector<SymbolEntity>& symbols, int id);

// The draws of one feature. The fires are an element of `upgradeNumber`; an element below 1 still
// fires once.
int drawFireCount(const std::vector<int>& upgradeNumber, engine::Random& random);
int drawShellCount(engine::Random& random);
// The index, in launch order counted from the last shell down, of the one lucky shell of a fire:
// uniform in [0, shells - 1), so the first shell launched is never lucky.
int drawLuckyShell(int shells, engine::Random& random);
// The reel a shell falls on.
int drawTargetReel(engine::Random& random);

// The odds sheet's view of the feature: it fires as the machine decides, and it is worth the mean
// over the fire counts and every sequence of target reels of the upgraded window's line win, less
// the line win already counted, in total bets.
FeatureOdds featureOdds(const MachineConfig& config, const std::vector<int>& upgradeNumber,
                        std::int64_t totalBet);
// The upgraded line wins of a window for every fire count and reel sequence, each with its
// probability, handed to `visit` (used by the odds and by the check that no upgrade lowers a pay).
void forEachUpgrade(
    const MachineConfig& config, const std::vector<int>& upgradeNumber,
    const std::vector<std::vector<int>>& window,
    const std::function<void(const std::vector<std::vector<int>>& upgraded, double probability)>& visit);

// Plays out the fires left of a feature on a window (by reel, then row) at a total bet: `fires` of
// them, or a count drawn from `upgradeNumber` when `fires` is below 0; each upgrades the centre of
// the reel its lucky shell falls on. Returns what the upgraded window pays beyond the window.
std::int64_t playOutUpgrades(const MachineConfig& config, const std::vector<int>& upgradeNumber,
                             std::vector<std::vector<int>> window, int fires, std::int64_t totalBet,
                             engine::Random& random);
// The launch's settler of a feature held under `upgradeRound`: -1 for a text that does not read.
std::int64_t settleHeldUpgrades(std::string_view text, engine::Random& random);

} // namespace reels3::fire_cannon
