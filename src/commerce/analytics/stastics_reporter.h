#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace commerce {

// The one door to the event analytics service. Every moment the game reports is one operation
// here, and each sends a fixed set of events, in the order written, whose names are made of fixed
// words and the arguments (numbers in plain decimal). Amounts and values are sent as
// single-precision numbers. Nothing else in the game talks to that service. Never instantiated.
class StasticsReporter {
public:
    StasticsReporter() = delete;

    // The win level of a spin, passed around as an int.
    enum class SRTotalWinType {
        Undefined = 0,
        BelowWager = 1,
        NormalWin = 2,
        BigWin = 3,
        HugeWin = 4,
        TremendousWin = 5
    };

    // Reward types for `reportReward`.
    static constexpr const char* RewardVideo = "Video Ad";
    static constexpr const char* FreeCoins = "Free Coins";
    // Callers append the gift's stage number.
    static constexpr const char* MageBonus = "Mage Bonus Stage ";
    static constexpr const char* DailyGoals = "Daily Goals";
    static constexpr const char* LevelUPBonus = "Level up Bonus";
    static constexpr const char* DailySignin = "MeiRiQianDao";
    static constexpr const char* RateUs = "Rate Us";
    static constexpr const char* Slot_build_in_bonus = "Bonus";

    static void setDimension_1(std::string_view value);
    static void setDimension_2(std::string_view value);
    static void setDimension_3(std::string_view value);

    // "EnterApp:From:" + from ("Notification" or "Desktop").
    static void reportEnterGame(std::string_view from);
    // "EnterGame:Time:Hour_" + the local hour.
    static void reportEnterApp(int hour);
    // "EnterGame:TimeInterval:" + the bucket of the seconds since the previous entry.
    static void reportEnterAppInterval(int lastEnterInSeconds);
    static void reportDownloadAsset(std::string_view assetName, bool success);

    static void reportRoundBegin(std::int64_t totalBet, std::string_view slotID, bool autoSpin);
    static void reportRoundEnd(std::string_view slotID, std::int64_t totalWin, int totalWinType,
                               bool scatterHappens, std::int64_t scatterWin);
    static void reportEnterSlot(std::string_view slotID);
    static void reportExitSlot(std::string_view slotID, int duration, std::int64_t betCnt,
                               std::int64_t currentBalance);

    // Store views name themselves "occasion:entry type".
    static void reportShowStore(std::string_view storeType);
    static void reportCloseStore(std::string_view storeType);
    static void reportClickStoreItem(std::string_view storeType);
    static void reportPurchaseDone(std::string_view currencyCode, int realCurrency, int virtualCurrency,
                                   std::string_view itemID, std::string_view storeType);
    static void reportPurchaseDoneWhereWhenWhat(std::string_view itemID, std::string_view storeType,
                                                std::string_view showTimeType);
    static void reportPurchaseValidationResult(bool success, std::string_view itemID,
                                               std::string_view storeType);

    static void reportReward(std::string_view rewardType, std::int64_t amount);
    static void reportCoinEmpty();
    static void reportChangeSound(bool soundOn);
    static void reportLevelUp();
    static void reportChangeLine();
    static void reportChangeBet();
    static void reportExitDoubleUp(int balance, int betCnt);
    static void reportJackpot(std::string_view slotID, std::string_view jackpotID, int amount);
    static void reportPirateBonusGame(int userTapCnt);

    static void reportMultiplierWheelL1Show();
    static void reportMultiplierWheelL1SpinClick();
    static void reportMultiplierWheelL1Skip();
    static void reportMultiplierWheelL2Show();
    static void reportMultiplierWheelL2FreeSpin();
    static void reportMultiplierWheelL2Buy();
    static void reportMultiplierWheelL2Close();

    // ---- the rules behind the names ----

    // "BelowWager" .. "TremendousWin" for 1 to 5, "Unknown" for anything else.
    static std::string_view winTypeName(int totalWinType);
    // The win level both machines report: below the bet 1, below 3 bets 2, below 5 bets 3, below 10
    // bets 4, else 5.
    static int winTypeFor(std::int64_t win, std::int64_t totalBet);
    // The largest of 100,000,000, 10,000,000 ... 100, 10 that the balance exceeds, else 0.
    static std::int64_t balanceBucket(std::int64_t balance);
    // "1 minutes", "5 minutes" ... "24 hour", "1day more".
    static std::string intervalBucket(int seconds);
};

} // namespace commerce
