/*
 * Holds the machine's rules: what a symbol counts as, what a number of scatters brings, which
 * files are playable, and what free spins are worth. Files pass through readPlayableFile, which
 * checks the machine and its symbols before the free-spin tables. Held free spins are written as
 * text, read back with bounds, and played out by playFreeSpins. freeSpinOdds works out the same
 * feature as an average, using the same scatter count and tables.
 */
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_rules.h"

#include "reels3/caculate3x3_scatter_win.h"
#include "reels3/gui_slot_result_handler.h"
#include "reels3/reel_outcome.h"

#include "engine/core/log.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

namespace reels3::triple_double_heart {

namespace {

const SymbolEntity* symbolAt(const std::vector<SymbolEntity>& symbols, int symbolID) {
    // An id is an index into the symbols, and an id outside them gives null, which the symbol
    // tests below turn into false.
    if (symbolID < 0 || symbolID >= static_cast<int>(symbols.size())) return nullptr;
    return &symbols[static_cast<std::size_t>(symbolID)];
}

bool onlyCategory(const SymbolEntity& symbol, const char* word) {
    // The word must be the sole category, so a symbol that carries a second one does not match.
    return symbol.category.size() == 1 && symbol.category.front() == word;
}

template <class Test>
int mostOnOnePayline(const std::vector<std::vector<int>>& paylines,
                     const std::vector<std::vector<int>>& reels, Test&& test) {
    // Counts matches per payline and keeps the best count; matches need not be adjacent. If symbol
    // 7 rests in row 1 of reel 0 and row 0 of reel 1, payline {1,1,1} counts 1, payline {1,0,1}
    // counts 2, and the result is 2.
    int most = 0;
    for (const auto& line : paylines) {
        int count = 0;
        // Reels may be fewer than the payline has entries, as when some are still turning; the
        // missing ones add nothing.
        for (std::size_t reel = 0; reel < reels.size() && reel < line.size(); ++reel) {
            // A negative row becomes a huge unsigned number and fails the size test below.
            const auto row = static_cast<std::size_t>(line[reel]);
            if (row < reels[reel].size() && test(reels[reel][row])) ++count;
        }
        most = std::max(most, count);
    }
    return most;
}

int lastOrAt(const std::vector<int>& table, int n) {
    // Must come first: with an empty table the upper bound of the clamp would be -1, below its
    // lower bound.
    if (table.empty()) return 0;
    // Counts past the end take the last entry: in {0, 0, 2, 5}, n = 2 gives 2 and n = 4 gives 5.
    return table[static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(table.size()) - 1))];
}

engine::Result<std::vector<int>> countTable(const nlohmann::json& root, const char* key, int most) {
    if (!root.contains(key)) return engine::failure(std::string("no \"") + key + "\"");
    auto table = intArray(root[key]);
    if (!table) return engine::failure(std::string("\"") + key + "\": " + table.error());
    if (table->empty()) return engine::failure(std::string("\"") + key + "\" is empty");
    // Bounds hold for every entry, so the lookups can return neither a negative count nor one
    // above the caller's limit.
    for (int entry : *table)
        if (entry < 0 || entry > most) return engine::failure(std::string("\"") + key + "\" out of range");
    return table;
}

} // namespace

bool symbolIsType(const std::vector<SymbolEntity>& symbols, int symbolID, const char* type) {
    const auto* symbol = symbolAt(symbols, symbolID);
    return symbol && symbol->type == type;
}

bool symbolIsWild(const std::vector<SymbolEntity>& symbols, int symbolID) {
    return symbolIsType(symbols, symbolID, "wild");
}

bool symbolIsHeart(const std::vector<SymbolEntity>& symbols, int symbolID) {
    const auto* symbol = symbolAt(symbols, symbolID);
    // A heart is also a wild, and it may have further categories besides the heart.
    return symbol && symbol->type == "wild" && symbol->hasCategory(CategoryTypeHeart);
}

bool symbolIsSeven(const std::vector<SymbolEntity>& symbols, int symbolID) {
    const auto* symbol = symbolAt(symbols, symbolID);
    return symbol && symbol->type == "normal" && onlyCategory(*symbol, CategoryTypeSeven);
}

bool symbolIsScatter(const std::vector<SymbolEntity>& symbols, int symbolID) {
    const auto* symbol = symbolAt(symbols, symbolID);
    return symbol && symbol->type == "scatter" && onlyCategory(*symbol, CategoryTypeScatter);
}

bool symbolIsBar(const std::vector<SymbolEntity>& symbols, int symbolID) {
    const auto* symbol = symbolAt(symbols, symbolID);
    return symbol && symbol->type == "normal" && symbol->hasCategory(CategoryTypeBar);
}

int scatterCount(const std::vector<SymbolEntity>& symbols, const std::vector<std::vector<int>>& window) {
    int count = 0;
    // Goes over every cell whatever the paylines are, so two scatters on one reel count as 2.
    for (const auto& reel : window)
        for (int id : reel)
            count += symbolIsScatter(symbols, id) ? 1 : 0;
    return count;
}

int specialSymbolCount(const std::vector<SymbolEntity>& symbols,
                       const std::vector<std::vector<int>>& paylines,
                       const std::vector<std::vector<int>>& reelOutcomes) {
    const int hearts =
        mostOnOnePayline(paylines, reelOutcomes, [&](int id) { return symbolIsHeart(symbols, id); });
    const int sevens =
        mostOnOnePayline(paylines, reelOutcomes, [&](int id) { return symbolIsSeven(symbols, id); });
    // The largest of the three counts, not their sum: two hearts and one seven on a payline give
    // 2.
    return std::max({hearts, sevens, scatterCount(symbols, reelOutcomes)});
}

int FreeSpinTables::scatterPay(int scatters) const {
    return lastOrAt(scatter_payback, scatters);
}

int FreeSpinTables::freeSpins(int scatters, bool inFreeSpin) const {
    // freespin_table applies to a spin played within the series, freespin_table_freespin to a paid
    // spin that may start one.
    return lastOrAt(inFreeSpin ? freespin_table : freespin_table_freespin, scatters);
}

engine::Result<FreeSpinTables> readFreeSpinTables(const nlohmann::json& root) {
    if (!root.is_object()) return engine::failure("not an object");
    FreeSpinTables tables;
    auto pays = countTable(root, "scatter_payback", 1'000'000);
    if (!pays) return pays.failure();
    auto during = countTable(root, "freespin_table", 100);
    if (!during) return during.failure();
    auto paid = countTable(root, "freespin_table_freespin", 100);
    if (!paid) return paid.failure();
    // A number written with a fraction, such as 2.0, is refused too, because JSON reads it as a
    // float.
    if (!root.contains("freespin_win_multiplier") || !root["freespin_win_multiplier"].is_number_integer())
        return engine::failure("no integer \"freespin_win_multiplier\"");
    tables.freespin_win_multiplier = root["freespin_win_multiplier"].get<int>();
    if (tables.freespin_win_multiplier < 1 || tables.freespin_win_multiplier > 100)
        return engine::failure("\"freespin_win_multiplier\" out of range");
    // The tables are moved in once every key has passed, so a failure never hands out a
    // half-filled result.
    tables.scatter_payback = std::move(*pays);
    tables.freespin_table = std::move(*during);
    tables.freespin_table_freespin = std::move(*paid);
    return tables;
}

engine::Result<void> checkThemeSymbols(const MachineConfig& config) {
    if (static_cast<int>(config.paylines.size()) > maxPaylines)
        return engine::failure("more than five paylines");
    bool scatter = false;
    for (const auto& symbol : config.symbols) {
        // symbolIsHeart asks for type "wild", so a heart of another type would never be counted as
        // one.
        if (symbol.hasCategory(CategoryTypeHeart) && symbol.type != "wild")
            return engine::failure("a heart that is not a wild");
        scatter = scatter || symbolIsScatter(config.symbols, symbol.id);
    }
    // Free spins are looked up by the number of scatters, so a machine without a scatter symbol is
    // refused.
    if (!scatter) return engine::failure("no scatter symbol");
    return {};
}

engine::Result<PlayableFile> readPlayableFile(const nlohmann::json& root) {
    auto config = readMachineConfig(root);
    if (!config) return config.failure();
    // The first failing check ends the read and its message is the one returned.
    if (auto checked = checkMachineConfig(*config); !checked) return checked.failure();
    if (auto symbols = checkThemeSymbols(*config); !symbols) return symbols.failure();
    auto tables = readFreeSpinTables(root);
    if (!tables) return tables.failure();
    return PlayableFile{std::move(*config), std::move(*tables)};
}

std::string heldFreeSpinsText(const HeldFreeSpins& held) {
    // The three keys must match those readHeldFreeSpins asks for, or a held series cannot be read
    // back.
    return nlohmann::json{{"totalBet", held.totalBet}, {"set", held.set}, {"spinsLeft", held.spinsLeft}}
        .dump();
}

std::optional<HeldFreeSpins> readHeldFreeSpins(std::string_view text) {
    // Parsing is told not to throw; malformed text gives a discarded value, which is not an object
    // and ends in nullopt.
    const auto state = nlohmann::json::parse(text, nullptr, false);
    if (!state.is_object()) return std::nullopt;
    const auto count = [&state](const char* key, std::int64_t most) -> std::optional<std::int64_t> {
        if (!state.contains(key) || !state[key].is_number_integer()) return std::nullopt;
        const auto value = state[key].get<std::int64_t>();
        // Zero and the limit itself are accepted; -1 is not. The limits are applied before set and
        // spinsLeft are narrowed to int below.
        return value >= 0 && value <= most ? std::optional(value) : std::nullopt;
    };
    const auto totalBet = count("totalBet", maxHeldTotalBet);
    const auto set = count("set", maxHeldSet);
    const auto spinsLeft = count("spinsLeft", maxSettledFreeSpins);
    if (!totalBet || !set || !spinsLeft) return std::nullopt;
    return HeldFreeSpins{*totalBet, int(*set), int(*spinsLeft)};
}

std::int64_t playFreeSpins(const PlayableFile& file, int set, std::int64_t totalBet, int spins,
                           engine::Random& random) {
    const auto& config = file.config;
    const auto index = static_cast<std::size_t>(config.setFor(set));
    // The set stays the same for the whole series, so the stop lists are built once, before the
    // loop.
    std::vector<std::vector<int>> stopLists;
    for (const auto& weights : config.allMaps[index].base_map)
        stopLists.push_back(stopListFor(weights));
    Caculate3X3PaylineWin lines;
    lines.InitFrom(config);
    Caculate3X3ScatterWin scatters;
    scatters.Init(file.tables.scatter_payback, file.tables.freespin_table,
                  file.tables.freespin_table_freespin, file.tables.freespin_win_multiplier);
    std::int64_t won = 0;
    // spins grows inside the loop, so its condition is worked out anew each time: 10 spins of
    // which one wins 5 more make 15. The cap ends a series that keeps winning spins.
    for (int played = 0; played < std::min(spins, maxSettledFreeSpins); ++played) {
        const auto window = drawWindow(config.allWheels[index].base_wheel, stopLists, random);
        auto result = evaluateWindow(lines, config.paylines, window, totalBet, {});
        // The true marks the window as one drawn within free spins.
        scatters.applyTo(result, scatterCount(config.symbols, window), true, totalBet);
        won += result.rewardMoney + result.scatterWinMoney;
        spins += result.freeSpinNumbers;
    }
    // Compares the spins owed in total with the cap, so the warning also covers spins won during
    // the loop.
    if (spins > maxSettledFreeSpins)
        engine::Log::warning("free spins past {} in one series were not played", maxSettledFreeSpins);
    return won;
}

engine::Result<FeatureOdds> freeSpinOdds(const MachineConfig& config, const FreeSpinTables& tables, int set,
                                         std::int64_t totalBet) {
    const auto symbols = config.symbols;
    const double bet = static_cast<double>(totalBet);
    // A free spin pays its line win and scatter pay times the multiplier, and may win more free spins.
    const double freeSpinWin =
        meanOverWindows(config, set, totalBet, [&](const auto& window, const auto& lines) {
            // The line win is money and is divided by the bet, while the scatter pay is already in
            // total bets; the sum is then in bets.
            return tables.freespin_win_multiplier * (static_cast<double>(lines.rewardMoney) / bet +
                                                     tables.scatterPay(scatterCount(symbols, window)));
        });
    const double retriggers = meanOverWindows(config, set, totalBet, [&](const auto& window, const auto&) {
        return static_cast<double>(tables.freeSpins(scatterCount(symbols, window), true));
    });
    // The series below has a finite sum only while a free spin starts fewer than one further spin
    // on average.
    if (retriggers >= 1) return engine::failure("free spins that retrigger one or more free spins each");
    // Each free spin is worth its own win plus that of the free spins it starts, on and on.
    const double worth = freeSpinWin / (1 - retriggers);
    FeatureOdds odds;
    // The functions capture copies of the symbols and tables, because they are called after this
    // method's reference parameters may be gone.
    odds.triggers = [symbols, tables](const std::vector<std::vector<int>>& window) {
        return tables.freeSpins(scatterCount(symbols, window), false) > 0;
    };
    odds.meanWin = [symbols, tables, worth](const std::vector<std::vector<int>>& window) {
        // Looks up the paid-spin table, as the window is the one that starts the series: 10 free
        // spins worth 1.2 bets each give 12.
        return tables.freeSpins(scatterCount(symbols, window), false) * worth;
    };
    odds.windowWin = [symbols, tables](const std::vector<std::vector<int>>& window) {
        // The scatter pay of the paid spin itself, without the free-spin multiplier.
        return static_cast<double>(tables.scatterPay(scatterCount(symbols, window)));
    };
    return odds;
}

} // namespace reels3::triple_double_heart
