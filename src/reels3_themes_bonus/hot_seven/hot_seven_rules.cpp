/*
 * Checks the lucky wheel's numbers and turns them into results. readLuckyWheel rejects tables that
 * the draw or the wheel's art could not take, and the symbol tests feed the scatter count that
 * starts the wheel. A shown wheel can be written out as text and later settled from that text
 * alone, without the tables loaded at that time.
 */
#include "reels3_themes_bonus/hot_seven/hot_seven_rules.h"

#include "reels3_themes_bonus/bonus_tables.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace reels3::hot_seven {

engine::Result<LuckyWheelTables> readLuckyWheel(const nlohmann::json& root, int setCount) {
    if (!root.contains("luckyWheelMultiplier") || !root.contains("luckyWheelProbability"))
        return engine::failure("the lucky wheel's tables are missing");
    auto multipliers = intArray2D(root["luckyWheelMultiplier"]);
    if (!multipliers) return multipliers.failure();
    auto probabilities = intArray2D(root["luckyWheelProbability"]);
    if (!probabilities) return probabilities.failure();
    // Must come before the loop, which indexes both lists by set number.
    if (int(multipliers->size()) != setCount || int(probabilities->size()) != setCount)
        return engine::failure(fmt::format("the lucky wheel needs one table per reel set ({})", setCount));
    for (int set = 0; set < setCount; ++set) {
        const auto& m = (*multipliers)[std::size_t(set)];
        const auto& p = (*probabilities)[std::size_t(set)];
        // Equal lengths let the loop below read both lists with one index.
        if (m.empty() || m.size() != p.size() || int(m.size()) > maxWheelSegments)
            return engine::failure(
                fmt::format("lucky wheel set {}: 1 to {} segments, as many weights as multipliers", set,
                            maxWheelSegments));
        if (m != multipliers->front())
            return engine::failure(
                fmt::format("lucky wheel set {}: the multipliers differ from set 0's", set));
        // Summed in a wider type, so that large int weights cannot overflow before the limit is
        // tested.
        long long total = 0;
        for (std::size_t i = 0; i < p.size(); ++i) {
            if (p[i] < 0 || m[i] < 0)
                return engine::failure(fmt::format("lucky wheel set {}: a negative entry", set));
            total += p[i];
        }
        if (total <= 0 || total > maxReelWeight)
            return engine::failure(
                fmt::format("lucky wheel set {}: the weights must total 1 to {}", set, maxReelWeight));
    }
    return LuckyWheelTables{std::move(*multipliers), std::move(*probabilities)};
}

bool symbolIsScatter(const SymbolEntity& symbol) {
    // The whole category list is compared: a symbol with "scatter" and a second category does not
    // count.
    return symbol.type == "scatter" && symbol.category == std::vector<std::string>{"scatter"};
}

bool symbolIsSeven(const SymbolEntity& symbol) {
    return symbol.type == "normal" && symbol.hasCategory("seven");
}

int scatterCount(const std::vector<SymbolEntity>& symbols, const std::vector<std::vector<int>>& window) {
    int count = 0;
    for (const auto& reel : window)
        for (int id : reel)
            if (id >= 0 && id < int(symbols.size()) && symbolIsScatter(symbols[std::size_t(id)])) ++count;
    return count;
}

std::string heldLuckyWheelText(const HeldLuckyWheel& wheel) {
    // These keys must match the ones settleHeldLuckyWheel reads.
    return nlohmann::json{{"totalBet", wheel.totalBet},
                          {"multipliers", wheel.multipliers},
                          {"probabilities", wheel.probabilities}}
        .dump();
}

std::int64_t settleHeldLuckyWheel(std::string_view text, engine::Random& random) {
    HeldLuckyWheel wheel;
    const bool read = readHeldText(text, [&wheel](const nlohmann::json& state) {
        wheel.totalBet = state.at("totalBet").get<std::int64_t>();
        wheel.multipliers = state.at("multipliers").get<std::vector<int>>();
        wheel.probabilities = state.at("probabilities").get<std::vector<int>>();
    });
    // 0 is a valid payout, for instance from a multiplier of 0, so bad text needs the separate
    // value -1.
    if (!read || wheel.totalBet < 0) return -1;
    const int drawn = drawSegment(wheel.probabilities, random);
    const int multiplier =
        drawn >= 0 && drawn < int(wheel.multipliers.size()) ? wheel.multipliers[std::size_t(drawn)] : 1;
    return std::int64_t(multiplier) * wheel.totalBet;
}

int luckyWheelLevel(std::int64_t win, std::int64_t totalBet) {
    // Whole bets only: a win of 3,900 at a bet of 100 is 39 times and gives level 1, while 4,000
    // gives level 2. A bet of 0 counts as 0 times and gives -1.
    const std::int64_t times = totalBet > 0 ? win / totalBet : 0;
    if (times >= 40) return 2;
    if (times >= 20) return 1;
    if (times >= 10) return 0;
    return -1;
}

} // namespace reels3::hot_seven
