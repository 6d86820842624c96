/*
 * Turns game happenings into analytics calls: design events with colon-separated names, some with
 * a value, and resource events for amounts gained or spent. The reporting methods build the name
 * and go through small helpers that look the service up each time and do nothing without it.
 * Resource amounts and design values travel as float, so whole numbers above 16,777,216 can lose
 * their last digits. The functions at the end sort open-ended numbers into a fixed set of names,
 * which keeps the number of distinct events small.
 */
#include "commerce/analytics/stastics_reporter.h"

#include "platform/services/outside_services.h"

#include <fmt/format.h>

#include <array>

namespace commerce {
namespace {

using platform::ResourceFlow;

// A bundle may come without the service (a test that wants only other services); then nothing is
// sent, as when the real service is not running.
platform::EventAnalytics* service() {
    // A borrowed pointer, null when there is no service; callers use it at once and do not keep
    // it.
    return platform::outsideServices().eventAnalytics.get();
}

void design(std::string_view name) {
    if (auto* s = service()) s->designEvent(name);
}

void design(std::string_view name, float value) {
    if (auto* s = service()) s->designEvent(name, value);
}

void resource(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
              std::string_view itemId) {
    if (auto* s = service()) s->resourceEvent(flow, currency, amount, itemType, itemId);
}

void dimension(int index, std::string_view value) {
    if (auto* s = service()) s->setCustomDimension(index, value);
}

// Copies the first part into a string and appends to it, since two string views are not joined
// with a plus here.
std::string join(std::string_view a, std::string_view b) {
    return std::string(a).append(b);
}

} // namespace

void StasticsReporter::setDimension_1(std::string_view value) {
    dimension(1, value);
}

void StasticsReporter::setDimension_2(std::string_view value) {
    dimension(2, value);
}

void StasticsReporter::setDimension_3(std::string_view value) {
    dimension(3, value);
}

void StasticsReporter::reportEnterGame(std::string_view from) {
    design(join("EnterApp:From:", from));
}

void StasticsReporter::reportEnterApp(int hour) {
    // The hour is not padded: 9 gives "Hour_9".
    design(fmt::format("EnterGame:Time:Hour_{}", hour));
}

void StasticsReporter::reportEnterAppInterval(int lastEnterInSeconds) {
    // The bucket goes into the name and the exact seconds into the value: 250 is sent under "5
    // minutes" with value 250.
    design("EnterGame:TimeInterval:" + intervalBucket(lastEnterInSeconds), float(lastEnterInSeconds));
}

void StasticsReporter::reportDownloadAsset(std::string_view assetName, bool success) {
    design(fmt::format("DownloadAsset:{}:{}", assetName, success ? "succeed" : "failed"));
}

// The bet is the one Sink among these reports; the other resource events are Sources.
void StasticsReporter::reportRoundBegin(std::int64_t totalBet, std::string_view slotID, bool autoSpin) {
    resource(ResourceFlow::Sink, "Coins", float(totalBet), "Wager", slotID);
    // Sent as 1 or 0, so the mean of the values is the share of automatic spins.
    design(join("Spin:", slotID), autoSpin ? 1.0f : 0.0f);
    design(join("totalBet:", slotID), float(totalBet));
}

// All three events go out for each round, a round without a win included, which then reports 0.
void StasticsReporter::reportRoundEnd(std::string_view slotID, std::int64_t totalWin, int totalWinType,
                                      bool scatterHappens, std::int64_t scatterWin) {
    resource(ResourceFlow::Source, "Coins", float(totalWin), "Win", slotID);
    design(fmt::format("Win:{}:{}", winTypeName(totalWinType), slotID), float(totalWin));
    design(fmt::format("Scatter:{}:{}", scatterHappens ? "Happens" : "NotHappens", slotID),
           float(scatterWin));
}

void StasticsReporter::reportEnterSlot(std::string_view slotID) {
    design(join("Enter:", slotID));
}

void StasticsReporter::reportExitSlot(std::string_view slotID, int duration, std::int64_t betCnt,
                                      std::int64_t currentBalance) {
    // Play time and bet count are sent as resources under currency names of their own, so they
    // stay apart from "Coins".
    resource(ResourceFlow::Source, "GameDuration", float(duration), "GameDuration", slotID);
    resource(ResourceFlow::Source, "BetCnt", float(betCnt), "BetCnt", slotID);
    design(join("GameDuration:", slotID), float(duration));
    design("ExitBalance", float(currentBalance));
    // The name holds the bucket and the value the full balance: 25,000 is sent as
    // "ExitBalance_2:10000" with value 25,000.
    design(fmt::format("ExitBalance_2:{}", balanceBucket(currentBalance)), float(currentBalance));
}

void StasticsReporter::reportShowStore(std::string_view storeType) {
    design(fmt::format("Purchase:{}:Show", storeType));
}

void StasticsReporter::reportCloseStore(std::string_view storeType) {
    design(fmt::format("Purchase:{}:Close", storeType));
}

void StasticsReporter::reportClickStoreItem(std::string_view storeType) {
    design(fmt::format("Purchase:{}:Click", storeType));
}

// One purchase makes four calls: the business event carries the real money, the resource event the
// coins gained, and the two design events count payments per store and per item in that store.
void StasticsReporter::reportPurchaseDone(std::string_view currencyCode, int realCurrency,
                                          int virtualCurrency, std::string_view itemID,
                                          std::string_view storeType) {
    if (auto* s = service()) s->businessEvent(currencyCode, realCurrency, "Coins", itemID, storeType);
    resource(ResourceFlow::Source, "Coins", float(virtualCurrency), "Purchase", storeType);
    design(fmt::format("Purchase:{}:Pay", storeType));
    design(fmt::format("Purchase:{}:{}", storeType, itemID));
}

void StasticsReporter::reportPurchaseDoneWhereWhenWhat(std::string_view itemID, std::string_view storeType,
                                                       std::string_view showTimeType) {
    // The name runs store, show time, item, which is not the order of the parameters.
    design(fmt::format("PurchaseSucceed:{}-{}-{}", storeType, showTimeType, itemID));
}

void StasticsReporter::reportPurchaseValidationResult(bool success, std::string_view itemID,
                                                      std::string_view storeType) {
    design(fmt::format("Validation:{}:{}", itemID, success ? "YES" : "NO"));
    // Sent whatever the result was; only the event above tells success from failure.
    design(fmt::format("Validation:{}:{}", storeType, itemID));
}

void StasticsReporter::reportReward(std::string_view rewardType, std::int64_t amount) {
    // The coins are booked under the reward type, so each type can be totalled by itself.
    resource(ResourceFlow::Source, "Coins", float(amount), "Reward", rewardType);
    design(join("Reward:", rewardType), float(amount));
}

void StasticsReporter::reportCoinEmpty() {
    design("CoinEmpty");
    // Books one unit of a currency of its own, which makes the total a count of these moments.
    resource(ResourceFlow::Source, "CoinEmpty", 1, "CoinEmpty", "CoinEmpty");
}

void StasticsReporter::reportChangeSound(bool soundOn) {
    design(soundOn ? "Sound:On" : "Sound:Off");
}

void StasticsReporter::reportLevelUp() {
    design("Levelup");
    // One unit per call, so the sum is the number of level-ups; the level reached is not part of
    // the event.
    resource(ResourceFlow::Source, "Level", 1, "Level", "Level");
}

void StasticsReporter::reportChangeLine() {
    design("ChangeLine");
}

void StasticsReporter::reportChangeBet() {
    design("ChangeBet");
}

void StasticsReporter::reportExitDoubleUp(int balance, int betCnt) {
    design("DoubleUp:Exit:Balance", float(balance));
    design("DoubleUp:Exit:BetCnt", float(betCnt));
}

void StasticsReporter::reportJackpot(std::string_view slotID, std::string_view jackpotID, int amount) {
    // The coins are booked under the slot; the jackpot's id appears only in the design event
    // below.
    resource(ResourceFlow::Source, "Coins", float(amount), "Jackpot", slotID);
    design(fmt::format("Jackpot:{}:{}", slotID, jackpotID), float(amount));
}

void StasticsReporter::reportPirateBonusGame(int userTapCnt) {
    // The tap count is in both the name and the value: 3 taps give "UserTap_3" with value 3.
    design(fmt::format("BonusGame:Pirate:UserTap_{}", userTapCnt), float(userTapCnt));
}

// The wheel's events carry no value, so they count occurrences only.
void StasticsReporter::reportMultiplierWheelL1Show() {
    design("MultiplierWheel:L1:Show");
}

void StasticsReporter::reportMultiplierWheelL1SpinClick() {
    design("MultiplierWheel:L1:SpinClick");
}

void StasticsReporter::reportMultiplierWheelL1Skip() {
    design("MultiplierWheel:L1:Skip");
}

void StasticsReporter::reportMultiplierWheelL2Show() {
    design("MultiplierWheel:L2:Show");
}

void StasticsReporter::reportMultiplierWheelL2FreeSpin() {
    design("MultiplierWheel:L2:FreeSpin");
}

void StasticsReporter::reportMultiplierWheelL2Buy() {
    design("MultiplierWheel:L2:Buy");
}

void StasticsReporter::reportMultiplierWheelL2Close() {
    design("MultiplierWheel:L2:Close");
}

// A number that matches no case leaves the switch and becomes "Unknown", just as Undefined does,
// so an unexpected type still yields a usable event name.
std::string_view StasticsReporter::winTypeName(int totalWinType) {
    switch (SRTotalWinType(totalWinType)) {
    case SRTotalWinType::BelowWager:
        return "BelowWager";
    case SRTotalWinType::NormalWin:
        return "NormalWin";
    case SRTotalWinType::BigWin:
        return "BigWin";
    case SRTotalWinType::HugeWin:
        return "HugeWin";
    case SRTotalWinType::TremendousWin:
        return "TremendousWin";
    case SRTotalWinType::Undefined:
        break;
    }
    return "Unknown";
}

// The limits are tested from low to high, and a win equal to a limit belongs to the higher type.
// For a bet of 100, a win of 99 gives 1, 100 to 299 gives 2, 300 gives 3, 500 gives 4, and 1,000
// or more gives 5.
int StasticsReporter::winTypeFor(std::int64_t win, std::int64_t totalBet) {
    if (win < totalBet) return 1;
    if (win < 3 * totalBet) return 2;
    if (win < 5 * totalBet) return 3;
    if (win < 10 * totalBet) return 4;
    return 5;
}

// Finds the largest power of ten from 10 to 100,000,000 that lies strictly below the balance.
// Exactly 100,000 therefore falls into 10,000 and 100,001 into 100,000; balances of 10 or less,
// negative ones included, give 0.
std::int64_t StasticsReporter::balanceBucket(std::int64_t balance) {
    for (std::int64_t bucket = 100'000'000; bucket >= 10; bucket /= 10)
        if (balance > bucket) return bucket;
    return 0;
}

std::string StasticsReporter::intervalBucket(int seconds) {
    struct Row {
        int upTo;
        const char* bucket;
    };
    // The rows must stay in ascending order, as the first limit that is not exceeded wins. The
    // names become part of the event name, so a changed spelling starts a separate event.
    static constexpr std::array<Row, 10> rows{{{60, "1 minutes"},
                                               {300, "5 minutes"},
                                               {600, "10 minutes"},
                                               {900, "15 minutes"},
                                               {1800, "30 minutes"},
                                               {3600, "1 hour"},
                                               {7200, "2 hour"},
                                               {18000, "5 hour"},
                                               {36000, "10 hour"},
                                               {86400, "24 hour"}}};
    // Limits are inclusive: 60 seconds gives "1 minutes", 61 gives "5 minutes", and 86,401 passes
    // every row and gives "1day more". Zero and negative values land in the first row.
    for (auto& row : rows)
        if (seconds <= row.upTo) return row.bucket;
    return "1day more";
}

} // namespace commerce
