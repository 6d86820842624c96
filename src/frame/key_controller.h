#pragma once

namespace frame {

// A catalogue of preferences keys and the parts of the game that own them. Nothing reads it: the
// owners write their keys as literals. It is kept as the one place that lists them.
struct KeyController {
    static constexpr const char* CurrentSlotFrequenceKey = "currentFrequence";
    static constexpr const char* TOTALPLAYEDSLOTKEY = "TOTALPLAYSLOT";
    static constexpr const char* CountTimeForMegaBouns = "CountTimeForMegaBouns";
    static constexpr const char* MEGA_BONUS_GIFT_TIME = "g_gift_lasttime";
    static constexpr const char* FIFTEEN_MINUTES_COUNT = "fifteen_minutes_count";
    static constexpr const char* LastLaunchTime = "lastLaunchTime";
    static constexpr const char* YouHuiLiDuKey = "YouHuiLiDu";
    static constexpr const char* OnSaleKey = "onsale";
    static constexpr const char* OnSaleBtnDisplayTimeKey = "OnSaleBtnDisplayTime";
    static constexpr const char* ShowOnSaleBtnTimeInterval = "ShowOnSaleBtnTimeInterval";
    static constexpr const char* DailySignInKey = "MeiRiQianDao";
    static constexpr const char* LianxuDengLu = "LianxuDengLu";
    static constexpr const char* AppLaunchCount = "AppLaunchCcount";
    static constexpr const char* FinishedTaskCount = "finishTaskCount";
    static constexpr const char* FinishAllRewardKey = "FinishAllReward";
    static constexpr const char* LevelKey = "level";
    static constexpr const char* EXP_KEY = "experience";
    static constexpr const char* MONEY_KEY = "money";
    static constexpr const char* SOUND_MODE_KEY = "sound";
};

} // namespace frame
