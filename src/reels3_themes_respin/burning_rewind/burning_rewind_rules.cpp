/*
 * Holds the arithmetic of the rewind chain: which windows allow a rewind, how likely it is at each
 * wild level, and what the chain pays. Wild levels double as symbol ids, so rewinding to level 3
 * writes id 3 into the cells. featureOdds works out the average win from exact shares, while
 * playOutRewinds draws the same chain at random, and both use rewindReels, rewindProbability and
 * rewoundSymbol. A change to the chain's steps has to be made in both loops, or the computed odds
 * no longer match the play.
 */
#include "reels3_themes_respin/burning_rewind/burning_rewind_rules.h"

#include "reels3_themes_respin/held_respins.h"
#include "reels3_themes_respin/respin_theme_support.h"

#include "reels3/caculate3x3_payline_win.h"
#include "reels3/gui_slot_result_handler.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <memory>

namespace reels3::burning_rewind {

namespace {

// Ids are indexes into the symbol list, so this test has to precede every lookup by id.
bool known(const std::vector<SymbolEntity>& symbols, int id) {
    return id >= 0 && id < int(symbols.size());
}

} // namespace

engine::Result<void> checkThemeSymbols(const std::vector<SymbolEntity>& symbols) {
    // Testing the highest level covers the lower ones too, since the list has no gaps.
    if (!known(symbols, maxWildLevel)) return engine::failure("the four level wilds are missing");
    for (int level = 1; level <= maxWildLevel; ++level) {
        const auto& symbol = symbols[std::size_t(level)];
        if (symbol.type != "wild")
            return engine::failure(fmt::format("symbol {} must be a level wild", level));
        // The last level is exempt because rewindReels returns nothing once that level is reached.
        if (level < maxWildLevel && !isPureWild(symbol))
            return engine::failure(
                fmt::format("symbol {} must be a plain wild, or a chain stops there", level));
    }
    return {};
}

engine::Result<RewindTables> readRewindTables(const nlohmann::json& root, int setCount) {
    RewindTables tables;
    if (!root.contains("rewind_probability") || !root["rewind_probability"].is_array())
        return engine::failure("no \"rewind_probability\"");
    for (const auto& set : root["rewind_probability"]) {
        auto chances = floatArray(set);
        if (!chances) return chances.failure();
        if (chances->size() < std::size_t(maxWildLevel))
            return engine::failure("a \"rewind_probability\" set has fewer than four chances");
        // Written as a negated range test so that NaN is refused as well.
        for (float chance : *chances)
            if (!(chance >= 0 && chance <= 1))
                return engine::failure("a rewind chance is not between 0 and 1");
        tables.rewind_probability.push_back(std::move(*chances));
    }
    // Every reel set needs its own row, because featureOdds indexes the rows by set number without
    // a further check. Surplus rows are accepted.
    if (int(tables.rewind_probability.size()) < setCount)
        return engine::failure("\"rewind_probability\" has fewer sets than the reels");
    // A missing or non-numeric key counts as 0. A zero divisor turns the reduction off, but a zero
    // threshold with a divisor of 2 halves every chance, since a win ratio of 0 already reaches
    // it.
    auto number = [&](const char* key) -> float {
        return root.contains(key) && root[key].is_number() ? root[key].get<float>() : 0.f;
    };
    tables.reduce_rewind_probability_when_win_GE_than = number("reduce_rewind_probability_when_win_GE_than");
    tables.reduce_rewind_probability_by = number("reduce_rewind_probability_by");
    return tables;
}

// Only the centre row counts, and only after a paying line below the last level. If id 1 is a
// plain wild and id 7 is not, centres 1, 7, 1 give reels 0 and 2; the same window with a line win
// of 0 gives none. Reels with fewer than two cells or an unknown centre id are passed over.
std::vector<int> rewindReels(const std::vector<SymbolEntity>& symbols,
                             const std::vector<std::vector<int>>& window, std::int64_t lineWin,
                             int wildLevel) {
    std::vector<int> reels;
    if (lineWin < 1 || wildLevel > maxWildLevel - 1) return reels;
    for (std::size_t reel = 0; reel < window.size(); ++reel)
        if (window[reel].size() > 1 && known(symbols, window[reel][1]) &&
            isPureWild(symbols[std::size_t(window[reel][1])]))
            reels.push_back(int(reel));
    return reels;
}

float rewindProbability(const std::vector<float>& chances, const RewindTables& tables, int wildLevel,
                        float winRatio) {
    // Level 0, the state before any rewind, reads the first chance just as level 1 does.
    const int level = std::clamp(wildLevel, 1, maxWildLevel);
    if (std::size_t(level) > chances.size()) return 0;
    // With a chance of 0.3 at level 2, a threshold of 10 and a divisor of 2, a win of 12 times the
    // bet gives 0.15 and a win of 9 times gives 0.3.
    float chance = chances[std::size_t(level - 1)];
    // A missing or zero divisor would make the chance infinite or undefined: no reduction then.
    if (winRatio >= tables.reduce_rewind_probability_when_win_GE_than &&
        tables.reduce_rewind_probability_by > 0)
        chance /= tables.reduce_rewind_probability_by;
    return chance;
}

// The comparison includes equality, so a draw of 0 passes even at probability 0. rewindShare
// counts that extra draw and must change together with this test.
bool drawRewind(float probability, engine::Random& random) {
    return probability * float(rewindDrawRange) >= float(random.range(0, rewindDrawRange));
}

// The exact share of draws that drawRewind accepts, counting the whole numbers from 0 up to the
// scaled probability. If the range were 100, a probability of 0.25 would accept 0 to 25, a share
// of 26/100. The cap keeps probability 1 from giving 101/100.
double rewindShare(float probability) {
    const float scaled = probability * float(rewindDrawRange);
    if (scaled < 0) return 0;
    return std::min(double(rewindDrawRange), std::floor(double(scaled)) + 1) / double(rewindDrawRange);
}

// The level is returned as the new symbol id; other symbols and unknown ids pass through
// unchanged.
int rewoundSymbol(const std::vector<SymbolEntity>& symbols, int id, int wildLevel) {
    return known(symbols, id) && isPureWild(symbols[std::size_t(id)]) ? wildLevel : id;
}

FeatureOdds featureOdds(const MachineConfig& config, const RewindTables& tables, int set,
                        std::int64_t totalBet) {
    // The returned functions can outlive this call and its arguments, so they share ownership of
    // the evaluator and hold their own copies of the symbols, paylines and tables.
    auto evaluator = std::make_shared<Caculate3X3PaylineWin>();
    evaluator->InitFrom(config);
    auto lineWin = [evaluator, paylines = config.paylines, totalBet](const std::vector<std::vector<int>>& w) {
        return evaluateWindow(*evaluator, paylines, w, totalBet, {}).rewardMoney;
    };
    const auto chances = tables.rewind_probability[std::size_t(config.setFor(set))];
    FeatureOdds odds;
    odds.triggers = [symbols = config.symbols, lineWin](const std::vector<std::vector<int>>& window) {
        // Level 0 never meets the level cap, so the trigger is simply a line win with a plain wild
        // on the centre row.
        return !rewindReels(symbols, window, lineWin(window), 0).empty();
    };
    odds.meanWin = [symbols = config.symbols, lineWin, chances, tables,
                    totalBet](const std::vector<std::vector<int>>& window) {
        // A rewind changes nothing but plain wilds, so each level has exactly one window and no
        // sampling is needed. reach is the chance that the chain gets as far as this level. With
        // shares 0.5 and 0.2 and wins of 100 and 300, the mean is 0.5 * 100 + 0.1 * 300 = 80, or
        // 0.8 of a bet of 100. The win that triggered the chain is not included.
        double mean = 0, reach = 1;
        auto shown = window;
        std::int64_t last = lineWin(window);
        for (int level = 1; level <= maxWildLevel; ++level) {
            // The chance depends on the win before this rewind, so last must not be updated until
            // the window has been rewritten below.
            reach *= rewindShare(rewindProbability(chances, tables, level, float(last) / float(totalBet)));
            for (auto& reel : shown)
                for (auto& cell : reel)
                    cell = rewoundSymbol(symbols, cell, level);
            last = lineWin(shown);
            mean += reach * double(last);
            if (rewindReels(symbols, shown, last, level).empty()) break;
        }
        return mean / double(totalBet);
    };
    return odds;
}

// Returns what the rewinds pay, without the win of the window passed in. drawn means that the draw
// for wildLevel has already succeeded: with wildLevel 2 and drawn true, level 2 pays without a
// draw and level 3 is drawn as usual.
std::int64_t playOutRewinds(const MachineConfig& config, const std::vector<float>& chances,
                            const RewindTables& tables, std::vector<std::vector<int>> window, int wildLevel,
                            bool drawn, std::int64_t totalBet, engine::Random& random) {
    const HeldMachine machine(config);
    std::int64_t won = 0;
    std::int64_t last = machine.lineWin(window, totalBet);
    for (int level = std::max(wildLevel, 1); level <= maxWildLevel; ++level) {
        // Without a bet the ratio is 0 instead of the result of a division by zero.
        const float ratio = totalBet > 0 ? float(last) / float(totalBet) : 0.f;
        // The left side is tested first, so a level already drawn takes no number from the random
        // source.
        if (!(drawn && level == wildLevel) &&
            !drawRewind(rewindProbability(chances, tables, level, ratio), random))
            break;
        for (auto& reel : window)
            for (auto& cell : reel)
                cell = rewoundSymbol(config.symbols, cell, level);
        last = machine.lineWin(window, totalBet);
        won += last;
        if (rewindReels(config.symbols, window, last, level).empty()) break;
    }
    return won;
}

// A result of -1 means the held state could not be settled, while 0 is a valid outcome in which no
// rewind paid.
std::int64_t settleHeldRewinds(std::string_view text, engine::Random& random) {
    const auto held = readHeldRespins(text);
    // The machine is only looked up for readable text, so the test below covers held as well.
    const auto machine = held ? heldMachine(sceneName) : std::nullopt;
    if (!machine) return -1;
    // Only the two reduction fields are filled. The chances travel separately, and they come from
    // the held state rather than the machine's current tables.
    RewindTables tables;
    std::vector<float> chances;
    try {
        chances = held->rest.at("chances").get<std::vector<float>>();
        tables.reduce_rewind_probability_when_win_GE_than = held->rest.at("reduceFrom").get<float>();
        tables.reduce_rewind_probability_by = held->rest.at("reduceBy").get<float>();
    } catch (const nlohmann::json::exception&) {
        return -1;
    }
    return playOutRewinds(machine->config, chances, tables, held->window, held->rest.value("level", 1),
                          held->rest.value("drawn", false), held->totalBet, random);
}

} // namespace reels3::burning_rewind
