#include "engine/ui/text.h"
#include "frame/game_test.h"
#include "frame/player_data.h"
#include "frame/ui_switch_manager.h"
#include "platform/clock.h"
#include "platform/services_bundle.h"
#include "reels3/game_event_handler.h"
#include "reels3/gui_top_bar_controller.h"
#include "reels3/light_effects.h"
#include "reels3/scene/victory_board_layout.h"
#include "reels3/sprite_array_image_replacement.h"

#include <gtest/gtest.h>

#include <optional>

namespace reels3 {
namespace {

TEST(SpriteArrayImageReplacement, ASpriteIsMatchedByThePlainNumberItsNameCarries) {
    const std::pair<const char*, std::optional<int>> cases[] = {{"12", 12},
                                                                {"btn_12", 12},
                                                                {"fire_cannon/AmericaFlag/UI/3", 3},
                                                                {"play", std::nullopt},
                                                                {"1.5", std::nullopt},
                                                                {"", std::nullopt}};
    for (auto [name, number] : cases)
        EXPECT_EQ(SpriteArrayImageReplacement::NumberFromSprite(name), number) << name;
}

class SceneParts : public testsupport::GameTest {
protected:
    engine::Ref<engine::Node> canvas;
    void SetUp() override {
        GameTest::SetUp();
        // The bars read the scene table's row of the machine entered: HotSeven's.
        root->add<frame::UISwitchManager>()->sceneType = 14;
        canvas = world.createRoot("Canvas");
    }

    // A top bar with the 15-minute gift: its countdown, its collect button and its timer.
    engine::Ref<GUITopBarController> giftBar(const char* name) {
        engine::World::BuildScope scope(world);
        auto node = canvas->addChild(name);
        auto bar = node->add<GUITopBarController>();
        bar->fifteenMinutesReward = node->add<toolkit::GUICountDown>();
        bar->getFreeCoins = node->addChild("Collect");
        bar->getFreeCoins->setActive(false);
        bar->nogoruJiGan = node->addChild("Timer")->add<engine::Text>();
        bar->nogoruJiGan->setText("15:00");
        return bar;
    }
};

TEST_F(SceneParts, TheBoardShowsBigWinsAsItsTopTitleAndRunsItsContinuationOnce) {
    engine::Ref<VictorAnimationController> board;
    {
        engine::World::BuildScope scope(world);
        board = buildVictoryBoard(canvas)->get<VictorAnimationController>();
    }
    steps(1);
    int finished = 0;
    board->victoryType(3);
    EXPECT_EQ(board->victoryType(), 2);
    board->WinMoney(4'000'000);
    board->addFinishAction([&finished] { ++finished; });
    board->StartAnimation();
    steps(1);
    EXPECT_TRUE(board->victoryTitleObjects[2]->activeSelf());
    EXPECT_FALSE(board->victoryTitleObjects[1]->activeSelf());
    // A tap before 1.5 s does not close it; after, it does, and the continuation still waits for
    // its own time: 1.2 s after the coin board has slid in.
    board->breakAnimation();
    EXPECT_TRUE(board->MainObject->activeSelf());
    seconds(1.6);
    board->breakAnimation();
    EXPECT_FALSE(board->MainObject->activeSelf());
    EXPECT_EQ(finished, 0);
    seconds(0.8);
    EXPECT_EQ(finished, 1);
    seconds(3);
    EXPECT_EQ(finished, 1);

    // A win below the first level shows no board and goes on 0.5 s later with sound off.
    frame::PlayerData::Instance()->SoundOn(false);
    board->victoryType(-1);
    board->addFinishAction([&finished] { ++finished; });
    board->StartAnimation();
    seconds(0.4);
    EXPECT_EQ(finished, 1);
    seconds(0.2);
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(board->MainObject->activeSelf());
}

// Free spins win one after another with no paid spin between: each win's light chase replaces the one
// running, so one chase is left; the next paid spin puts the lights back at rest.
TEST_F(SceneParts, EachWinRestartsTheLightChaseInsteadOfAddingOne) {
    auto hub = GameEventHandler::Instance();
    auto lights = canvas->addChild("lights")->add<ImageBlinking>();
    for (int i = 0; i < 4; ++i)
        lights->allImages.push_back(
            lights->node()->addChild("bulb" + std::to_string(i))->add<engine::Image>());
    steps(1);
    hub->SlotResultFixedAt(0);
    EXPECT_FALSE(lights->winSequence) << "a loss starts no chase";
    hub->SlotResultFixedAt(100);
    const engine::Tween first = lights->winSequence;
    ASSERT_TRUE(first);
    seconds(0.5);
    hub->SlotResultFixedAt(200);
    EXPECT_FALSE(first) << "the first chase still runs beside the second";
    EXPECT_TRUE(lights->winSequence);
    seconds(0.5);
    hub->GamePrepareSpin();
    EXPECT_FALSE(lights->winSequence);
    for (auto& bulb : lights->allImages)
        EXPECT_FLOAT_EQ(bulb->color().a, ImageBlinking::restAlpha);
}

// The lobby records a gift that came due by removing its key; entering a machine must not turn that
// into a fresh 15-minute wait.
TEST_F(SceneParts, AGiftThatCameDueEarlierWaitsToBeCollectedAndPaysOnce) {
    ASSERT_FALSE(prefs().hasKey(GUITopBarController::giftKey));
    auto bar = giftBar("TopBar");
    steps(1);
    EXPECT_TRUE(bar->getFreeCoins->activeSelf());

    auto profile = frame::PlayerData::Instance();
    const auto before = profile->Money();
    bar->CollectRewardAndShowFinishAnimation();
    bar->CollectRewardAndShowFinishAnimation();
    seconds(2);
    EXPECT_EQ(profile->Money(), before + GUITopBarController::giftCoins);
    EXPECT_FALSE(bar->getFreeCoins->activeSelf());
    EXPECT_TRUE(prefs().hasKey(GUITopBarController::giftKey));

    // A running countdown goes on in the next machine.
    auto next = giftBar("TopBar2");
    steps(2);
    EXPECT_FALSE(next->getFreeCoins->activeSelf());
}

// A machine entered with five minutes of the wait left shows them from its first frame, and the
// timer restarted by a collection reads the whole wait.
TEST_F(SceneParts, TheGiftTimerShowsTheTimeLeftFromTheFirstFrame) {
    const auto now = platform::services().clock->now().ticks();
    prefs().setString(GUITopBarController::giftKey,
                      std::to_string(now - 600 * platform::DateTime::ticksPerSecond));
    auto bar = giftBar("TopBar");
    steps(1);
    EXPECT_EQ(bar->nogoruJiGan->text(), "05:00");
    EXPECT_FALSE(bar->getFreeCoins->activeSelf());

    // Due on entry: the gift waits at once.
    prefs().setString(GUITopBarController::giftKey,
                      std::to_string(now - 901 * platform::DateTime::ticksPerSecond));
    auto due = giftBar("TopBar2");
    steps(1);
    EXPECT_TRUE(due->getFreeCoins->activeSelf());
    due->nogoruJiGan->setText("00:01");
    due->CollectRewardAndShowFinishAnimation();
    seconds(0.5);
    EXPECT_TRUE(due->nogoruJiGan->owner().activeSelf());
    EXPECT_EQ(due->nogoruJiGan->text(), "15:00");
}

} // namespace
} // namespace reels3
