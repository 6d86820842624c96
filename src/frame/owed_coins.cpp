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
    platform::setLong(store(), key_, amount);
}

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

void OwedCoins::handOver(std::int64_t amount, CoinReason reason) {
    logPaid(this->amount(), round_);
    store().deleteKey(key_);
    creditProfile(amount, reason);
}

void OwedCoins::handOverShare(std::int64_t share, std::int64_t amount, CoinReason reason) {
    const auto owed = this->amount();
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

std::int64_t payUnfinishedRounds(engine::Random& random) {
    std::int64_t paid = 0;
    for (const auto& key : store().keysStartingWith(recordPrefix)) {
        const std::string_view name = std::string_view(key).substr(recordPrefix.size());
        if (name.ends_with(featureSuffix)) {
            const auto round = name.substr(0, name.size() - featureSuffix.size());
            const auto settler = settlers().find(round);
            if (settler == settlers().end()) continue; // its machine resumes it
            const auto state = store().getString(key);
            store().deleteKey(key);
            const auto won = settler->second(state, random);
            if (won < 0) {
                engine::Log::warning("the unfinished feature of {} came to {} coins; nothing paid", round,
                                     won);
                continue;
            }
            creditProfile(won, CoinReason::UnfinishedRound);
            paid += won;
            continue;
        }
        const auto text = store().getString(key);
        const auto owed = platform::parseLong(text);
        store().deleteKey(key);
        if (!owed || *owed < 0) {
            engine::Log::warning("the coins \"{}\" owed by the unfinished round {} do not read as a count; "
                                 "nothing paid",
                                 text, name);
            continue;
        }
        if (*owed == 0) continue;
        creditProfile(*owed, CoinReason::UnfinishedRound);
        paid += *owed;
    }
    if (paid > 0) engine::Log::info("unfinished rounds paid {} coins", paid);
    return paid;
}

} // namespace frame
