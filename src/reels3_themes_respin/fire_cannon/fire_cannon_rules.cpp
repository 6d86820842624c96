/*
 * Decides when the cannon fires and what its upgrades do, apart from any picture or timing.
 * checkThemeSymbols pins down the id layout that upgradedSymbol climbs by plain addition, so a
 * table must pass it before the other rules are used. The live feature takes its draws from the
 * small draw functions, featureOdds weighs every possible outcome through forEachUpgrade, and
 * playOutUpgrades finishes a held feature without showing it. All three climb by the same rules,
 * so a change to a draw must be matched in the enumeration or the odds drift from the play.
 */
#include "reels3_themes_respin/fire_cannon/fire_cannon_rules.h"

#include "reels3_themes_respin/held_respins.h"

#include "reels3/caculate3x3_payline_win.h"
#include "reels3/gui_slot_result_handler.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace reels3::fire_cannon {

namespace {

// The size test makes the category exclusive: a symbol that is both seven and bar counts as
// neither.
bool onlyCategory(const SymbolEntity& symbol, const char* word) {
    return symbol.type == "normal" && symbol.category.size() == 1 && symbol.category.front() == word;
}

bool known(const std::vector<SymbolEntity>& symbols, int id) {
    return id >= 0 && id < int(symbols.size());
}

} // namespace

bool symbolIsCannon(const SymbolEntity& symbol) {
    return symbol.type == "wild" && symbol.hasCategory(CategoryTypeCannon);
}

bool symbolIsSeven(const SymbolEntity& symbol) {
    return onlyCategory(symbol, CategoryTypeSeven);
}

bool symbolIsBar(const SymbolEntity& symbol) {
    return onlyCategory(symbol, CategoryTypeBar);
}

bool symbolCanTriggerAnticipation(const SymbolEntity& symbol) {
    return symbol.type == "wild" || symbolIsSeven(symbol);
}

engine::Result<void> checkThemeSymbols(const std::vector<SymbolEntity>& symbols) {
    // This comes first because it also proves the list reaches id 18, which keeps the direct
    // indexing of ids 5 to 12 below within range.
    if (!known(symbols, silencingSymbolIdx) || !symbols[silencingSymbolIdx].hasCategory(CategoryTypeGhost))
        return engine::failure(fmt::format("symbol {} must be the ghost", silencingSymbolIdx));
    // A cannon climbs to the next id, so the levels run without a gap up to the highest.
    bool cannons = false;
    for (int id = 0; id < int(symbols.size()); ++id) {
        const bool cannon = symbolIsCannon(symbols[std::size_t(id)]);
        if (cannon && id > maxCannonWildIdx)
            return engine::failure(fmt::format("cannon {} is above the highest level", id));
        // Once a cannon has been seen, each id up to 5 must be one too: with cannons at 3 and 5
        // but not at 4, id 4 is refused.
        if (cannons && !cannon && id <= maxCannonWildIdx)
            return engine::failure(fmt::format("symbol {} breaks the run of cannon levels", id));
        cannons = cannons || cannon;
    }
    // A list without a single cannon passes the loop, so the top level is checked by itself.
    if (!symbolIsCannon(symbols[maxCannonWildIdx]))
        return engine::failure(fmt::format("symbol {} must be the highest cannon", maxCannonWildIdx));
    for (int id = minWildLevelIdx; id <= maxWildLevelIdx; ++id)
        if (symbols[std::size_t(id)].type != "wild" || symbolIsCannon(symbols[std::size_t(id)]))
            return engine::failure(fmt::format("symbol {} must be a wild level", id));
    return {};
}

engine::Result<std::vector<int>> readUpgradeNumber(const nlohmann::json& root) {
    if (!root.contains("upgradeNumber")) return engine::failure("no \"upgradeNumber\"");
    auto counts = intArray(root["upgradeNumber"]);
    if (!counts) return counts.failure();
    if (counts->empty()) return engine::failure("\"upgradeNumber\" is empty");
    return counts;
}

bool cannonFires(const std::vector<SymbolEntity>& symbols, const std::vector<std::vector<int>>& window,
                 std::int64_t lineWin) {
    // The reel count is tested here and each reel's length in the loop, both before any cell is
    // read, so a window with missing or short reels just does not fire.
    if (lineWin <= 0 || window.size() <= std::size_t(cannonReel)) return false;
    for (const auto& reel : window)
        if (reel.size() <= std::size_t(upgradedRow) || reel[upgradedRow] == silencingSymbolIdx) return false;
    const int centre = window[cannonReel][upgradedRow];
    return known(symbols, centre) && symbols[std::size_t(centre)].hasCategory(CategoryTypeCannon);
}

// Normal symbols jump to 6, wilds climb 6, 7 and so on to 12, and cannons stop at 5 rather than
// run on into the wild ids. An unknown id comes back unchanged.
int upgradedSymbol(const std::vector<SymbolEntity>& symbols, int id) {
    if (!known(symbols, id)) return id;
    const auto& symbol = symbols[std::size_t(id)];
    if (symbol.type == "normal") return minWildLevelIdx;
    if (symbol.type != "wild") return id;
    const int top = symbol.hasCategory(CategoryTypeCannon) ? maxCannonWildIdx : maxWildLevelIdx;
    return id < top ? id + 1 : id;
}

int drawFireCount(const std::vector<int>& upgradeNumber, engine::Random& random) {
    if (upgradeNumber.empty()) return 1;
    // The upper bound of `range` is exclusive, so every element is equally likely and a repeated
    // one weighs more: {1, 1, 2} fires once in two draws of three.
    return std::max(1, upgradeNumber[std::size_t(random.range(0, int(upgradeNumber.size())))]);
}

int drawShellCount(engine::Random& random) {
    return random.range(minShells, maxShells + 1);
}

int drawLuckyShell(int shells, engine::Random& random) {
    // Needs at least two shells, which `minShells` ensures. Two shells always give 0, five give 0
    // to 3.
    return random.range(0, shells - 1);
}

int drawTargetReel(engine::Random& random) {
    return random.range(0, reelCount);
}

// Visits each fire count with each sequence of target reels, and the probabilities add up to 1.
// For counts {1, 2} that is 3 visits at 1/6 and 9 at 1/18. Sequences that lead to the same window
// are visited separately, so the visitor must sum them. The work triples with each further fire,
// and the window needs `reelCount` reels with a centre row.
void forEachUpgrade(
    const MachineConfig& config, const std::vector<int>& upgradeNumber,
    const std::vector<std::vector<int>>& window,
    const std::function<void(const std::vector<std::vector<int>>& upgraded, double probability)>& visit) {
    if (upgradeNumber.empty()) return;
    const double perCount = 1.0 / double(upgradeNumber.size());
    for (int count : upgradeNumber) {
        const int fires = std::max(1, count);
        const double perSequence = perCount / std::pow(double(reelCount), fires);
        // Every sequence of target reels, as a number in base 3.
        long sequences = 1;
        for (int k = 0; k < fires; ++k)
            sequences *= reelCount;
        for (long sequence = 0; sequence < sequences; ++sequence) {
            auto upgraded = window;
            long rest = sequence;
            // The lowest base 3 digit is the first fire's reel: with two fires, sequence 5 hits
            // reel 2, then reel 1. A reel hit twice climbs twice, as the upgrade reads the cell
            // already changed.
            for (int k = 0; k < fires; ++k, rest /= reelCount) {
                auto& cell = upgraded[std::size_t(rest % reelCount)][upgradedRow];
                cell = upgradedSymbol(config.symbols, cell);
            }
            visit(upgraded, perSequence);
        }
    }
}

FeatureOdds featureOdds(const MachineConfig& config, const std::vector<int>& upgradeNumber,
                        std::int64_t totalBet) {
    auto evaluator = std::make_shared<Caculate3X3PaylineWin>();
    evaluator->InitFrom(config);
    // The closures share the evaluator by pointer and copy the rest, so the returned odds outlive
    // this call and its arguments.
    auto lineWin = [evaluator, paylines = config.paylines, totalBet](const std::vector<std::vector<int>>& w) {
        return evaluateWindow(*evaluator, paylines, w, totalBet, {}).rewardMoney;
    };
    FeatureOdds odds;
    odds.triggers = [symbols = config.symbols, lineWin](const std::vector<std::vector<int>>& window) {
        return cannonFires(symbols, window, lineWin(window));
    };
    odds.meanWin = [config, upgradeNumber, lineWin, totalBet](const std::vector<std::vector<int>>& window) {
        double mean = 0;
        forEachUpgrade(config, upgradeNumber, window,
                       [&](const std::vector<std::vector<int>>& upgraded, double probability) {
                           mean += probability * double(lineWin(upgraded));
                       });
        // The spin's own line win is counted elsewhere, so only the gain is left: a mean of 300
        // over a win of 200 at a bet of 100 is worth 1.0. `totalBet` must not be 0.
        return (mean - double(lineWin(window))) / double(totalBet);
    };
    return odds;
}

std::int64_t playOutUpgrades(const MachineConfig& config, const std::vector<int>& upgradeNumber,
                             std::vector<std::vector<int>> window, int fires, std::int64_t totalBet,
                             engine::Random& random) {
    const HeldMachine machine(config);
    // Scored before the loop, since `window` is this call's own copy and is upgraded in place.
    const std::int64_t before = machine.lineWin(window, totalBet);
    // Zero is a real count, a feature whose upgrades have all landed, and pays nothing more; only
    // a negative value asks for a draw.
    const int left = fires < 0 ? drawFireCount(upgradeNumber, random) : fires;
    for (int fire = 0; fire < left; ++fire) {
        auto& centre = window[std::size_t(drawTargetReel(random))][upgradedRow];
        centre = upgradedSymbol(config.symbols, centre);
    }
    return std::max<std::int64_t>(machine.lineWin(window, totalBet) - before, 0);
}

std::int64_t settleHeldUpgrades(std::string_view text, engine::Random& random) {
    const auto held = readHeldRespins(text);
    const auto machine = held ? heldMachine(sceneName) : std::nullopt;
    if (!machine) return -1;
    auto upgradeNumber = readUpgradeNumber(machine->root);
    if (!upgradeNumber) return -1;
    // The held window already contains the upgrades that landed, so the result is just the gain of
    // the fires left. A text without "fires" gets a fresh draw.
    return playOutUpgrades(machine->config, *upgradeNumber, held->window, held->rest.value("fires", -1),
                           held->totalBet, random);
}

} // namespace reels3::fire_cannon
