#pragma once

#include "engine/scene/world.h"
#include "progression/entry/daily_task_handler.h"
#include "progression/gifts/count_down.h"
#include "progression/gifts/mege_bonus_count_down.h"
#include "progression/views/small_views.h"
#include "progression/wheels/big_bonus_panel.h"
#include "progression/wheels/daily_bonus_controller.h"

namespace progression {

inline constexpr const char* signInTemplate = "prefab/home/DailyBonusPanel";
inline constexpr const char* taskViewTemplate = "prefab/home/TaskView";

// Registers the sign-in panel, the task view and the task banner.
void registerDailyTemplates(engine::World& world);

// A full-screen prize wheel: the mega-bonus wheel (built inactive) or the daily wheel (built active;
// it hides itself unless it is on offer).
engine::Ref<BigBonusPanel> buildMegaWheel(engine::Ref<engine::Node> canvas);
engine::Ref<DailyBonusController> buildDailyWheel(engine::Ref<engine::Node> canvas);

// The task panel page of the lobby, with its three rows and the countdown to midnight.
engine::Ref<engine::Node> buildTaskPage(engine::Ref<engine::Node> parent);

struct LobbyDailyParts {
    engine::Ref<DailyTaskHandler> entry;
    engine::Ref<CountDown> fifteenMinutes;
    engine::Ref<MegeBonusCountDown> twoHours;
    engine::Ref<DailyBonusController> dailyWheel;
    engine::Ref<BigBonusPanel> megaWheel;
    engine::Ref<engine::Node> taskPage;
    engine::Ref<LeaderBoardController> leaderBoard;
    engine::Ref<engine::Node> bottomBar;
    engine::Ref<OpeningCurtain> curtain;
};

// The lobby's daily things: the bottom bar (tasks, mail, the 15-minute gift, the mega bonus, the
// daily wheel, the tournament's standing), the pages they open, the two wheels, the opening curtain
// and the entry work that runs as the lobby starts. `mainUI` takes the bar and the pages, `canvas`
// the wheels and the curtain, which lie over the whole lobby.
LobbyDailyParts placeLobbyDaily(engine::Ref<engine::Node> canvas, engine::Ref<engine::Node> mainUI,
                                engine::Ref<engine::Node> saleButton = {});

// The height the bottom bar keeps free at the foot of the lobby.
inline constexpr float bottomBarHeight = 92;

} // namespace progression
