/*
 * Judges a strategy against a set of player facts, without any state of its own. evaluateOccasion
 * looks up the occasion by name, takes the first situation whose conditions hold and, inside it,
 * the first sub-situation whose conditions hold. MatchConditions requires all conditions of a
 * list, and MatchCondition tests a single one, reading numbers with readDecimal. A condition that
 * is unknown or cannot be read counts as not met and raises no error.
 */
#include "commerce/offers/slot_action_rules.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

namespace commerce {

namespace {

std::string upper(std::string_view text) {
    std::string out(text);
    // The cast matters: toupper is undefined for negative char values other than EOF.
    for (auto& c : out)
        c = char(std::toupper((unsigned char)c));
    return out;
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (auto& c : out)
        c = char(std::tolower((unsigned char)c));
    return out;
}

// "GE" or "LT" against a value; any other relation is false.
bool compare(const std::optional<std::string>& relation, std::int64_t actual, std::int64_t value) {
    if (relation == "GE") return actual >= value;
    if (relation == "LT") return actual < value;
    return false;
}

std::optional<std::int64_t> valueOf(const RealisationCondition& c) {
    return c.value ? readDecimal(*c.value) : std::nullopt;
}

} // namespace

std::optional<std::int64_t> readDecimal(std::string_view text) {
    // from_chars accepts no leading plus, so it is removed here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number in range: "12a" and "1.5" stop early and are refused.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool MatchCondition(const RealisationCondition& c, const PlayerFacts& facts) {
    const auto& parament = c.parament;
    if (parament == "pay_ratio") {
        auto v = valueOf(c);
        return v && compare(c.relation, facts.payRatio, *v);
    }
    if (parament == "paid_user") {
        if (!c.value) return false;
        auto v = lower(*c.value);
        if (v == "true") return facts.iapCount > 0;
        if (v == "false") return facts.iapCount <= 0;
        return false;
    }
    if (parament == "region") {
        if (!c.valueArray) return false;
        // Only the listed codes are upper-cased: "us" in the file matches a player's "US", but a
        // player's "us" would match nothing.
        return std::any_of(c.valueArray->begin(), c.valueArray->end(),
                           [&](const std::string& code) { return upper(code) == facts.countryCode; });
    }
    if (parament == "days_after_install") {
        auto v = valueOf(c);
        if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return false;
        return compare(c.relation, facts.launchDays, *v);
    }
    if (parament == "total_spin_cnt") {
        auto v = valueOf(c);
        if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return false;
        // Zero is handled apart because it cannot be a divisor. Otherwise the spin count must be a
        // multiple of the value: 50 matches at 0, 50 and 100 spins but not at 75, where 25 remain.
        // The relation is not used.
        if (*v == 0) return facts.totalSpinCnt == 0;
        return facts.totalSpinCnt % *v == 0;
    }
    return false;
}

bool MatchConditions(const std::optional<std::vector<RealisationCondition>>& conditions,
                     const PlayerFacts& facts) {
    // No conditions means no restriction, so an entry without them can stand last as the default.
    if (!conditions) return true;
    return std::all_of(conditions->begin(), conditions->end(),
                       [&](const RealisationCondition& c) { return MatchCondition(c, facts); });
}

std::string conditionsText(const std::optional<std::vector<RealisationCondition>>& conditions) {
    std::string text;
    if (!conditions) return text;
    // A condition whose value is an array adds only its parament and relation, since its value
    // text is empty.
    for (auto& c : *conditions) {
        text += c.parament.value_or("");
        text += ' ';
        text += c.relation.value_or("");
        text += ' ';
        text += c.value.value_or("");
    }
    return text;
}

std::optional<SlotActionMatch> evaluateOccasion(const RealisationStrategie& strategie, std::string_view name,
                                                const PlayerFacts& facts) {
    if (!strategie.occasions) return std::nullopt;
    auto occasion = std::find_if(strategie.occasions->begin(), strategie.occasions->end(),
                                 [&](const RealisationOccasion& o) { return o.occasion == name; });
    if (occasion == strategie.occasions->end() || !occasion->situations) return std::nullopt;
    auto situation =
        std::find_if(occasion->situations->begin(), occasion->situations->end(),
                     [&](const RealisationSituation& s) { return MatchConditions(s.conditions, facts); });
    // There is no falling back: once a situation fits, later ones are not tried, even if none of
    // its sub-situations fits. The order in the file therefore decides, and narrower situations
    // have to come before wider ones.
    if (situation == occasion->situations->end() || !situation->sub_situations) return std::nullopt;
    for (auto& sub : *situation->sub_situations)
        if (MatchConditions(sub.conditions, facts))
            return SlotActionMatch{sub, conditionsText(situation->conditions)};
    return std::nullopt;
}

} // namespace commerce
