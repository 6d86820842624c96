/*
 * Reads the cash bonus's offer tables, draws offers from them, values them and works out the
 * bonus's exact odds. An offer is made by drawing an item count and then that many different items
 * by weight; `offerValue` turns the items into a multiple of the total bet. Held bonuses and the
 * odds both go through `offerValue`, so payment and statistics follow one rule. The limits applied
 * while drawing are repeated in the exact calculation, and the two must be changed together.
 */
#include "reels3_themes_bonus/top_cash/top_cash_rules.h"

#include "reels3_themes_bonus/bonus_tables.h"
#include "reels3_themes_bonus/weighted_draws.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <numeric>

namespace reels3::top_cash {

// Stops at the first problem and returns its message. The result is filled after the last check,
// so a caller gets complete tables or a failure.
engine::Result<OfferTables> readOfferTables(const nlohmann::json& root, int setCount) {
    OfferTables tables;
    for (const char* key : {"offer_items_type", "offer_items_value"})
        if (!root.contains(key)) return engine::failure(fmt::format("\"{}\" is missing", key));
    auto types = intArray(root["offer_items_type"]);
    if (!types) return types.failure();
    auto values = intArray(root["offer_items_value"]);
    if (!values) return values.failure();
    // Kinds and values are parallel arrays: index j means the same item in both, and in the
    // weights below.
    if (types->size() != values->size() || int(types->size()) < minOfferItems)
        return engine::failure(
            fmt::format("the offer needs {} or more items, each with a kind and a value", minOfferItems));
    if (std::any_of(values->begin(), values->end(), [](int v) { return v < 0; }))
        return engine::failure("an offer item has a negative value");
    auto items = tablePerSet(root, "offer_items_probability", setCount);
    if (!items) return items.failure();
    auto numbers = tablePerSet(root, "offer_select_item_number", setCount);
    if (!numbers) return numbers.failure();
    auto numberWeights = tablePerSet(root, "offer_select_item_number_probability", setCount);
    if (!numberWeights) return numberWeights.failure();
    for (int set = 0; set < setCount; ++set) {
        const auto& p = (*items)[std::size_t(set)];
        if (p.size() != types->size())
            return engine::failure(fmt::format("offer set {}: one weight per item", set));
        if (auto ok = checkDrawWeights(p, "offer items", set); !ok) return ok.failure();
        const auto& n = (*numbers)[std::size_t(set)];
        const auto& np = (*numberWeights)[std::size_t(set)];
        if (n.empty() || np.size() != n.size())
            return engine::failure(fmt::format("offer set {}: one weight per item count", set));
        // A count may be zero but not above the number of items, because an offer does not repeat
        // an item.
        if (std::any_of(n.begin(), n.end(),
                        [&](int count) { return count < 0 || count > int(types->size()); }))
            return engine::failure(fmt::format("offer set {}: an item count beyond the items", set));
        if (auto ok = checkDrawWeights(np, "offer item counts", set); !ok) return ok.failure();
    }
    // The moves wait until here because the loop above still reads `types->size()` and the per-set
    // tables.
    tables.itemsType = std::move(*types);
    tables.itemsValue = std::move(*values);
    tables.itemsProbability = std::move(*items);
    tables.selectItemNumber = std::move(*numbers);
    tables.selectItemNumberProbability = std::move(*numberWeights);
    return tables;
}

// Type and category must both match, here and in the two tests below; one of them alone is not
// enough.
bool symbolIsBonus(const SymbolEntity& symbol) {
    return symbol.type == "bonus" && symbol.hasCategory("bonus");
}

bool symbolIsSeven(const SymbolEntity& symbol) {
    return symbol.type == "normal" && symbol.hasCategory("seven");
}

bool symbolIsWild(const SymbolEntity& symbol) {
    return symbol.type == "wild" && symbol.hasCategory("wild");
}

// Looks at one cell, index 1 of the third column. With a third column of {4, 6, 1} the id is 6,
// and the bonus starts if symbol 6 is a bonus symbol. A window that is too small or an id outside
// the list counts as no bonus.
bool startsCashBonus(const std::vector<SymbolEntity>& symbols, const std::vector<std::vector<int>>& window) {
    if (window.size() < 3 || window[2].size() < 2) return false;
    const int id = window[2][1];
    return id >= 0 && id < int(symbols.size()) && symbolIsBonus(symbols[std::size_t(id)]);
}

int drawableItems(const std::vector<int>& weights) {
    return int(std::count_if(weights.begin(), weights.end(), [](int w) { return w > 0; }));
}

// The count is cut to the items that can come up: a drawn count of 4 with three positive weights
// gives 3. `set` is used as an index unchecked, so the caller must pass a valid one; `drawOffer`
// tests it against the item weights.
int drawItemNumber(const OfferTables& tables, int set, engine::Random& random) {
    const auto s = std::size_t(set);
    const int k = drawSegment(tables.selectItemNumberProbability[s], random);
    const int number = k < 0 ? 0 : tables.selectItemNumber[s][std::size_t(k)];
    return std::min(number, drawableItems(tables.itemsProbability[s]));
}

std::vector<int> drawOfferItems(const std::vector<int>& weights, int number, engine::Random& random) {
    std::vector<int> items;
    // This cap is what lets the loop end. With weights {5, 0, 3} and a count of 3, there are just
    // two different items to find, and the loop would otherwise redraw for good.
    number = std::min(number, drawableItems(weights));
    while (int(items.size()) < number) {
        const int j = drawSegment(weights, random);
        if (j < 0) break;
        // A repeat is thrown away and drawn again, which has the same odds as drawing from the
        // remaining items by their weights. The list keeps the order of drawing.
        if (std::find(items.begin(), items.end(), j) == items.end()) items.push_back(j);
    }
    return items;
}

std::vector<int> drawOffer(const OfferTables& tables, int set, engine::Random& random) {
    const auto s = std::size_t(set);
    // A negative set becomes a huge unsigned number, so this one comparison covers both ends of
    // the range.
    if (s >= tables.itemsProbability.size() || tables.itemsProbability[s].empty()) return {};
    const int number = drawItemNumber(tables, set, random);
    return drawOfferItems(tables.itemsProbability[s], number, random);
}

// Stores the tables along with the bet, so the bonus can be settled later without the
// configuration it began with. The keys must match those read in `settleHeldCashBonus`, which
// accepts tables of exactly one set.
std::string heldCashBonusText(std::int64_t totalBet, const OfferTables& tables) {
    return nlohmann::json{{"totalBet", totalBet},
                          {"itemsType", tables.itemsType},
                          {"itemsValue", tables.itemsValue},
                          {"itemsProbability", tables.itemsProbability},
                          {"selectItemNumber", tables.selectItemNumber},
                          {"selectItemNumberProbability", tables.selectItemNumberProbability}}
        .dump();
}

std::int64_t settleHeldCashBonus(std::string_view text, engine::Random& random) {
    std::int64_t totalBet = 0;
    OfferTables tables;
    const bool read = readHeldText(text, [&](const nlohmann::json& state) {
        totalBet = state.at("totalBet").get<std::int64_t>();
        tables.itemsType = state.at("itemsType").get<std::vector<int>>();
        tables.itemsValue = state.at("itemsValue").get<std::vector<int>>();
        tables.itemsProbability = state.at("itemsProbability").get<std::vector<std::vector<int>>>();
        tables.selectItemNumber = state.at("selectItemNumber").get<std::vector<std::vector<int>>>();
        tables.selectItemNumberProbability =
            state.at("selectItemNumberProbability").get<std::vector<std::vector<int>>>();
    });
    // -1 marks text that cannot be settled and is distinct from 0, which is a valid win.
    if (!read) return -1;
    // One set, whose draws can only reach items and counts it has.
    const bool oneSet = tables.itemsProbability.size() == 1 && tables.selectItemNumber.size() == 1 &&
                        tables.selectItemNumberProbability.size() == 1;
    // `oneSet` is tested before the calls to `front()`, which would be undefined on an empty
    // table. The weights may be fewer than the items but not more, so a drawn index has a kind and
    // a value.
    if (totalBet < 0 || !oneSet || tables.itemsValue.size() != tables.itemsType.size() ||
        tables.itemsProbability.front().size() > tables.itemsType.size() ||
        tables.selectItemNumber.front().size() != tables.selectItemNumberProbability.front().size())
        return -1;
    return totalBet * offerValue(tables, drawOffer(tables, 0, random));
}

// Cash values add up and multipliers apply to the whole sum, in whatever order they were drawn:
// cash 5 and 10 with a multiplier of 2 give (5 + 10) * 2 = 30. Multipliers without cash are worth
// 0, as is an empty offer.
std::int64_t offerValue(const OfferTables& tables, const std::vector<int>& items) {
    std::int64_t sum = 0;
    std::int64_t product = 1;
    for (int j : items) {
        if (j < 0 || j >= int(tables.itemsType.size())) continue;
        const std::int64_t value = tables.itemsValue[std::size_t(j)];
        if (tables.itemsType[std::size_t(j)] == cashItem) sum += value;
        if (tables.itemsType[std::size_t(j)] == multiplierItem) product *= value;
    }
    return sum * product;
}

int cashBonusLevel(std::int64_t win, std::int64_t totalBet) {
    // Integer division drops the remainder: a win of 399 on a bet of 10 is 39 times, level 1, and
    // 400 reaches level 2. A bet of zero counts as 0 times and gives -1.
    const std::int64_t times = totalBet > 0 ? win / totalBet : 0;
    if (times >= 40) return 2;
    if (times >= 20) return 1;
    if (times >= 10) return 0;
    return -1;
}

namespace {

// Adds every ordered distinct draw of `left` more items to `out`, each with its chance.
void addDraws(const OfferTables& tables, const std::vector<int>& weights, std::vector<int>& drawn, int left,
              double chance, std::map<std::int64_t, double>& out) {
    if (left == 0) {
        // Added rather than assigned, because different draws can have the same worth and share an
        // entry.
        out[offerValue(tables, drawn)] += chance;
        return;
    }
    // Dividing by the weight still undrawn matches the redraw of repeats in `drawOfferItems`. With
    // weights {1, 3} and two items to draw, the order 0, 1 has chance 1/4 * 3/3 = 1/4 and the
    // order 1, 0 has 3/4 * 1/1 = 3/4.
    long long remaining = 0;
    for (std::size_t j = 0; j < weights.size(); ++j)
        if (std::find(drawn.begin(), drawn.end(), int(j)) == drawn.end()) remaining += weights[j];
    // With nothing left to draw the offer ends short, but its chance is still booked, so the total
    // is kept.
    if (remaining <= 0) {
        out[offerValue(tables, drawn)] += chance;
        return;
    }
    for (std::size_t j = 0; j < weights.size(); ++j) {
        if (weights[j] <= 0 || std::find(drawn.begin(), drawn.end(), int(j)) != drawn.end()) continue;
        drawn.push_back(int(j));
        addDraws(tables, weights, drawn, left - 1, chance * double(weights[j]) / double(remaining), out);
        // Undoes the push so that the next item starts from the same drawn list.
        drawn.pop_back();
    }
}

} // namespace

// Returns pairs of worth and chance in rising order of worth, the map's own order. It walks every
// ordered draw, so the work grows steeply with the item count.
std::vector<std::pair<double, double>> offerDistribution(const OfferTables& tables, int set) {
    const auto s = std::size_t(set);
    const auto& numbers = tables.selectItemNumber[s];
    const auto& numberWeights = tables.selectItemNumberProbability[s];
    const double total = std::accumulate(numberWeights.begin(), numberWeights.end(), 0.0);
    std::map<std::int64_t, double> values;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (numberWeights[i] <= 0) continue;
        std::vector<int> drawn;
        // The same cap as in `drawItemNumber`; without it the odds would describe offers that play
        // cannot produce.
        const int n = std::min(numbers[i], drawableItems(tables.itemsProbability[s]));
        addDraws(tables, tables.itemsProbability[s], drawn, n, numberWeights[i] / total, values);
    }
    std::vector<std::pair<double, double>> out;
    out.reserve(values.size());
    for (const auto& [value, chance] : values)
        out.emplace_back(double(value), chance);
    return out;
}

double bestPlayWorth(const std::vector<std::pair<double, double>>& offers, int count) {
    // The last offer is taken whatever it is; before it, an offer is taken when it beats the worth of
    // trying again.
    double worth = 0;
    // The plain mean, which is the worth of the last offer and the answer when `count` is 1.
    for (const auto& [value, chance] : offers)
        worth += value * chance;
    // Works backwards, adding one earlier offer per round. For offers of 0 and 10 at even chances
    // the worth is 5 with one offer, then 0.5 * 5 + 0.5 * 10 = 7.5 with two, and 8.75 with three.
    for (int k = 1; k < count; ++k) {
        double next = 0;
        for (const auto& [value, chance] : offers)
            next += std::max(value, worth) * chance;
        worth = next;
    }
    return worth;
}

engine::Result<FeatureOdds> cashBonusOdds(const nlohmann::json& file, const MachineConfig& config, int set) {
    auto tables = readOfferTables(file, config.setCount());
    if (!tables) return tables.failure();
    // Computed once here, so `meanWin` just returns a stored number. It is a multiple of the total
    // bet and assumes the best choice at each offer.
    const double worth = bestPlayWorth(offerDistribution(*tables, std::clamp(set, 0, config.setCount() - 1)));
    FeatureOdds odds;
    // The symbols are copied into the closure, so the odds do not depend on `config` staying
    // alive.
    odds.triggers = [symbols = config.symbols](const std::vector<std::vector<int>>& window) {
        return startsCashBonus(symbols, window);
    };
    odds.meanWin = [worth](const std::vector<std::vector<int>>&) { return worth; };
    return odds;
}

} // namespace reels3::top_cash
