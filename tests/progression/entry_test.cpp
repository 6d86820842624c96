/*
 * Plays lobby starts and checks what comes up over the lobby, in which order, and that the player
 * always ends with a usable one. EntryTest builds the lobby on the shared canvas and counts how
 * often its curtain completes; it can take the lobby down within the same process or begin a new
 * run over the same saved data. LaunchChestTest adds ad services with a video already loaded. A
 * test steers a start through the saved day text and the coin balance, which therefore have to be
 * set before startLobby(), and then ends each view in turn so that the next may come. The rule for
 * telling a new day is checked on its own, without a lobby.
 */
#include "commerce/ads/admob_controller.h"
#include "commerce/sale/limited_sale_controller.h"
#include "commerce/sale/promotion_controller.h"
#include "commerce/sale/sale_view.h"
#include "commerce/store/in_apps_integration.h"
#include "commerce/store/store_page.h"
#include "commerce/videos/lanch_bonus_reward_video_view.h"
#include "commerce/videos/reward_video_layouts.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "frame/gui_persistence_data.h"
#include "progression/entry/daily_task_handler.h"
#include "progression/entry/new_day.h"
#include "progression/entry/run_state.h"
#include "progression/lobby/daily_layouts.h"
#include "progression/signin/mei_ri_qian_dao.h"
#include "progression/tasks/task_manager.h"
#include "progression/wheels/prize_wheel.h"
#include "progression_test.h"

#include <algorithm>
#include <vector>

namespace progression {
namespace {

using frame::GUIPersistenceData;
using platform::DateTime;

// The day text joins year, month and day without padding, so 11 January 2026 and 1 November 2026
// both give "2026111". The ticks of the last entry settle such cases; with no ticks saved the text
// decides alone, and with no text saved it is a new day.
TEST(NewDay, DayTextHasNoLeadingZerosAndTheLastEntryStampTellsAlikeDaysApart) {
    const auto march5 = *DateTime::make(2024, 3, 5, 9);
    EXPECT_EQ(dayText(march5), "202435");
    const auto jan11 = *DateTime::make(2026, 1, 11, 10);
    const auto nov1 = *DateTime::make(2026, 11, 1, 10);
    ASSERT_EQ(dayText(jan11), dayText(nov1));
    EXPECT_TRUE(isNewDayAt(nov1, dayText(jan11), jan11.ticks())) << "same text, another date";
    // An hour before 10:00 is still the same date, so a stamp that merely differs does not make a
    // new day.
    EXPECT_FALSE(isNewDayAt(nov1, dayText(nov1), nov1.plusSeconds(-3600).ticks()));
    EXPECT_FALSE(isNewDayAt(nov1, dayText(nov1), std::nullopt));
    EXPECT_TRUE(isNewDayAt(nov1, std::nullopt, std::nullopt)) << "first launch";
    EXPECT_TRUE(isNewDayAt(nov1, dayText(nov1.plusDays(-1)), std::nullopt));
}

// A lobby with what the entry work needs: the bottom bar's pages, the wheels and the curtain.
class EntryTest : public testing::ProgressionTest {
protected:
    LobbyDailyParts lobby;
    // Completions of the current lobby's curtain; leaveLobby() sets it back to zero, so a later
    // lobby is judged by its own curtain.
    int curtains = 0;

    void SetUp() override {
        ProgressionTest::SetUp();
        beginRun();
        // The timed sale as the first scene places it.
        commerce::registerStoreTemplates(world);
        engine::World::BuildScope scope(world);
        root->add<commerce::PromotionController>()->promotionView = commerce::saleViewTemplate;
    }
    // The canvas's children are noted before mainUI is added, so placed ends up with mainUI and
    // everything else the lobby put directly on the canvas, and leaveLobby() can remove just that.
    void startLobby() {
        const auto before = canvas->children();
        auto mainUI = canvas->addChild("mainUI");
        mainUI->stretch();
        lobby = placeLobbyDaily(canvas, mainUI);
        placed.clear();
        for (auto& child : canvas->children())
            if (std::find(before.begin(), before.end(), child) == before.end()) placed.push_back(child);
        lobby.curtain->completion.add([this] { ++curtains; });
        // The entry work gets two steps, so tests can look for the sign-in or the sale as soon as
        // this returns.
        steps(2);
    }
    // The lobby left: it goes with all it placed, its entry work too.
    void leaveLobby() {
        for (auto& node : placed)
            engine::destroy(node);
        // The entry work is destroyed on its own, besides the placed canvas children; were it
        // left, the next lobby would run beside an old one.
        engine::destroy(lobby.entry);
        steps(1);
        curtains = 0;
    }
    // The game run again: the run's answers are forgotten as the host forgets them, so each run's
    // lobby has one entry work of its own.
    void restart() {
        // The saved keys are kept, so the lobby started next sees a second launch on the same day,
        // not a first one.
        leaveLobby();
        beginRun();
    }
    std::vector<engine::Ref<engine::Node>> placed;
    engine::Ref<MeiRiQianDao> signIn() { return world.findComponent<MeiRiQianDao>(); }
    // The lobby is usable once the curtain has parted and nothing lies over it.
    bool usable() {
        // Moves time on by 1.5 s so that the curtain can part, so a call is not a mere query and
        // shifts whatever a test times after it.
        seconds(1.5);
        return curtains > 0 && !lobby.curtain->left->activeSelf() && !signIn() &&
               !world.findComponent<commerce::LimitedSaleController>();
    }
};

TEST_F(EntryTest, ANewDayOpensTheSignInRegistersTheTasksAndThenParts) {
    startLobby();
    EXPECT_TRUE(DailyTaskHandler::isNewDay);
    EXPECT_TRUE(GUIPersistenceData::HasKey(DailyTaskHandler::firstLaunchKey));
    EXPECT_EQ(GUIPersistenceData::GetString(DailyTaskHandler::lastLaunchKey, ""), dayText(clock->now()));
    // The default of -1 lies outside the accepted range 0 to 4, so a key that was never written
    // fails the check. Which of the five values comes is left open, and only 4 carries a further
    // value with it.
    const int onsale = GUIPersistenceData::GetInt(DailyTaskHandler::onsaleKey, -1);
    EXPECT_TRUE(onsale >= 0 && onsale < 5);
    if (onsale == 4) {
        EXPECT_EQ(GUIPersistenceData::GetInt(DailyTaskHandler::youHuiLiDuKey, 0), 2);
    }
    EXPECT_EQ(TaskManager::Instance()->dictionary.size(), 3u)
        << "the hidden task view registered the slot tasks";
    ASSERT_TRUE(signIn());
    EXPECT_EQ(curtains, 0) << "the curtain waits for the sign-in";
    // Well above the 50'000 under which the next test expects the timed sale; a sale left open
    // would make usable() false.
    frame::PlayerData::Instance()->Money(100'000);
    signIn()->Sign();
    seconds(3);
    EXPECT_TRUE(usable());
    EXPECT_TRUE(lobby.dailyWheel->owner().activeSelf()) << "the day's wheel is on offer";
}

TEST_F(EntryTest, EveryRoadOfAnotherDayEndsInAUsableLobby) {
    struct Road {
        const char* what;
        std::int64_t coins;
        bool buy;
    };
    // With today's text saved beforehand, even the first start here is not on a new day, so no
    // sign-in comes up and the coins alone decide about the sale.
    GUIPersistenceData::SetString(DailyTaskHandler::lastLaunchKey, dayText(clock->now()));
    for (const auto& [what, coins, buy] : std::vector<Road>{{"rich", 60'000, false},
                                                            {"short, sale closed", 10'000, false},
                                                            {"short, sale bought", 10'000, true}}) {
        // There is no entry work yet on the first road, so only the later ones restart. The counts
        // of one below would show a handler or curtain left over from the road before.
        if (lobby.entry) restart();
        frame::PlayerData::Instance()->Money(coins);
        startLobby();
        EXPECT_EQ(canvas->getAllInChildren<DailyTaskHandler>(true).size(), 1u) << what;
        EXPECT_EQ(canvas->getAllInChildren<OpeningCurtain>(true).size(), 1u) << what;
        EXPECT_FALSE(DailyTaskHandler::isNewDay) << what;
        EXPECT_FALSE(signIn()) << what;
        auto sale = world.findComponent<commerce::LimitedSaleController>();
        EXPECT_EQ(bool(sale), coins < 50'000) << what;
        if (sale) {
            EXPECT_EQ(curtains, 0) << what;
            // Buying and closing are the two ways out of the sale, and the curtain has to part
            // after either.
            buy ? sale->AfterPurchase({}) : sale->Close();
        }
        EXPECT_TRUE(usable()) << what;
        EXPECT_FALSE(lobby.dailyWheel->owner().activeSelf()) << what;
    }
}

TEST_F(EntryTest, ALaterLobbyStartInTheProcessOnlyPlaysTheCurtain) {
    frame::PlayerData::Instance()->Money(100'000);
    startLobby();
    signIn()->Sign();
    seconds(3);
    const auto onsale = GUIPersistenceData::GetInt(DailyTaskHandler::onsaleKey, -1);
    const auto registered = TaskManager::Instance()->dictionary.size();
    // leaveLobby() rather than restart(): the run's answers stay, which is what makes the next
    // start a later one in the same process.
    leaveLobby();
    startLobby();
    EXPECT_EQ(canvas->getAllInChildren<DailyTaskHandler>(true).size(), 1u);
    EXPECT_FALSE(signIn());
    EXPECT_EQ(GUIPersistenceData::GetInt(DailyTaskHandler::onsaleKey, -1), onsale);
    EXPECT_EQ(TaskManager::Instance()->dictionary.size(), registered);
    EXPECT_TRUE(usable());
}

// The bottom bar's DAILY BONUS brings back the day's wheel while it is on offer, and is greyed out
// once there is none: after the day's spin, on the later visits of the process, in a later process.
TEST_F(EntryTest, TheDailyBonusButtonIsLiveOnlyWhileTheDaysWheelIsOnOffer) {
    // Found anew each time, because the bottom bar is destroyed and rebuilt between the lobbies of
    // this test.
    auto button = [this] { return canvas->find("mainUI/BottomBar/DailyBonus")->get<engine::Button>(); };
    // Steps once before looking, so the bar can take up the wheel's new state. The button must
    // refuse presses and its icon must also be tinted away from plain white.
    auto greyed = [&] {
        steps(1);
        return !button()->interactable() &&
               canvas->find("mainUI/BottomBar/DailyBonus/Icon")->get<engine::Image>()->color() !=
                   engine::Color{1, 1, 1, 1};
    };
    frame::PlayerData::Instance()->Money(100'000);
    startLobby();
    signIn()->Sign();
    seconds(3);
    ASSERT_TRUE(usable());
    // Closing without a spin leaves the wheel on offer; only the spin further down uses it up.
    lobby.dailyWheel->Close();
    EXPECT_TRUE(button()->interactable());
    button()->press();
    ASSERT_TRUE(lobby.dailyWheel->owner().activeSelf()) << "the button brings the wheel back";

    lobby.dailyWheel->comfirmOk();
    seconds(spinSeconds + 1);
    EXPECT_TRUE(greyed()) << "the day's wheel is spun";
    leaveLobby();
    startLobby();
    EXPECT_TRUE(greyed()) << "a later visit of the process";

    restart();
    startLobby();
    ASSERT_FALSE(DailyTaskHandler::isNewDay);
    EXPECT_TRUE(greyed()) << "another process on the same day";
}

// The lobby with the ad facade and a video ready, so the launch chest may come.
class LaunchChestTest : public EntryTest {
protected:
    void SetUp() override {
        EntryTest::SetUp();
        // The fixture keeps ownership of the services and installs a bare pointer to them, before
        // the ad controller is added.
        outside = platform::makeDesktopServices(platform::ServiceJournal::defaultCapacity,
                                                platform::UiThread::Mode::Inline);
        platform::installOutsideServices(outside.get());
        commerce::registerRewardVideoTemplates(world);
        root->add<commerce::AdmobController>();
        seconds(1.5);
        // Without a loaded video no chest could come, and the checks for zero chests would pass
        // without proving anything.
        ASSERT_TRUE(commerce::AdmobController::Instance()->IsRewardBasedVideoLoaded());
    }
    int chests() { return int(canvas->getAllInChildren<commerce::LanchBonusRewardVideoView>(true).size()); }
};

TEST_F(LaunchChestTest, OnANewDayTheChestWaitsForTheSignInTheCurtainAndTheWheel) {
    frame::PlayerData::Instance()->Money(100'000);
    startLobby();
    seconds(3);
    EXPECT_EQ(chests(), 0) << "not over the sign-in";
    signIn()->Sign();
    seconds(3);
    ASSERT_TRUE(usable());
    ASSERT_TRUE(lobby.dailyWheel->owner().activeInHierarchy());
    // A long wait with the wheel still open shows that the chest is held back by the wheel and not
    // merely late.
    seconds(10);
    EXPECT_EQ(chests(), 0) << "not over the day's wheel";
    lobby.dailyWheel->Close();
    steps(2);
    EXPECT_EQ(chests(), 1) << "once the wheel is put away";
    // Brought back from the bottom bar, the wheel brings no second chest.
    lobby.dailyWheel->showDailyBonusAnimation();
    lobby.dailyWheel->Close();
    seconds(1);
    EXPECT_EQ(chests(), 1);
}

TEST_F(LaunchChestTest, OnAnotherDayTheChestFollowsTheCurtainOnceAProcess) {
    GUIPersistenceData::SetString(DailyTaskHandler::lastLaunchKey, dayText(clock->now()));
    frame::PlayerData::Instance()->Money(100'000);
    startLobby();
    EXPECT_EQ(chests(), 0) << "the curtain parts first";
    ASSERT_TRUE(usable());
    steps(2);
    EXPECT_EQ(chests(), 1);
    // The first chest is removed so that the count at the end can only come from the second lobby
    // start.
    for (auto chest : canvas->getAllInChildren<commerce::LanchBonusRewardVideoView>(true))
        chest->owner().destroy();
    // No new run is begun here, so the next start still belongs to the process that has already
    // shown its chest.
    canvas->find("mainUI")->destroy();
    steps(1);
    startLobby();
    seconds(3);
    EXPECT_EQ(chests(), 0) << "a later lobby start in the process";
}

} // namespace
} // namespace progression
