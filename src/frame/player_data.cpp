/*
 * Turns play into stored progress. A paid round enters through `addEXForTotalBet` or
 * `AddEXForCasino`, is counted, and its damped gain goes to the `Experience` setter, which settles
 * any level-up through `raiseLevel` and, away from a machine, `levelup`. Coins take a separate
 * road: `credit` and `debit` reread the balance and write it through the `Money` setter. The
 * getters refresh their cached fields from the store, so calculations here start from a getter,
 * not from a field. The bet ladder is the exception: it lives in memory and is rebuilt when the
 * level is set or a level-up completes.
 */
#include "frame/player_data.h"

#include "commerce/analytics/flurry_manager.h"
#include "commerce/analytics/stastics_reporter.h"
#include "commerce/notifications/access_android_notification.h"
#include "commerce/offers/tapjoy_manager.h"
#include "commerce/offers/tenjin_connector.h"
#include "engine/core/log.h"
#include "frame/gui_persistence_data.h"
#include "frame/home_page_view_controller.h"
#include "platform/preference_encodings.h"
#include "platform/services_bundle.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace frame {
namespace {

constexpr const char* moneyKey = "money";
constexpr const char* moneyMarkerKey = "intMoneyToLong";
constexpr const char* levelKey = "level";
constexpr const char* experienceKey = "experience";
constexpr const char* soundKey = "sound";
constexpr const char* iapCountKey = "PlayerIAPCount";
constexpr const char* jackpotHitCntKey = "JackpotHitCnt";
constexpr const char* lastHitJackpotTimeKey = "LastHitJackpotTime";
constexpr const char* firstLaunchKey = "FirstLaunchForAdmob";
constexpr const char* roundCountKey = "total_spin_cnt";
constexpr std::int64_t startingCoins = 15'000;

platform::Preferences& store() {
    return platform::services().preferences;
}

platform::DateTime now() {
    return platform::services().clock->now();
}

// The int under a key, or nothing when the key holds another type or is absent: the store gives the
// fallback for both, so two different fallbacks tell them apart.
std::optional<int> storedInt(std::string_view key) {
    // An int that is present comes back the same from both reads, even when it equals one of the
    // two fallbacks: a stored minimum gives minimum twice. Only a missing or non-int value gives
    // two different answers.
    auto low = store().getInt(key, std::numeric_limits<int>::min());
    auto high = store().getInt(key, std::numeric_limits<int>::max());
    if (low != high) return std::nullopt;
    return low;
}

std::optional<platform::DateTime> storedDate(std::string_view key) {
    if (!store().hasKey(key)) return std::nullopt;
    return platform::DateTime::parseGeneral(store().getString(key));
}

} // namespace

// Entry 0 belongs to level 1, so a lookup subtracts one: leaving level 1 takes 90, leaving level 2
// takes 160.
const std::array<float, 60> PlayerData::upgradeExpForEachLevel{
    90,       160,      220,      500,      900,      2500,     5000,     6250,     12000,    15000,
    18000,    35000,    38000,    72000,    74000,    90000,    100000,   180000,   210000,   400000,
    420000,   440000,   470000,   500000,   950000,   1000000,  1200000,  1300000,  1400000,  1500000,
    1600000,  1700000,  1800000,  1900000,  3000000,  3200000,  3400000,  3600000,  3800000,  6000000,
    6100000,  6200000,  6300000,  6400000,  6500000,  6600000,  6700000,  6800000,  6900000,  25000000,
    26000000, 27000000, 28000000, 29000000, 60000000, 60000000, 60000000, 60000000, 60000000, 300000000,
};

// ---- stored values ----

std::int64_t PlayerData::Money() {
    // Three outcomes: a readable text is used as it is, an old int is converted, and anything else
    // falls through to the starting coins. Each of them leaves the text form and its marker in the
    // store, so the next read takes the first branch. No event is raised here, even when the store
    // is changed.
    auto& p = store();
    if (p.hasKey(moneyKey)) {
        if (auto text = platform::parseLong(p.getString(moneyKey))) {
            // A text form without its marker still reads as what it says.
            if (!p.hasKey(moneyMarkerKey)) p.setInt(moneyMarkerKey, 1);
            money = *text;
            return money;
        }
        // Reached only when the text read failed, so a converted save never comes back here.
        if (auto old = storedInt(moneyKey)) {
            // A save from before the 64-bit coins: convert it once.
            p.setInt(moneyMarkerKey, 1);
            p.deleteKey(moneyKey);
            p.setString(moneyKey, platform::longText(*old));
            money = *old;
            return money;
        }
        // A text that is no number cannot be trusted: start again as a new player would.
        engine::Log::warning("the stored coins \"{}\" do not read as a number; starting from {}",
                             p.getString(moneyKey), startingCoins);
    }
    p.setString(moneyKey, platform::longText(startingCoins));
    p.setInt(moneyMarkerKey, 1);
    money = startingCoins;
    return money;
}

void PlayerData::Money(std::int64_t value) {
    // Always the text form with its marker, whatever an older save held: an int would keep only
    // the low 32 bits of the count.
    store().setString(moneyKey, platform::longText(value));
    // Store and cache are both complete before the first event, because a listener may call
    // `Money()` at once. The general event comes first, the one carrying the count second.
    store().setInt(moneyMarkerKey, 1);
    money = value;
    updatePlayerData.raise();
    updateMoneyUI.raise(value);
}

void PlayerData::credit(std::int64_t amount, CoinReason reason) {
    if (amount < 0) {
        engine::Log::warning("refused a credit of {} coins for {}", amount, coinReasonName(reason));
        return;
    }
    engine::Log::debug("coins +{} ({})", amount, coinReasonName(reason));
    // Starts from the getter, so an old or missing save is converted or filled in before the
    // amount is added. A zero amount passes and still raises both coin events.
    Money(Money() + amount);
}

void PlayerData::debit(std::int64_t amount, CoinReason reason) {
    if (amount < 0) {
        engine::Log::warning("refused a debit of {} coins for {}", amount, coinReasonName(reason));
        return;
    }
    engine::Log::debug("coins -{} ({})", amount, coinReasonName(reason));
    // The result may fall below zero and is stored that way; with 100 coins, a debit of 150 leaves
    // -50. The caller's balance check is the only guard.
    Money(Money() - amount);
}

int PlayerData::Level() {
    if (!store().hasKey(levelKey)) store().setInt(levelKey, 1);
    level = store().getInt(levelKey, 1);
    return level;
}

void PlayerData::Level(int value) {
    // The store must be written first: `updateBetNumberList` asks `Level()`, which reads the
    // store, and would otherwise build the ladder of the old level. This setter does not raise
    // `OnLevelUp` or send the reports that `raiseLevel` sends.
    store().setInt(levelKey, value);
    level = value;
    updateBetNumberList();
    updatePlayerData.raise();
}

float PlayerData::Experience() {
    if (!store().hasKey(experienceKey)) store().setFloat(experienceKey, 1);
    experience = store().getFloat(experienceKey, 1);
    return experience;
}

// The new experience already includes what was gained. Reaching the level's need yields one level
// however much was gained: the need of the current level is taken off as often as it fits, and the
// remainder is the experience inside the new level. A table game completes the level-up here; a
// machine raises the level and completes it itself (the classic machine through `levelup`, the
// three-reel machine with its own view).
void PlayerData::Experience(float value) {
    // The need is taken before anything changes, since `raiseLevel` moves `LevelupEX` on to the
    // next level.
    float needed = LevelupEX();
    experience = value;
    if (value >= needed) {
        // An infinite value would stay infinite after each subtraction and the loop would never
        // end; a need of zero would not reduce anything either.
        if (std::isfinite(experience) && needed > 0) {
            // Past a few thousand needs a float no longer changes by one subtraction; the remainder
            // is the same.
            if (experience / needed > 4096) experience = std::fmod(experience, needed);
            // At level 1 the need is 90, so a value of 250 goes to 160 and then 70. The player
            // enters level 2 with 70 of the 160 needed there, although 90 fitted twice.
            while (experience >= needed)
                experience -= needed;
        }
        // The remainder is stored before the level rises, so listeners of `OnLevelUp` that ask for
        // the experience get the amount inside the new level.
        store().setFloat(experienceKey, experience);
        if (HomePageViewController::loadType == HomePageViewController::LoadGame::Slot)
            raiseLevel();
        else
            levelup();
    }
    // The ordinary path, below the need, is stored only here. After a level-up the cached field is
    // written once more, and the two events follow in either case.
    store().setFloat(experienceKey, experience);
    updatePlayerExperience.raise();
    updatePlayerData.raise();
}

bool PlayerData::SoundOn() {
    if (!store().hasKey(soundKey)) store().setInt(soundKey, 1);
    soundOn = store().getInt(soundKey, 1) != 0;
    return soundOn;
}

void PlayerData::SoundOn(bool value) {
    store().setInt(soundKey, value ? 1 : 0);
    soundOn = value;
    commerce::StasticsReporter::reportChangeSound(value);
    SoundSettingChange.raise();
}

int PlayerData::IAPCount() {
    if (!store().hasKey(iapCountKey)) store().setInt(iapCountKey, 0);
    _iapCount = store().getInt(iapCountKey, 0);
    return _iapCount;
}

void PlayerData::IAPCount(int value) {
    store().setInt(iapCountKey, value);
    _iapCount = value;
}

int PlayerData::JackpotHitCnt() {
    if (!store().hasKey(jackpotHitCntKey)) store().setInt(jackpotHitCntKey, 0);
    _jackpotHitCnt = store().getInt(jackpotHitCntKey, 0);
    return _jackpotHitCnt;
}

void PlayerData::JackpotHitCnt(int value) {
    store().setInt(jackpotHitCntKey, value);
    _jackpotHitCnt = value;
}

std::string PlayerData::LastHitJackpotTime() {
    auto stored = store().getString(lastHitJackpotTimeKey);
    // A missing or unreadable time becomes now and is written back, so later reads return that
    // same moment rather than a moving one.
    if (!store().hasKey(lastHitJackpotTimeKey) || !platform::parseLong(stored)) {
        stored = platform::longText(now().ticks());
        store().setString(lastHitJackpotTimeKey, stored);
    }
    _lastHitJackpotTime = stored;
    return _lastHitJackpotTime;
}

void PlayerData::LastHitJackpotTime(const std::string& value) {
    store().setString(lastHitJackpotTimeKey, value);
    _lastHitJackpotTime = value;
}

bool PlayerData::NotificationSetting() {
    return GUIPersistenceData::GetBool(key_notification_setting, true);
}

void PlayerData::NotificationSetting(bool value) {
    GUIPersistenceData::SetBool(key_notification_setting, value);
}

// ---- derived values ----

platform::DateTime PlayerData::NextCanCollectDailyTime() {
    // With no stored time the answer is one day from the moment of the call, and it moves with
    // each call because nothing is written here.
    return GUIPersistenceData::GetDate(key_daily_bonus_collect_time, now()).plusDays(1);
}

int PlayerData::LaunchDaysCnt() {
    auto first = store().hasKey(firstLaunchKey) ? platform::parseLong(store().getString(firstLaunchKey))
                                                : std::nullopt;
    if (!first) return 0;
    auto elapsed = now().ticks() - *first;
    if (elapsed < 0) return 0;
    // Integer division drops the part of a day: 47 hours after the first launch still count as 1.
    return int(elapsed / platform::DateTime::ticksPerSecond / 86'400);
}

const std::map<std::string, std::int64_t>& PlayerData::MaxBetDic() {
    // Built on first use and then kept. `bets` runs parallel to `keyList`, so a level added to one
    // needs its bet at the same place in the other.
    if (maxBetDic.empty()) {
        static constexpr std::array<std::int64_t, 20> bets{
            15,   20,   25,    50,    100,   200,   250,    500,    1000,    2000,
            2500, 5000, 10000, 20000, 25000, 50000, 100000, 500000, 1000000, 5000000};
        for (std::size_t i = 0; i < keyList.size(); ++i)
            maxBetDic[std::to_string(keyList[i])] = bets[i];
    }
    return maxBetDic;
}

// ---- operations ----

float PlayerData::LevelupEXForLevel(int lv) {
    // Levels below 1 use the first entry and levels above 60 the last, so an odd stored level
    // cannot index outside the table.
    return upgradeExpForEachLevel[std::size_t(std::clamp(lv - 1, 0, 59))];
}

void PlayerData::updateBetNumberList() {
    betNumberList.clear();
    betNumberList.push_back(5);
    betNumberList.push_back(6);
    int current = Level();
    auto& bets = MaxBetDic();
    // Walks `keyList` and not the map, whose text keys sort "12" before "2". The early exit relies
    // on the levels ascending. At level 5 the keys 1 to 4 qualify and the ladder is 5, 6, 15, 20,
    // 25, 50; level 6 adds 100.
    for (int key : keyList) {
        if (key > current) break;
        auto bet = bets.at(std::to_string(key));
        if (std::find(betNumberList.begin(), betNumberList.end(), bet) == betNumberList.end())
            betNumberList.push_back(bet);
    }
}

std::int64_t PlayerData::maxBetNumber() {
    if (betNumberList.empty()) {
        engine::Log::error("the bet ladder was asked for its top before it was built");
        return 0;
    }
    return betNumberList.back();
}

bool PlayerData::upgradeForAddingEX(std::int64_t payLine, std::int64_t maxPayLine) {
    // Must stay the same formula as in `addEXForTotalBet`, or the forecast and the real gain part
    // ways. For 10 and 20 with no missed ads the gain is 2 + 16 = 18; at level 1, an experience of
    // 75 then reaches 93 and passes 90. With two missed ads the gain is 6 and it does not.
    float gain = (float(payLine) * 0.2f + float(maxPayLine) * 0.8f) * dampingFactor(notAdCount);
    return LevelupEX() <= Experience() + gain;
}

void PlayerData::addEXForTotalBet(std::int64_t payLine, std::int64_t maxPayLine) {
    countRound();
    addExperience((float(payLine) * 0.2f + float(maxPayLine) * 0.8f) * dampingFactor(notAdCount));
}

void PlayerData::AddEXForCasino(std::int64_t totalbet) {
    // The round counts before the bet is looked at, so a round without a bet raises the counter
    // but gives no experience.
    countRound();
    if (totalbet <= 0) return;
    // The bracket of 1,001 to 10,000 is not damped.
    bool undamped = totalbet > 1'000 && totalbet <= 10'000;
    // A bet of 5,000 gives 10 even after ten missed ads, when the other brackets give 0. A bet of
    // 20,000 after two missed ads gives 25 / 3, about 8.3.
    addExperience(undamped ? 10.0f : casinoBase(totalbet) * dampingFactor(notAdCount));
}

float PlayerData::EXForTotalBet(int totalbet) {
    struct Row {
        int upTo;
        float experience;
    };
    static constexpr std::array<Row, 14> rows{{{100, 2},
                                               {300, 3},
                                               {400, 4.5f},
                                               {1'000, 7.5f},
                                               {2'000, 12},
                                               {5'000, 15},
                                               {10'000, 22.5f},
                                               {20'000, 30},
                                               {50'000, 37.5f},
                                               {100'000, 45},
                                               {200'000, 52.5f},
                                               {500'000, 60},
                                               {1'000'000, 67.5f},
                                               {20'000'000, 75}}};
    if (totalbet <= 0) return 0;
    // The bounds are inclusive and must ascend, as the first row that fits wins: 300 gives 3, 301
    // gives 4.5, and anything above the last bound gives 90.
    for (auto& row : rows)
        if (totalbet <= row.upTo) return row.experience;
    return 90;
}

void PlayerData::levelup() {
    // On a machine the `Experience` setter has already raised the level and left the rest to this
    // call; raising it here too would count one level-up twice.
    if (HomePageViewController::loadType != HomePageViewController::LoadGame::Slot) raiseLevel();
    commerce::StasticsReporter::reportLevelUp();
    // The cache may be stale on the machine road (nothing above refreshed it): never store it unread.
    store().setInt(levelKey, Level());
    // `raiseLevel` leaves the ladder alone, so on a machine it keeps the old top until this point.
    // It is rebuilt before the event so that listeners see the new bets.
    updateBetNumberList();
    OnLevelUp.raise();
}

std::int64_t PlayerData::levelUPBonusCoins() {
    return std::int64_t(Level()) * 500;
}

int PlayerData::MegaBonus() {
    // The integer division makes the bonus grow every second level: 150 at levels 1 and 2, 200 at
    // 3 and 4, until it reaches the cap of 1000 at level 35.
    return std::min(150 + 50 * ((Level() - 1) / 2), 1000);
}

bool PlayerData::CanCollectDailyBonus() {
    auto stored = storedDate(key_daily_bonus_collect_time);
    if (!stored) return true;
    // A full 24 hours must pass since the last collection; a new calendar day alone is not enough.
    return now().ticks() - stored->ticks() >= platform::DateTime::ticksPerDay;
}

void PlayerData::UpdateCollectDailyBonusTime() {
    GUIPersistenceData::SetDate(key_daily_bonus_collect_time, now());
    commerce::AccessAndroidNotification::Instance.UpdateDailyRewardTask();
}

platform::DateTime PlayerData::GetLastCollectTimeBonusDateTime() {
    if (auto stored = storedDate(key_time_bonus_collect_time)) return *stored;
    auto current = now();
    // Storing now on the first read starts the waiting time there; otherwise each read would start
    // it again.
    GUIPersistenceData::SetDate(key_time_bonus_collect_time, current);
    return current;
}

void PlayerData::SetLastCollectTimeBonusDateTime(const platform::DateTime& lastCollect) {
    GUIPersistenceData::SetDate(key_time_bonus_collect_time, lastCollect);
    commerce::AccessAndroidNotification::Instance.UpdateHoulyRewardTask();
}

float PlayerData::dampingFactor(int notAdCount) {
    if (notAdCount < 2) return 1;
    if (notAdCount < 4) return 1.0f / 3;
    if (notAdCount < 6) return 1.0f / 10;
    if (notAdCount < 8) return 1.0f / 30;
    if (notAdCount < 10) return 1.0f / 100;
    return 0;
}

float PlayerData::casinoBase(std::int64_t totalbet) {
    struct Row {
        std::int64_t upTo;
        float base;
    };
    static constexpr std::array<Row, 8> rows{{{500, 3},
                                              {1'000, 5},
                                              {10'000, 10},
                                              {50'000, 25},
                                              {100'000, 30},
                                              {1'000'000, 40},
                                              {50'000'000, 50},
                                              {100'000'000, 60}}};
    if (totalbet <= 0) return 0;
    // Same inclusive, ascending lookup as in `EXForTotalBet`, with other brackets: 500 gives 3,
    // 501 gives 5.
    for (auto& row : rows)
        if (totalbet <= row.upTo) return row.base;
    return 70;
}

// ---- private ----

void PlayerData::addExperience(float amount) {
    Experience(Experience() + amount);
}

void PlayerData::countRound() {
    store().setInt(roundCountKey, store().getInt(roundCountKey, 0) + 1);
}

void PlayerData::raiseLevel() {
    // Steps from the stored level, not the cached one, and stores the result before reporting it.
    // No event is raised here; that is left to `levelup`.
    level = Level() + 1;
    store().setInt(levelKey, level);
    if (auto flurry = commerce::FlurryManager::Instance()) flurry->LevelUpEvent(level);
    // Levels rise one at a time here, so an exact match cannot skip a milestone.
    if (std::find(milestoneLevels.begin(), milestoneLevels.end(), level) != milestoneLevels.end()) {
        if (auto wall = commerce::TapjoyManager::Instance()) wall->SendEvent(level);
        if (auto attribution = commerce::TenjinConnector::Instance()) attribution->SendEvent(level);
    }
}

} // namespace frame
