/*
 * Reads and checks the bonus tables and does the arithmetic of the collector and the wheel,
 * without touching the scene. readChristmasBonus turns the JSON into tables with one entry per
 * reel set, or returns the first failure it meets. The small functions below work on plain
 * numbers, so the live draw and the calculated odds can rest on the same rules. collectorOdds
 * joins them: it checks the strips, reads the tables and returns functions for how often a bonus
 * starts and what it pays on average.
 */
#include "reels3_themes_bonus/merry_chirsmas/merry_chirsmas_rules.h"

#include "reels3_themes_bonus/bonus_tables.h"
#include "reels3_themes_bonus/weighted_draws.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace reels3::merry_chirsmas {

// Nothing is returned half filled: the parts stay in locals until every set has passed, and only
// then move into the result.
engine::Result<ChristmasBonusTables> readChristmasBonus(const nlohmann::json& root, int setCount) {
    ChristmasBonusTables tables;
    auto wheelMul = tablePerSet(root, "bonus_wheel_multiplier", setCount);
    if (!wheelMul) return wheelMul.failure();
    auto wheelProb = tablePerSet(root, "bonus_wheel_probability", setCount);
    if (!wheelProb) return wheelProb.failure();
    auto boxMul = tablePerSet(root, "bonus_gift_box_multiplier", setCount);
    if (!boxMul) return boxMul.failure();
    auto boxProb = tablePerSet(root, "bonus_gift_box_probability", setCount);
    if (!boxProb) return boxProb.failure();
    if (!root.contains("symbol_carry_gift_probability_reciprocal"))
        return engine::failure("\"symbol_carry_gift_probability_reciprocal\" is missing");
    auto reciprocal = intArray(root["symbol_carry_gift_probability_reciprocal"]);
    if (!reciprocal) return reciprocal.failure();
    if (int(reciprocal->size()) != setCount)
        return engine::failure("the gift chance needs one entry per reel set");
    const auto trigger = root.find("gift_box_number_to_trigger_bonus");
    // The value is compared as a long long so that a huge number is rejected and not cut down;
    // after the limit of 1000, reading it as an int below cannot overflow.
    if (trigger == root.end() || !trigger->is_number_integer() || trigger->get<long long>() <= 0 ||
        trigger->get<long long>() > 1000)
        return engine::failure("\"gift_box_number_to_trigger_bonus\" must be a positive count");
    for (int set = 0; set < setCount; ++set) {
        const auto& wm = (*wheelMul)[std::size_t(set)];
        const auto& wp = (*wheelProb)[std::size_t(set)];
        if (int(wm.size()) != wheelSegments || wp.size() != wm.size())
            return engine::failure(
                fmt::format("wheel set {}: {} segments, each with a weight", set, wheelSegments));
        // The weights may differ from set to set but the multipliers may not, because the bonus
        // game shows one wheel picture for all sets.
        if (wm != wheelMul->front())
            return engine::failure(fmt::format("wheel set {}: the multipliers differ from set 0's", set));
        if (std::any_of(wm.begin(), wm.end(), [](int m) { return m < 0; }))
            return engine::failure(fmt::format("wheel set {}: a negative multiplier", set));
        if (auto ok = checkDrawWeights(wp, "wheel", set); !ok) return ok.failure();
        const auto& bm = (*boxMul)[std::size_t(set)];
        const auto& bp = (*boxProb)[std::size_t(set)];
        if (bm.size() < 2 || bp.size() != bm.size())
            return engine::failure(
                fmt::format("gift boxes set {}: two or more boxes, each with a weight", set));
        // Zero is allowed. The upper limit keeps the value to the single digit image that the
        // equation has for it.
        if (std::any_of(bm.begin(), bm.end(), [](int m) { return m < 0 || m > maxBoxMultiplier; }))
            return engine::failure(fmt::format("gift boxes set {}: multipliers must be 0 to 9", set));
        if (auto ok = checkDrawWeights(bp, "gift boxes", set); !ok) return ok.failure();
    }
    // Moved only after the loop, which reads these vectors by reference.
    tables.wheelMultiplier = std::move(*wheelMul);
    tables.wheelProbability = std::move(*wheelProb);
    tables.boxMultiplier = std::move(*boxMul);
    tables.boxProbability = std::move(*boxProb);
    tables.giftReciprocal = std::move(*reciprocal);
    tables.giftsToTrigger = trigger->get<int>();
    return tables;
}

// The category list must be exactly one entry, "wild"; a wild with a further category does not
// pass.
bool symbolIsWild(const SymbolEntity& symbol) {
    return symbol.type == "wild" && symbol.category == std::vector<std::string>{"wild"};
}

// Accepts just the kinds that MerryChirsmasTileManager has a picture name for, so a strip cannot
// bring up a tile without one.
engine::Result<void> checkDrawnSymbols(const MachineConfig& config) {
    for (const auto& wheel : config.allWheels)
        for (const auto& strip : wheel.base_wheel)
            for (int id : strip) {
                // Ghosts and indices outside the symbol list are skipped here, not reported.
                if (id == config.ghostIdx || id < 0 || id >= int(config.symbols.size())) continue;
                const auto& symbol = config.symbols[std::size_t(id)];
                const bool drawable =
                    symbolIsWild(symbol) ||
                    (symbol.type == "normal" && (symbol.hasCategory("bar") || symbol.hasCategory("seven")));
                if (!drawable)
                    return engine::failure(
                        fmt::format("symbol {} on a strip is neither a wild, a bar nor a seven", id));
            }
    return {};
}

// A reciprocal of 4 gives 0.25; 1 or less means certainty and avoids dividing by zero.
double giftChance(int reciprocal) {
    return reciprocal <= 1 ? 1.0 : 1.0 / reciprocal;
}

// Has to agree with giftChance: a reciprocal of 4 draws from 0 to 3 and wins on 0. Raising lower
// values to 1 leaves 0 as the sole outcome.
bool drawsGift(int reciprocal, engine::Random& random) {
    return random.range(0, std::max(reciprocal, 1)) == 0;
}

// Each real symbol in the centre row adds the same chance, so three of them at a reciprocal of 8
// give 0.375 gifts on average.
double meanCentreGifts(const std::vector<std::vector<int>>& window, int ghostIdx, int reciprocal) {
    int real = 0;
    for (const auto& reel : window)
        if (reel.size() > 1 && reel[1] != ghostIdx) ++real;
    return real * giftChance(reciprocal);
}

// Gifts beyond the trigger are carried over: 11 collected with a trigger of 8 leave 3. A trigger
// of 0 or less returns the count unchanged and avoids a modulo by zero.
int remainderAfterBonus(int collected, int giftsToTrigger) {
    return giftsToTrigger > 0 ? collected % giftsToTrigger : collected;
}

float fillFor(int count, int giftsToTrigger) {
    // Capped at the trigger count, so surplus gifts do not push the bar past its full mark.
    return float(std::min(count, giftsToTrigger)) * fillPerGift;
}

std::int64_t bonusWin(std::int64_t totalBet, int boxMultiplier, int wheelMultiplier) {
    // Both factors are widened first, so the whole product is computed in 64 bits: 100 x 5 x 20
    // gives 10,000.
    return totalBet * std::int64_t(boxMultiplier) * std::int64_t(wheelMultiplier);
}

double meanBonusMultiplier(const ChristmasBonusTables& tables, int set) {
    // A set outside the range uses the nearest one. The tables must hold at least one set, or the
    // upper bound would fall below zero.
    const auto s = std::size_t(std::clamp(set, 0, int(tables.boxMultiplier.size()) - 1));
    // The box and the wheel are treated as independent draws, so the mean of the product is the
    // product of the means.
    return meanMultiplier(tables.boxMultiplier[s], tables.boxProbability[s]) *
           meanMultiplier(tables.wheelMultiplier[s], tables.wheelProbability[s]);
}

int bonusLevel(std::int64_t win, std::int64_t totalBet) {
    // Whole multiples only: at a bet of 100, a win of 1,999 counts as 19 and stays at level 0,
    // 2,000 reaches level 1 and 4,000 level 2. A bet of 0 gives level 0.
    const std::int64_t times = totalBet > 0 ? win / totalBet : 0;
    if (times >= 40) return 2;
    if (times >= 20) return 1;
    return 0;
}

float wheelEndAngle(int segment) {
    // Segments count from 1 here. Segment 1 ends after the full wheelTurnDegrees, and each later
    // one stops segmentDegrees sooner; the minus sign sets the direction of the turn.
    return -(wheelTurnDegrees - (segmentDegrees * float(segment) - segmentDegrees));
}

engine::Result<FeatureOdds> collectorOdds(const nlohmann::json& file, const MachineConfig& config, int set) {
    if (auto drawn = checkDrawnSymbols(config); !drawn) return drawn.failure();
    auto tables = readChristmasBonus(file, config.setCount());
    if (!tables) return tables.failure();
    const auto s = std::size_t(std::clamp(set, 0, config.setCount() - 1));
    FeatureOdds odds;
    // The captures are copies, because the tables die with this function while the returned odds
    // live on.
    odds.startsPerWindow = [ghost = config.ghostIdx, reciprocal = tables->giftReciprocal[s],
                            perGift =
                                1.0 / tables->giftsToTrigger](const std::vector<std::vector<int>>& window) {
        // Each gift is worth one trigger's share of a bonus: 0.375 gifts per window with a trigger
        // of 30 start 0.0125 bonuses. This fits remainderAfterBonus, which carries the surplus
        // over.
        return meanCentreGifts(window, ghost, reciprocal) * perGift;
    };
    const double mean = meanBonusMultiplier(*tables, int(s));
    // The mean win is a multiple of the total bet and does not depend on the window, so it is
    // worked out once.
    odds.meanWin = [mean](const std::vector<std::vector<int>>&) { return mean; };
    return odds;
}

// The leading digit comes first, the order in which resultDigits is laid out; betDigits runs from
// the units. 405 gives 4, 0, 5, and a minus sign is dropped.
std::vector<int> digitsOf(std::int64_t number) {
    std::vector<int> digits;
    if (number < 0) number = -number;
    // The body runs before the test, so 0 yields one digit and not an empty list.
    do {
        digits.insert(digits.begin(), int(number % 10));
        number /= 10;
    } while (number > 0);
    return digits;
}

} // namespace reels3::merry_chirsmas
