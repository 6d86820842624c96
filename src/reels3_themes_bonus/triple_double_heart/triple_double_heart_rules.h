#pragma once

#include "engine/core/random.h"
#include "engine/core/result.h"
#include "reels3/machine_config.h"
#include "reels3/machine_odds.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reels3::triple_double_heart {

// TripleDoubleHeart's symbol categories.
inline constexpr const char* CategoryTypeHeart = "heart";
inline constexpr const char* CategoryTypeWild = "wild";
inline constexpr const char* CategoryTypeSeven = "seven";
inline constexpr const char* CategoryTypeBar = "bar";
inline constexpr const char* CategoryTypeGhost = "ghost";
inline constexpr const char* CategoryTypeCherry = "cherry";
inline constexpr const char* CategoryTypeScatter = "scatter";

// The machine has an image for each of its first five paylines.
inline constexpr int maxPaylines = 5;

// How the symbols count for the highlights and the anticipation.
bool symbolIsType(const std::vector<SymbolEntity>& symbols, int symbolID, const char* type);
bool symbolIsWild(const std::vector<SymbolEntity>& symbols, int symbolID);
// A wild of the heart category.
bool symbolIsHeart(const std::vector<SymbolEntity>& symbols, int symbolID);
// A normal symbol whose only category is "seven".
bool symbolIsSeven(const std::vector<SymbolEntity>& symbols, int symbolID);
// A scatter whose only category is "scatter".
bool symbolIsScatter(const std::vector<SymbolEntity>& symbols, int symbolID);
bool symbolIsBar(const std::vector<SymbolEntity>& symbols, int symbolID);

// Scatters anywhere in a window (reels, then rows).
int scatterCount(const std::vector<SymbolEntity>& symbols, const std::vector<std::vector<int>>& window);

// Over the reels given: the largest of the most hearts on one payline, the most sevens on one
// payline, and the scatters in all their rows. A heart and a seven on one payline do not add up.
int specialSymbolCount(const std::vector<SymbolEntity>& symbols,
                       const std::vector<std::vector<int>>& paylines,
                       const std::vector<std::vector<int>>& reelOutcomes);

// The free-spin keys of the machine file. The two tables are crossed on purpose: "freespin_table"
// serves spins played during free spins, "freespin_table_freespin" paid spins.
struct FreeSpinTables {
    std::vector<int> scatter_payback;
    std::vector<int> freespin_table;
    std::vector<int> freespin_table_freespin;
    int freespin_win_multiplier = 1;

    // The scatter pay in total bets, and the free spins won, for a scatter count (a count beyond a
    // table takes its last entry).
    int scatterPay(int scatters) const;
    int freeSpins(int scatters, bool inFreeSpin) const;
};

// Reads and checks the free-spin keys: non-empty tables of non-negative entries (at most 100 free
// spins a trigger) and a multiplier of 1 or more.
engine::Result<FreeSpinTables> readFreeSpinTables(const nlohmann::json& root);

// What the machine asks of its file beyond the common check: at most five paylines, hearts that are
// wilds, and a scatter symbol for the free spins.
engine::Result<void> checkThemeSymbols(const MachineConfig& config);

// A machine file as the machine plays it: the common keys, checked, and the free-spin tables.
struct PlayableFile {
    MachineConfig config;
    FreeSpinTables tables;
};
engine::Result<PlayableFile> readPlayableFile(const nlohmann::json& root);

// The free spins in the coins' records: held from the draw of the spin that wins them, with the
// spins still to play, until the draw of the last one. Each free spin's own win is owed from its draw
// as every spin's is.
inline constexpr const char* freeSpinsRound = "TripleDoubleHeart.FreeSpins";
// A series cut short: the total bet it pays in, the set its reels stop on and the spins still to play.
struct HeldFreeSpins {
    std::int64_t totalBet = 0;
    int set = 0;
    int spinsLeft = 0;
};
// The most free spins one series plays out at a launch: a file whose free spins retrigger without
// end would otherwise never let the launch finish.
inline constexpr int maxSettledFreeSpins = 1'000;
// Past any bet ladder or machine file: a held series beyond them is damaged.
inline constexpr std::int64_t maxHeldTotalBet = 30'000'000'000;
inline constexpr int maxHeldSet = 1'000;
std::string heldFreeSpinsText(const HeldFreeSpins& held);
// Nothing when the text is not one `heldFreeSpinsText` wrote with counts in range.
std::optional<HeldFreeSpins> readHeldFreeSpins(std::string_view text);
// Plays `spins` free spins on set `set` as the machine plays them: each draws its window reel by reel,
// pays its line win and scatter pay times the multiplier, and adds the free spins it retriggers.
// Returns what they win in all.
std::int64_t playFreeSpins(const PlayableFile& file, int set, std::int64_t totalBet, int spins,
                           engine::Random& random);

// The free spins as the odds sheet counts them for one set: a paid spin's scatter pay plus, for the
// free spins it wins, the mean worth of a free spin with everything it retriggers. Fails when the
// free spins retrigger, on average, one free spin or more each (a series that need not end).
engine::Result<FeatureOdds> freeSpinOdds(const MachineConfig& config, const FreeSpinTables& tables, int set,
                                         std::int64_t totalBet);

} // namespace reels3::triple_double_heart
