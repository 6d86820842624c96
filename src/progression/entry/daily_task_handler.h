#pragma once

#include "engine/scene/component.h"
#include "platform/clock.h"
#include "progression/entry/opening_curtain.h"
#include "toolkit/animation/gui_anchor_move_sequence_animation.h"

#include <string>

namespace progression {

// The lobby's entry work, run as the lobby starts. Every lobby start plays the opening curtain and
// the menu's slide-in and sets the sale button. The first lobby start of a process also reports the
// entry, runs the day test and then, on a new day, opens the sign-in (the curtain follows it); on
// another day it opens the timed sale when its window is open (the curtain follows the sale's end,
// a close or a purchase alike), else it plays the curtain at once. It also opens the task panel
// unseen for a moment, which draws or reloads the day's tasks and registers the slot tasks.
//
// Every road ends in the curtain, so the lobby is always usable once the pages in front are done.
// The launch chest comes after all of it: once the curtain has parted and the day's wheel is put
// away, so that it never stacks on another page.
class DailyTaskHandler : public engine::Component {
public:
    static constexpr const char* lastLaunchKey = "lastLaunchTime";
    static constexpr const char* firstLaunchKey = "FirstLaunchForGameAnalyse";
    static constexpr const char* lastEnterKey = "shangYiCiJingRuShiJian";
    static constexpr const char* onsaleKey = "onsale";
    static constexpr const char* youHuiLiDuKey = "YouHuiLiDu";
    static constexpr const char* wheelIndexKey = "todaysWheelIndex";
    static constexpr const char* curtainSound = "Marivoss/Sounds/curtain_drawn";
    static constexpr float taskViewSeconds = 0.3f;

    // The result of the day test, for the process: the task centre and the wheels read it.
    static inline bool isNewDay = false;
    static inline bool alreadyCheck = false;
    static inline bool alreadyShow = false;

    engine::Ref<engine::Node> OnSaleButton;
    // Templates of the sign-in panel and of the task view.
    std::string DailyBonusPanel;
    std::string TaskView;
    engine::Ref<OpeningCurtain> openingCurtainAnimation;
    engine::Ref<toolkit::GUIAnchorMoveSequenceAnimation> selectMenuMoveAnimation;
    // The day's wheel; while it is up, the launch chest waits.
    engine::Ref<engine::Node> dailyWheel;

    // The day test with its reports; sets and returns isNewDay.
    bool newDay();
    // The day test alone, on the stored day text and the last entry stamp; stores today's text when
    // it differs. `firstLaunch` tells whether no day text was stored before.
    struct DayTest {
        bool newDay = false;
        bool firstLaunch = false;
    };
    static DayTest testDay(const platform::DateTime& now);
    void ShowOpeningCurtain();
    void ShouleShowOnSaleBtn();
    void GameAnalyseEnterDayReport() {}
    void GameAnalyseEnterTimeIntervalReport();

    // Forgets the process's entry work, as a fresh process starts (for tests).
    static void resetProcess() { isNewDay = alreadyCheck = alreadyShow = false; }

protected:
    void onStart() override;

private:
    void rollSaleOfTheDay();
    void registerTasks();
    void launchOffer();
    engine::Routine showLaunchChest();

    bool curtainHooked_ = false;
};

} // namespace progression
