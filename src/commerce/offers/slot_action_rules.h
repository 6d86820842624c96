#pragma once

#include "commerce/offers/realisation_strategie.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace commerce {

// What the offer conditions are tested against.
struct PlayerFacts {
    std::int64_t payRatio = 0;
    int iapCount = 0;
    // The stored country code, "CN" when none is stored.
    std::string countryCode = "CN";
    int launchDays = 0;
    int totalSpinCnt = 0;
};

// A decimal integer of the whole text (a sign allowed, nothing else); nothing when malformed or
// out of range. Conditions whose value does not read are false.
std::optional<std::int64_t> readDecimal(std::string_view text);

bool MatchCondition(const RealisationCondition& condition, const PlayerFacts& facts);
// Every condition holds; no list always holds.
bool MatchConditions(const std::optional<std::vector<RealisationCondition>>& conditions,
                     const PlayerFacts& facts);

// A successful evaluation of an occasion: the sub-situation whose actions run, and the matched
// situation's conditions as text (the purchase occasion the offers report).
struct SlotActionMatch {
    RealisationSubSituation subSituation;
    std::string matchConditionString;
};

// The first occasion of that name; its first situation whose conditions hold; that situation's first
// sub-situation whose conditions hold. Nothing when any of these is missing: a situation that holds
// with no sub-situation that holds ends the search.
std::optional<SlotActionMatch> evaluateOccasion(const RealisationStrategie& strategie,
                                                std::string_view occasion, const PlayerFacts& facts);

// "pay_ratio GE 10" for each condition, run together with nothing between them.
std::string conditionsText(const std::optional<std::vector<RealisationCondition>>& conditions);

} // namespace commerce
