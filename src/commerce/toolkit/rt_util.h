#pragma once

#include "engine/scene/component.h"

#include <cstdint>

namespace commerce {

// The launch counter and first-launch time, the default ad settings seeded into the preferences, the
// support mail, and the rating-prompt rules (which nothing calls). Placed with the service root.
//
// The seeded ad settings are placeholders and names only: the second video network's real id and
// signature live in the settings and never reach the preferences or the log.
class RtUtil : public engine::Component {
public:
    static constexpr const char* LAUNCH_CNT = "LAUNCH_CNT";
    static constexpr const char* FLAG_TWO = "FLAG_TWO";
    static constexpr const char* FLAG_FIVE = "FLAG_FIVE";
    static constexpr const char* FLAG_TEN = "FLAG_TEN";
    static constexpr const char* firstinKey = "firstin";
    static constexpr const char* supportAddressSetting = "support.address";
    static constexpr const char* defaultSupportAddress = "support@merovanta.com";

    // The counter was raised in this process.
    static inline bool launchflag = false;
    static inline int win_cnt = 0;
    static inline bool secondCanPop = false;

    // Milliseconds from 1970-01-01 00:00 UTC to the game's clock, fraction dropped.
    static std::int64_t CurrentTimeMillis();
    // The support mail, addressed to the support address of the settings.
    static void mailUs();
    // Called after wins by the classic machine and the tables; there is no prompt to pop.
    static void popupDialog() {}
    static bool isA();
    static bool isB();
    static bool isNormalContent();
    static void rememberWinPopFlag();
    static bool decideShowNewRt();

protected:
    void onStart() override;
};

} // namespace commerce
