#pragma once

#include "engine/core/event.h"
#include "frame/coin_reason.h"
#include "frame/mono_singletion.h"
#include "platform/clock.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace frame {

// The player profile: coins, level and experience, the bet ladder the level unlocks, the sound
// switch, the purchase count, the jackpot record, the collect times of the daily bonus and of the
// timed gift, and a few counters. A service on the root node, added on first use.
//
// The preferences store holds the only copy of every persisted value: each getter reads the store
// (writing the default when the key is absent, or holds a text that does not read back) and each
// setter writes through at once; the fields below are caches. Events run inside the setters, after
// the store is written, so a listener always reads the new value.
//
// Stored forms: "money" decimal text (with the marker int "intMoneyToLong" = 1; older saves kept an
// int and are converted on the first read), "level" int, "experience" float (inside the current
// level), "sound" int, "PlayerIAPCount" and "JackpotHitCnt" ints, "LastHitJackpotTime" decimal date
// ticks, the collect times as en-US date texts, "total_spin_cnt" int.
class PlayerData : public MonoSingletion<PlayerData> {
public:
    using UpdateInfoDelegate = engine::Event<>;

    static constexpr const char* key_notification_setting = "key_notification_setting";
    static constexpr const char* key_daily_bonus_collect_time = "key_daily_bonus_collect_time";
    static constexpr const char* key_time_bonus_collect_time = "key_time_bonus_collect_time";

    // The levels at which the bet ladder grows.
    static constexpr std::array<int, 20> keyList{1,  2,  3,  4,  6,  7,  8,  9,  12, 14,
                                                 16, 18, 20, 25, 30, 35, 40, 50, 55, 60};
    // The levels reported to the offer-wall and attribution services when they are reached.
    static constexpr std::array<int, 9> milestoneLevels{6, 15, 25, 50, 100, 200, 400, 600, 800};
    // Experience needed to leave each level; levels past 60 use the last entry.
    static const std::array<float, 60> upgradeExpForEachLevel;

    // Invoked by the `Money` setter, after `updatePlayerData`, with the new count.
    engine::Event<std::int64_t> updateMoneyUI;
    UpdateInfoDelegate updatePlayerData;
    UpdateInfoDelegate updatePlayerExperience;
    UpdateInfoDelegate OnLevelUp;
    UpdateInfoDelegate OnLevelUpViewDisappear;
    UpdateInfoDelegate SoundSettingChange;

    // "home" or "game": where the player is, for the store's labels.
    std::string CurrentScene = "home";
    // The coins the purchase in progress will credit.
    int BuyMoney = 0;
    // Interstitial attempts in a row that found no ad ready; damps experience. Not stored.
    int notAdCount = 0;
    // The bets per line the player may choose, ascending; empty until `updateBetNumberList` runs.
    std::vector<std::int64_t> betNumberList;

    // ---- stored values ----
    std::int64_t Money();
    // Sets the count outright; game code moves coins with `credit` and `debit` instead. Never
    // clamped. Raises `updatePlayerData`, then `updateMoneyUI`.
    void Money(std::int64_t value);

    // ---- the ledger: every coin the game pays or takes goes through these two ----
    // Adds `amount` coins. A negative amount is refused with a warning that names the reason.
    void credit(std::int64_t amount, CoinReason reason);
    // Takes `amount` coins. Never clamped: callers check the balance before they debit. A negative
    // amount is refused with a warning that names the reason.
    void debit(std::int64_t amount, CoinReason reason);
    int Level();
    void Level(int value);
    float Experience();
    // The level-up step: see the source for the rule.
    void Experience(float value);
    bool SoundOn();
    void SoundOn(bool value);
    int IAPCount();
    void IAPCount(int value);
    int JackpotHitCnt();
    void JackpotHitCnt(int value);
    // Decimal date ticks of the last jackpot.
    std::string LastHitJackpotTime();
    void LastHitJackpotTime(const std::string& value);
    bool NotificationSetting();
    void NotificationSetting(bool value);

    // ---- derived values ----
    float LevelupEX() { return LevelupEXForLevel(Level()); }
    // The stored daily-bonus collect time (now when absent) plus one day.
    platform::DateTime NextCanCollectDailyTime();
    // Whole days since the first launch; 0 when unknown or negative.
    int LaunchDaysCnt();
    // The damping factor for the current `notAdCount`.
    float ExMultiple() const { return dampingFactor(notAdCount); }
    // Top bet per line unlocked at a level, keyed by the level as decimal text.
    const std::map<std::string, std::int64_t>& MaxBetDic();

    // ---- operations ----
    static float LevelupEXForLevel(int lv);
    void updateBetNumberList();
    // The top of the bet ladder (which must have been built).
    std::int64_t maxBetNumber();
    // Whether the experience of a paid spin would reach the next level.
    bool upgradeForAddingEX(std::int64_t payLine, std::int64_t maxPayLine);
    // After a paid machine spin: counts the round and adds its experience.
    void addEXForTotalBet(std::int64_t payLine, std::int64_t maxPayLine);
    // After a table round: counts the round and adds the experience of its total bet's bracket.
    void AddEXForCasino(std::int64_t totalbet);
    // The bracket experience of a total bet; for the developer simulation.
    static float EXForTotalBet(int totalbet);
    void levelup();
    std::int64_t levelUPBonusCoins();
    int MegaBonus();
    void OnLevelUpViewDisappearEvent() { OnLevelUpViewDisappear.raise(); }
    bool MoneyOverFiftyThousand() { return Money() > 49'999; }
    bool MoneyOver1500() { return Money() >= 1'500; }
    bool isEventEmpty() const { return updatePlayerData.empty(); }
    bool CanCollectDailyBonus();
    // Stores now as the daily bonus's collection and moves its reminder accordingly.
    void UpdateCollectDailyBonusTime();
    platform::DateTime GetLastCollectTimeBonusDateTime();
    // Stores the 2-hour gift's collection and moves its reminder accordingly.
    void SetLastCollectTimeBonusDateTime(const platform::DateTime& lastCollect);

    // The damping of experience by missed ads: 1, 1/3, 1/10, 1/30, 1/100, then 0 from 10 on.
    static float dampingFactor(int notAdCount);
    // The base experience of a table round's total bet (0 for none).
    static float casinoBase(std::int64_t totalbet);

private:
    void addExperience(float amount);
    void countRound();
    void raiseLevel();

    std::map<std::string, std::int64_t> maxBetDic;
    int _iapCount = 0;
    int level = 1;
    float experience = 1;
    std::int64_t money = 15'000;
    bool soundOn = true;
    int _jackpotHitCnt = 0;
    std::string _lastHitJackpotTime;
};

} // namespace frame
