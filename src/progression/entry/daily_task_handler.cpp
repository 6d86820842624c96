/*
 * Runs the entry to the home scene: it reports the launch, tests for a new day, and puts a sign-in
 * panel, a promotion or nothing in front of the opening curtain. onStart picks the path, and
 * ShowOpeningCurtain follows either at once or from the completion action of what was shown. The
 * curtain's own completion leads to launchOffer, which may put up the launch chest. The day test
 * and the interval report share stored keys, so their order matters.
 */
#include "progression/entry/daily_task_handler.h"

#include "commerce/ads/admob_controller.h"
#include "commerce/analytics/stastics_reporter.h"
#include "commerce/sale/limited_sale_controller.h"
#include "commerce/sale/promotion_controller.h"
#include "commerce/toolkit/tookit_manager.h"
#include "commerce/videos/reward_video_layouts.h"
#include "engine/assets/resources.h"
#include "frame/gui_persistence_data.h"
#include "frame/player_data.h"
#include "frame/sound/sound_manager.h"
#include "platform/services_bundle.h"
#include "progression/entry/new_day.h"
#include "progression/gifts/gift_rules.h"
#include "progression/signin/mei_ri_qian_dao.h"
#include "progression/wheels/daily_bonus_controller.h"

namespace progression {

using frame::GUIPersistenceData;

void DailyTaskHandler::onStart() {
    frame::PlayerData::Instance()->CurrentScene = "home";
    // Once the entry checks have run, a later start skips the reports, the day test and the panels
    // and only opens the curtain.
    if (alreadyCheck) {
        ShowOpeningCurtain();
        ShouleShowOnSaleBtn();
        return;
    }
    // The toolkit tells whether one of the game's notifications opened it; when it cannot say, the
    // entry counts as an ordinary one.
    commerce::StasticsReporter::reportEnterGame(
        commerce::AndroidTookit::TookitManager{}.LuncherFromNortification() ? "Notification" : "Desktop");
    auto canvas = world().find("Canvas");
    alreadyCheck = true;

    if (newDay()) {
        GUIPersistenceData::DeleteKey(wheelIndexKey);
        rollSaleOfTheDay();
        auto panel = canvas && !DailyBonusPanel.empty()
                         ? engine::resources(world()).instantiate(DailyBonusPanel, canvas)
                         : engine::Ref<engine::Node>{};
        auto signIn = panel ? panel->getInChildren<MeiRiQianDao>(true) : engine::Ref<MeiRiQianDao>{};
        if (signIn) {
            panel->setLocalScale(1);
            panel->setLocalPosition({0, 0, 0});
            // The curtain now depends on this action, which may fire much later, so the callback
            // tests its handle before using it.
            signIn->signInCompleteAction.add([self = engine::Ref<DailyTaskHandler>(this)] {
                if (self) self->ShowOpeningCurtain();
            });
        } else {
            // Without the sign-in component nothing would ever announce completion and the curtain
            // would stay shut, so the panel is dropped and the curtain opens now.
            if (panel) engine::destroy(panel);
            ShowOpeningCurtain();
        }
        GUIPersistenceData::Save();
    } else if (commerce::PromotionController::Over50000()) {
        // Tested before the promotion, so it wins when both conditions hold.
        ShowOpeningCurtain();
    } else if (commerce::PromotionController::ShouldDisplayPromotionView()) {
        auto promotion = commerce::PromotionController::Instance();
        auto sale = promotion ? promotion->ShowPromotionView(
                                    std::string(commerce::PromotionController::ShowTypeMoneyLessThan50k))
                              : engine::Ref<commerce::LimitedSaleController>{};
        if (sale)
            sale->limitedSaleCompleteAction.add([self = engine::Ref<DailyTaskHandler>(this)] {
                if (self) self->ShowOpeningCurtain();
            });
        else
            ShowOpeningCurtain();
    } else {
        ShowOpeningCurtain();
    }
    registerTasks();
    ShouleShowOnSaleBtn();
}

// Judges the day from the stored day text and the last entry's ticks. A missing key, or negative
// ticks, counts as no record. A launch is the first when no day text was stored.
DailyTaskHandler::DayTest DailyTaskHandler::testDay(const platform::DateTime& now) {
    const auto today = dayText(now);
    std::optional<std::string> stored;
    if (GUIPersistenceData::HasKey(lastLaunchKey)) stored = GUIPersistenceData::GetString(lastLaunchKey, "");
    std::optional<std::int64_t> lastEnter;
    if (GUIPersistenceData::HasKey(lastEnterKey)) {
        const auto ticks = GUIPersistenceData::GetLong(lastEnterKey, -1);
        if (ticks >= 0) lastEnter = ticks;
    }
    // The old text was copied into stored above, so this write does not disturb the test below.
    if (!stored || *stored != today) GUIPersistenceData::SetString(lastLaunchKey, today);
    return {.newDay = isNewDayAt(now, stored, lastEnter), .firstLaunch = !stored};
}

// testDay must run before GameAnalyseEnterTimeIntervalReport, which overwrites the last entry's
// stamp; the other way round, the day test would compare this entry with itself.
bool DailyTaskHandler::newDay() {
    const auto now = platform::services().clock->now();
    const auto day = testDay(now);
    isNewDay = day.newDay;
    if (isNewDay) DailyBonusController::offerTheDaysWheel();
    // Written once: a stamp that already exists is kept.
    if (day.firstLaunch && !GUIPersistenceData::HasKey(firstLaunchKey))
        writeStamp(firstLaunchKey, now.ticks());
    if (!day.firstLaunch) GameAnalyseEnterDayReport();
    commerce::StasticsReporter::reportEnterApp(now.hour());
    GameAnalyseEnterTimeIntervalReport();
    return isNewDay;
}

// Reports whole seconds since the previous entry, so 90.5 seconds gives 90. With no earlier stamp
// it reports nothing and only writes the stamp for next time.
void DailyTaskHandler::GameAnalyseEnterTimeIntervalReport() {
    const auto now = nowTicks();
    if (GUIPersistenceData::HasKey(lastEnterKey)) {
        const auto last = GUIPersistenceData::GetLong(lastEnterKey, -1);
        if (last >= 0) commerce::StasticsReporter::reportEnterAppInterval(int((now - last) / ticksPerSecond));
    }
    writeStamp(lastEnterKey, now);
}

void DailyTaskHandler::rollSaleOfTheDay() {
    auto& random = world().random();
    const int onsale = random.range(0, 5);
    GUIPersistenceData::SetInt(onsaleKey, onsale);
    const int draw = random.range(0, 100);
    // Gives 3 for a draw below 35 unless onsale is 4, else 2: onsale 1 gives 3 with a draw of 34
    // but 2 with 35, and onsale 4 gives 2 for any draw.
    GUIPersistenceData::SetInt(youHuiLiDuKey, draw < 35 && onsale != 4 ? 3 : 2);
}

void DailyTaskHandler::registerTasks() {
    auto canvas = world().find("Canvas");
    if (!canvas || TaskView.empty()) return;
    auto view = engine::resources(world()).instantiate(TaskView, canvas);
    if (!view) return;
    // At scale 0 the view exists without being seen until the timed destroy removes it.
    view->setLocalScale(0);
    view->setLocalPosition({0, 0, 0});
    engine::destroy(view, taskViewSeconds);
}

void DailyTaskHandler::ShowOpeningCurtain() {
    if (auto sound = frame::SoundManager::Instance())
        sound->PlayMarivosSound(curtainSound, false, false, 0, 0.5f);
    if (openingCurtainAnimation) {
        // The curtain can be shown more than once, but the completion is hooked only the first
        // time; otherwise launchOffer would be called several times per run.
        if (!curtainHooked_) {
            curtainHooked_ = true;
            openingCurtainAnimation->completion.add([self = engine::Ref<DailyTaskHandler>(this)] {
                if (self) self->launchOffer();
            });
        }
        // Switched off and on, so that an animation that is already enabled is enabled afresh.
        openingCurtainAnimation->setEnabled(false);
        openingCurtainAnimation->setEnabled(true);
    }
    if (selectMenuMoveAnimation) {
        selectMenuMoveAnimation->setEnabled(false);
        selectMenuMoveAnimation->setEnabled(true);
    }
}

void DailyTaskHandler::launchOffer() {
    // The launch chest is considered once a process, at the first curtain.
    if (alreadyShow) return;
    // Set before the routine starts, so another completion cannot start a second one while the
    // first still waits.
    alreadyShow = true;
    run(showLaunchChest());
}

// A missing wheel counts as closed. The video is checked after the wait, so the answer is the one
// that holds when the chest would appear.
engine::Routine DailyTaskHandler::showLaunchChest() {
    // The sign-in and the sale are over before the curtain parts; the day's wheel may still be up.
    co_await engine::waitUntil([this] { return !dailyWheel || !dailyWheel->activeInHierarchy(); });
    // Only with a video ready to watch.
    if (auto ads = commerce::AdmobController::Instance(); ads && ads->IsRewardBasedVideoLoaded())
        if (auto canvas = world().find("Canvas"))
            engine::resources(world()).instantiate(commerce::launchChestTemplate, canvas);
}

// Uses the same test as the promotion branch in onStart, and runs on both its paths.
void DailyTaskHandler::ShouleShowOnSaleBtn() {
    if (OnSaleButton) OnSaleButton->setActive(commerce::PromotionController::ShouldDisplayPromotionView());
}

} // namespace progression
