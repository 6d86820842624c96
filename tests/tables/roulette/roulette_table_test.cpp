#include "commerce/outofmoney/out_of_money_view.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "frame/game_test.h"
#include "frame/home_page_view_controller.h"
#include "frame/player_data.h"
#include "frame/ui_switch_manager.h"
#include "platform/sandbox/desktop_rewarded_videos.h"
#include "progression/levelup/level_up_layouts.h"
#include "tables/common/task_log.h"
#include "tables/roulette/bet_button.h"
#include "tables/roulette/bet_panel_setting.h"
#include "tables/roulette/game_controller.h"
#include "tables/roulette/move_trigger.h"
#include "tables/roulette/roulette_scene.h"
#include "tables/roulette/spin_controller.h"

#include <cmath>
#include <limits>
#include <set>

namespace tables {
namespace {

using engine::Ref;
using engine::Vec2;

// The centre of the cell of a number index on the chip layer.
Vec2 cell(int index) {
    return {58.f * float(index / 3) + 31.25f, 73.5f * float(index % 3) + 39};
}

class RouletteTableTest : public testsupport::GameTest {
protected:
    Ref<frame::UISwitchManager> switcher;
    Ref<frame::PlayerData> profile;
    Ref<GameController> table;
    Ref<SpinController> wheel;

    void SetUp() override {
        GameTest::SetUp();
        switcher = root->add<frame::UISwitchManager>();
        profile = frame::PlayerData::Instance();
        profile->Money(10'000);
        BetPanelSetting::BetButtonInfo() = {10, 50, 100, 500, 1000, 5000};
        registerRoulette(world);
        progression::registerLevelUpTemplates(world);
        world.loadSceneNow(rouletteScene);
        steps(2);
        table = GameController::Instance();
        ASSERT_TRUE(table);
        wheel = table->zhuanpan->get<SpinController>();
        ASSERT_TRUE(wheel);
    }

    // A chip set down on the layer, as a chip released there is; it comes into play at its contact.
    Ref<MoveTrigger> place(Vec2 at, std::int64_t value) {
        auto chip = table->makeChip(at, value, {}, false);
        GameController::AlreadySelectOne = false;
        steps(2);
        return chip;
    }
    // Accepts the spin, then makes the wheel stop on the pocket that holds `index`.
    void spinTo(int index) {
        table->spin();
        for (int k = 0; k < 38; ++k)
            if (wheel->numDic[k] == index) wheel->turnTo(k);
    }
    // Runs the wheel to the end of the spin.
    void finish() {
        seconds(9.5);
        ASSERT_FALSE(table->spinRunning());
    }
    Vec2 screenOfLayerPoint(Vec2 layer) {
        auto c = table->MoveTriggerRect->worldCorners();
        return {c[0].x + layer.x + 640, c[0].y + layer.y + 360};
    }
};

TEST_F(RouletteTableTest, AStraightBetTakesItsStakeAtTheSpinAndPays36WhenItsNumberComesUp) {
    auto chip = place(cell(16), 100); // 17
    ASSERT_EQ(table->AllTriggers.size(), 1u);
    EXPECT_EQ(chip->betInfo->selectNumbers, (std::vector<int>{16}));
    EXPECT_EQ(table->TotalBet(), 100);

    spinTo(16);
    EXPECT_EQ(profile->Money(), 9'900);
    seconds(5);
    EXPECT_EQ(table->TotalWin(), 3600);
    EXPECT_EQ(profile->Money(), 9'900); // paid only when the spin ends
    finish();
    EXPECT_EQ(profile->Money(), 9'900 + 3600);
    EXPECT_TRUE(GameController::canTouchUI);
    EXPECT_EQ(table->TotalBet(), 0);
    EXPECT_EQ(table->cleanButtonTitle->text(), "REPEAT");
}

TEST_F(RouletteTableTest, TheWheelWhirsUntilTheBallStopsAndAWinPaysWithTheCoinShower) {
    auto effects = world.find("GameController")->get<engine::AudioSource>();
    place(cell(16), 100);
    spinTo(16);
    steps(1);
    EXPECT_TRUE(wheel->rollingSound->isPlaying());
    for (int i = 0; i < 600 && table->result != 16; ++i)
        steps(1);
    EXPECT_FALSE(wheel->rollingSound->isPlaying());
    EXPECT_TRUE(wheel->stopSound->isPlaying());
    for (int i = 0; i < 900 && table->spinRunning(); ++i)
        steps(1);
    EXPECT_TRUE(effects->isPlaying()) << "a won spin pays in silence";

    // With the player's sound off the wheel stays quiet.
    seconds(4);
    profile->SoundOn(false);
    place(cell(16), 100);
    spinTo(16);
    steps(1);
    EXPECT_FALSE(wheel->rollingSound->isPlaying());
    finish();
}

TEST_F(RouletteTableTest, ASpinReportsItsPlayAndItsWinToTheDailyTasks) {
    using Entries = std::vector<TaskLog::Entry>;
    TaskLog tasks;
    tasks.listen(*table);
    place(cell(16), 100); // 17
    spinTo(16);
    EXPECT_EQ(tasks.entries, (Entries{{"playroulette", 1}}));
    finish();
    EXPECT_EQ(tasks.entries, (Entries{{"playroulette", 1}, {"winroulette", 1}, {"totalWinRoulette", 3600}}));

    // A room of higher stakes counts its spins twice; a lost spin still reports its win of 0.
    tasks.entries.clear();
    BetPanelSetting::BetButtonInfo()[0] = 50;
    place(cell(16), 100);
    spinTo(17);
    finish();
    EXPECT_EQ(tasks.entries, (Entries{{"playroulette", 1}, {"playHigh", 1}, {"totalWinRoulette", 0}}));

    // A win past the task amount's range counts as the largest amount, not as a negative one.
    tasks.entries.clear();
    profile->Money(200'000'000);
    table->MaxBet = 100'000'000;
    place(cell(16), 100'000'000);
    spinTo(16);
    finish();
    EXPECT_EQ(profile->Money(), 100'000'000 + 3'600'000'000);
    ASSERT_EQ(tasks.entries.size(), 4u);
    EXPECT_EQ(tasks.entries[3], TaskLog::Entry("totalWinRoulette", std::numeric_limits<std::int32_t>::max()));
}

// A round that levels the player up shows the new level on the top bar's star at once.
TEST_F(RouletteTableTest, TheTopBarStarFollowsALevelUp) {
    auto badge = world.find("Canvas/TopBar/Level/Level");
    ASSERT_TRUE(badge);
    auto star = badge->get<engine::Text>();
    ASSERT_TRUE(star);
    // The room picker marks the table's road, on which a level-up is announced.
    using frame::HomePageViewController;
    HomePageViewController::loadType = HomePageViewController::LoadGame::Roulette;
    profile->Level(1);
    profile->Experience(profile->LevelupEX() - 1);
    place(cell(16), 100);
    spinTo(17);
    finish();
    ASSERT_EQ(profile->Level(), 2);
    EXPECT_EQ(star->text(), "2");
    HomePageViewController::loadType = HomePageViewController::LoadGame::Slot;
}

TEST_F(RouletteTableTest, OutsideAndZeroBetsLoseOnZeroAndADozenPaysThree) {
    place({232.f + 116, -31}, 100);   // 13-24
    place({2 * 116.f + 58, -88}, 50); // red
    EXPECT_EQ(table->TotalBet(), 150);
    spinTo(roulette::zeroIndex);
    finish();
    EXPECT_EQ(profile->Money(), 10'000 - 150);

    table->CleanOrRepeat(); // the same bets again
    seconds(1);
    EXPECT_EQ(table->TotalBet(), 150);
    spinTo(13); // 14: red and in the second dozen
    finish();
    EXPECT_EQ(profile->Money(), 10'000 - 300 + 300 + 100);
}

TEST_F(RouletteTableTest, ForEveryPocketTheBallRestsOnTheNumberThatIsPaid) {
    auto ball = world.find("Canvas")->find("zhuanpan/Stage/BallTrack/Ball");
    auto pockets = world.find("Canvas")->find("zhuanpan/Stage/Wheel/RealSpinView/Pockets");
    table->zhuanpan->setActive(true);
    for (int k = 0; k < 38; ++k) {
        wheel->turnTo(k);
        // The animations' rest pose: the wheel and the ball's track back at 0, the ball in a pocket.
        world.find("Canvas")->find("zhuanpan/Stage/Wheel")->setLocalEulerAngles({0, 0, 0});
        world.find("Canvas")->find("zhuanpan/Stage/BallTrack")->setLocalEulerAngles({0, 0, 0});
        ball->setAnchoredPosition({0, 118});
        const Vec2 at = screenPoint(ball);
        std::string nearest;
        float best = std::numeric_limits<float>::max();
        for (auto& pocket : pockets->children()) {
            const float d = glm::length(screenPoint(pocket) - at);
            if (d < best) {
                best = d;
                nearest = pocket->getInChildren<engine::Text>(true)->text();
            }
        }
        EXPECT_EQ(nearest, roulette::numberText(wheel->selectValue)) << "pocket " << k;
    }
}

TEST_F(RouletteTableTest, TheRunningAnimationStopsTheBallOnThePaidNumberBeforeTheEnd) {
    place(cell(0), 10);
    table->spin();
    const int paid = wheel->selectValue;
    auto ball = world.find("Canvas")->find("zhuanpan/Stage/BallTrack/Ball");
    // Just after the ball's stop event the result is set; the panel is still up.
    for (int i = 0; i < 600 && table->result != paid; ++i)
        steps(1);
    ASSERT_EQ(table->result, paid);
    EXPECT_TRUE(table->zhuanpan->activeSelf());
    auto pockets = world.find("Canvas")->find("zhuanpan/Stage/Wheel/RealSpinView/Pockets");
    std::string nearest;
    float best = std::numeric_limits<float>::max();
    for (auto& pocket : pockets->children()) {
        const float d = glm::length(screenPoint(pocket) - screenPoint(ball));
        if (d < best) {
            best = d;
            nearest = pocket->getInChildren<engine::Text>(true)->text();
        }
    }
    EXPECT_EQ(nearest, roulette::numberText(paid));
    finish();
    EXPECT_FALSE(table->zhuanpan->activeSelf());
}

TEST_F(RouletteTableTest, NothingDuringASpinTakesTheStakeAgainWipesPaidBetsOrOpensTouch) {
    place(cell(4), 100);
    spinTo(4);
    EXPECT_EQ(profile->Money(), 9'900);
    table->spin();
    table->CleanOrRepeat();
    switcher->OnPageAppear.raise();
    switcher->OnPageDisAppear.raise();
    table->dismissNode(table->NotBetMessagePanel);
    EXPECT_FALSE(GameController::canTouchUI);
    EXPECT_EQ(profile->Money(), 9'900);
    seconds(5);
    EXPECT_FALSE(GameController::canTouchUI);
    table->CleanOrRepeat();
    finish();
    EXPECT_EQ(profile->Money(), 9'900 + 3600);
    EXPECT_TRUE(GameController::canTouchUI);
}

TEST_F(RouletteTableTest, ACleanOrRepeatHoldsTouchAndTheSpinForItsSettlingTime) {
    place(cell(4), 100);
    table->CleanOrRepeat(); // CLEAN
    EXPECT_FALSE(GameController::canTouchUI);
    table->spin();
    EXPECT_EQ(profile->Money(), 10'000);
    EXPECT_FALSE(table->zhuanpan->activeSelf());
    seconds(0.8);
    EXPECT_TRUE(GameController::canTouchUI);
    EXPECT_EQ(table->TotalBet(), 0);
    EXPECT_TRUE(table->AllTriggers.empty());

    table->CleanOrRepeat(); // REPEAT the cleaned chip
    table->spin();
    EXPECT_EQ(profile->Money(), 10'000);
    seconds(0.8);
    EXPECT_EQ(table->TotalBet(), 100);
    EXPECT_EQ(table->cleanButtonTitle->text(), "CLEAN");
}

TEST_F(RouletteTableTest, TooFewCoinsOpenTheOutOfCoinsPanelAndEveryWayOutOfItGivesTouchBack) {
    place(cell(4), 1000);
    profile->Money(500); // spent elsewhere after the chip was placed
    table->spin();
    auto panel = table->OutOfMoneyMessagePanel;
    auto view = panel->get<commerce::OutOfMoneyView>();
    ASSERT_TRUE(view);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(table->zhuanpan->activeSelf());
    EXPECT_EQ(profile->Money(), 500);
    EXPECT_FALSE(GameController::canTouchUI);
    view->Close();
    EXPECT_TRUE(GameController::canTouchUI);

    // With no video ready the panel gives way to the store page at once; touch waits for the page.
    dynamic_cast<platform::DesktopRewardedVideos&>(*outside->rewardedVideos).script.available = false;
    table->spin();
    steps(1);
    EXPECT_FALSE(panel->activeSelf());
    ASSERT_TRUE(view->storeTemplate->activeSelf());
    EXPECT_FALSE(GameController::canTouchUI);
    switcher->HideUI(view->storeTemplate);
    steps(1);
    EXPECT_TRUE(GameController::canTouchUI);
    EXPECT_EQ(profile->Money(), 500);
    EXPECT_EQ(table->TotalBet(), 1000);
}

TEST_F(RouletteTableTest, TheTableLimitMayBeReachedButNotPassedAndWorthlessChipsAreRefused) {
    place(cell(0), 4000);
    place(cell(1), 1000);
    EXPECT_EQ(table->TotalBet(), 5000); // the limit exactly
    place(cell(2), 10);
    EXPECT_EQ(table->TotalBet(), 5000);
    EXPECT_EQ(table->AllTriggers.size(), 2u);
    seconds(1.2);
    EXPECT_EQ(table->MoveTriggerRect->children().size(), 2u); // the refused chip flew home

    place(cell(3), 0);
    EXPECT_EQ(table->AllTriggers.size(), 2u);
}

TEST_F(RouletteTableTest, RepeatAfterASpinRestoresEachChipWithTheNumbersItCovered) {
    place({10, 105}, 10); // 2 with 0 and 00
    place({60, 76}, 50);  // the corner 1, 2, 4, 5
    spinTo(30);
    finish();
    seconds(4);
    EXPECT_TRUE(table->MoveTriggerRect->children().empty());
    table->CleanOrRepeat();
    seconds(0.8);
    ASSERT_EQ(table->AllTriggers.size(), 2u);
    std::set<std::set<int>> covered;
    for (auto& node : table->AllTriggers) {
        auto& numbers = node->get<MoveTrigger>()->betInfo->selectNumbers;
        covered.insert({numbers.begin(), numbers.end()});
    }
    EXPECT_EQ(covered,
              (std::set<std::set<int>>{{1, roulette::zeroIndex, roulette::doubleZeroIndex}, {0, 1, 3, 4}}));
}

TEST_F(RouletteTableTest, AChipDraggedFromItsButtonBetsWhereItIsReleasedAndOffTheBoardIsGone) {
    auto& ui = engine::ui(world);
    auto button = world.find("Canvas")->find("BottomBar/ChipPanel/Chip3");
    ASSERT_TRUE(button);
    const Vec2 from = screenPoint(button);
    ui.pointerDown(0, from);
    steps(1);
    // The chip follows 100 units above the finger; drop it on 20 (index 19).
    const Vec2 to = screenOfLayerPoint(cell(19) - Vec2{0, GameController::fingerLift});
    for (int i = 1; i <= 12; ++i) {
        ui.pointerMove(0, from + (to - from) * (float(i) / 12));
        steps(1);
    }
    ui.pointerUp(0, to);
    steps(3);
    ASSERT_EQ(table->AllTriggers.size(), 1u);
    auto chip = table->AllTriggers.front()->get<MoveTrigger>();
    EXPECT_EQ(chip->ThisBet(), 100);
    EXPECT_EQ(chip->betInfo->selectNumbers, (std::vector<int>{19}));

    // Picked up again and dropped below the board, it leaves play and is gone.
    const Vec2 chipAt = screenPoint(chip->node());
    ui.pointerDown(0, chipAt);
    steps(1);
    const Vec2 away = screenOfLayerPoint({350, -330});
    for (int i = 1; i <= 12; ++i) {
        ui.pointerMove(0, chipAt + (away - chipAt) * (float(i) / 12));
        steps(1);
    }
    ui.pointerUp(0, away);
    steps(3);
    EXPECT_TRUE(table->AllTriggers.empty());
    EXPECT_EQ(table->TotalBet(), 0);
    EXPECT_TRUE(table->MoveTriggerRect->children().empty());
}

TEST_F(RouletteTableTest, AnAllInChipIsWorthTheCoinsNotYetBet) {
    profile->Money(700); // the 1000 and 5000 chips are out of reach
    seconds(0.6);
    place(cell(0), 500);
    auto allIn = world.find("Canvas")->find("BottomBar/ChipPanel/AllIn");
    ASSERT_TRUE(allIn->get<BetButton>()->isAllInButton);
    auto& ui = engine::ui(world);
    ui.pointerDown(0, screenPoint(allIn));
    steps(12);
    EXPECT_EQ(table->MoveTriggerRect->children().size(), 1u);
    steps(3); // held without moving: the chip comes on the 14th frame
    ASSERT_EQ(table->MoveTriggerRect->children().size(), 2u);
    EXPECT_EQ(table->MoveTriggerRect->children().back()->get<MoveTrigger>()->ThisBet(), 200);
    ui.pointerUp(0, screenPoint(allIn));
    steps(2);
    EXPECT_EQ(table->TotalBet(), 500);
    EXPECT_EQ(table->MoveTriggerRect->children().size(), 1u);
}

} // namespace
} // namespace tables
