/*
 * Keeps no balance in memory: each method goes to the preferences, so every OwedCoins built with
 * the same round name shares one record. The paying methods read the record, then clear or reduce
 * it, and credit the player's profile last. The free functions at the end work on the keys
 * themselves: they tell a round's coins from its held feature by the key's ending, and credit the
 * coins directly or run the registered settler for its total. A settler has to be registered
 * before they run, or the feature stays unpaid.
 */
#include "frame/owed_coins.h"

#include "engine/core/log.h"
#include "frame/player_data.h"
#include "platform/preference_encodings.h"
#include "platform/services_bundle.h"

#include <algorithm>
#include <map>

namespace frame {
namespace {

constexpr std::string_view recordPrefix = "owed.";
constexpr std::string_view featureSuffix = ".feature";

platform::Preferences& store() {
    return platform::services().preferences;
}

// Built on first use, so a registration made during static initialisation still finds the map
// ready. `std::less<>` lets a `string_view` be looked up without making a string.
std::map<std::string, FeatureSettler, std::less<>>& settlers() {
    static std::map<std::string, FeatureSettler, std::less<>> registered;
    return registered;
}

void creditProfile(std::int64_t amount, CoinReason reason) {
    if (auto profile = PlayerData::Instance()) profile->credit(amount, reason);
}

// The debug log names every debt that leaves its record, so a record left behind by a round that was
// paid shows in it as a credit that paid no debt.
void logPaid(std::int64_t owed, std::string_view round) {
    if (owed > 0) engine::Log::debug("owed -{} (paid by {})", owed, round);
}

} // namespace

OwedCoins::OwedCoins(std::string_view round)
    : round_(round), key_(std::string(recordPrefix) + round_),
      featureKey_(key_ + std::string(featureSuffix)) {}

void OwedCoins::owe(std::int64_t amount) {
    if (amount < 0) {
        engine::Log::warning("refused to record {} coins as owed by {}", amount, round_);
        return;
    }
    // A debt that its round's rules lower (a lost guess of the gamble) gives coins up, as a forfeit.
    if (const auto owed = this->amount(); amount < owed)
        engine::Log::debug("owed -{} (lowered by {})", owed - amount, round_);
    // A zero is stored too, rather than clearing the record; at launch such a record is removed
    // and pays nothing.
    platform::setLong(store(), key_, amount);
}

// A negative `amount` lowers the debt: with 50 owed, -20 leaves 30, while -80 comes to -30, which
// `owe` refuses, so 50 stays.
void OwedCoins::add(std::int64_t amount) {
    owe(amount + this->amount());
}

std::int64_t OwedCoins::amount() const {
    const auto owed = platform::getLong(store(), key_, 0);
    return owed > 0 ? owed : 0;
}

std::int64_t OwedCoins::pay(CoinReason reason) {
    const auto owed = amount();
    store().deleteKey(key_);
    logPaid(owed, round_);
    if (owed > 0) creditProfile(owed, reason);
    return owed;
}

// The record's own value is only logged; the coins come from the argument. With 300 recorded and
// 500 passed, 500 are credited.
void OwedCoins::handOver(std::int64_t amount, CoinReason reason) {
    logPaid(this->amount(), round_);
    store().deleteKey(key_);
    creditProfile(amount, reason);
}

void OwedCoins::handOverShare(std::int64_t share, std::int64_t amount, CoinReason reason) {
    const auto owed = this->amount();
    // The clamp keeps the record from falling below zero, and its bounds are valid because
    // `amount()` never returns a negative. With 100 owed, a share of 30 leaves 70, while a share
    // of 150 takes 100 and clears the record.
    const auto taken = std::clamp<std::int64_t>(share, 0, owed);
    if (owed - taken > 0)
        platform::setLong(store(), key_, owed - taken);
    else
        store().deleteKey(key_);
    logPaid(taken, round_);
    creditProfile(amount, reason);
}

void OwedCoins::forfeit() {
    if (const auto owed = amount(); owed > 0) engine::Log::debug("owed -{} (forfeited by {})", owed, round_);
    store().deleteKey(key_);
}

void OwedCoins::holdFeature(std::string_view state) {
    store().setString(featureKey_, state);
}

std::string OwedCoins::heldFeature() const {
    return store().getString(featureKey_);
}

bool OwedCoins::holdsFeature() const {
    return store().hasKey(featureKey_);
}

void OwedCoins::releaseFeature() {
    store().deleteKey(featureKey_);
}

void registerFeatureSettler(std::string round, FeatureSettler settler) {
    settlers().insert_or_assign(std::move(round), std::move(settler));
}

namespace {

// Plays out the round's held feature by its settler and pays its total; a feature without a settler
// stays for its machine to resume.
std::int64_t payHeldFeature(std::string_view round, const std::string& key, engine::Random& random) {
    const auto settler = settlers().find(round);
    if (settler == settlers().end()) return 0;
    const auto state = store().getString(key);
    // Removed before the settler runs, so the same feature cannot be settled again, even when its
    // total is negative and nothing is paid.
    store().deleteKey(key);
    const auto won = settler->second(state, random);
    if (won < 0) {
        engine::Log::warning("the unfinished feature of {} came to {} coins; nothing paid", round, won);
        return 0;
    }
    creditProfile(won, CoinReason::UnfinishedRound);
    return won;
}

std::int64_t payOwedRecord(std::string_view round, const std::string& key) {
    // Read as raw text because `amount()` turns an unreadable or negative record into 0, and here
    // those have to be told from a real 0.
    const auto text = store().getString(key);
    const auto owed = platform::parseLong(text);
    store().deleteKey(key);
    if (!owed || *owed < 0) {
        engine::Log::warning("the coins \"{}\" owed by the unfinished round {} do not read as a count; "
                             "nothing paid",
                             text, round);
        return 0;
    }
    if (*owed == 0) return 0;
    creditProfile(*owed, CoinReason::UnfinishedRound);
    return *owed;
}

} // namespace

std::int64_t payUnfinishedRound(std::string_view round, engine::Random& random) {
    const std::string key = std::string(recordPrefix) + std::string(round);
    std::int64_t paid = 0;
    if (store().hasKey(key)) paid += payOwedRecord(round, key);
    if (const auto feature = key + std::string(featureSuffix); store().hasKey(feature))
        paid += payHeldFeature(round, feature, random);
    return paid;
}

std::int64_t payUnfinishedRounds(engine::Random& random) {
    std::int64_t paid = 0;
    for (const auto& key : store().keysStartingWith(recordPrefix)) {
        std::string_view name = std::string_view(key).substr(recordPrefix.size());
        const bool feature = name.ends_with(featureSuffix);
        // "owed.HotSeven.LuckyWheel.feature" loses both ends and gives "HotSeven.LuckyWheel", the
        // name its settler is registered under. A round name must not itself end in ".feature", or
        // its coins would be taken for a feature's state.
        if (feature) name.remove_suffix(featureSuffix.size());
        paid += feature ? payHeldFeature(name, key, random) : payOwedRecord(name, key);
    }
    if (paid > 0) engine::Log::info("unfinished rounds paid {} coins", paid);
    return paid;
}

} // namespace frame
