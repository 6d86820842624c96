// The win-level popup, the won-payline cycle, the free-spin total's roll-up and the spin button,
// on the real magic paradise scene.
#include "classic/bonus/bonus_manager.h"
#include "classic/scene/payline_control.h"
#include "classic/scene/slot_result_animation_controller.h"
#include "classic/spin/spin_manager.h"
#include "classic/state/slot3x5f_game_event_handler.h"
#include "classic_scene_fixture.h"

#include <gtest/gtest.h>

#include <utility>

namespace classic {
namespace {

using namespace testing;

class WinDisplay : public ClassicMachine {
protected:
    engine::Ref<SlotResultAnimationController> popup() { return SlotResultAnimationController::Instance(); }
};

TEST(WinMusic, TheFirstThresholdAboveTheRatioPicksTheClip) {
    const std::pair<float, std::string_view> cases[] = {
        {0, "w001"},    {0.19f, "w001"}, {0.2f, "w002"},  {0.99f, "w009"}, {1.0f, "w010"}, {5.5f, "w105"},
        {6.9f, "w209"}, {7, "w210"},     {29.9f, "wm62"}, {30, "ws66"},    {1000, "ws66"}};
    for (auto [ratio, clip] : cases)
        EXPECT_EQ(SlotResultAnimationController::clipNameForRatio(ratio), clip) << ratio;
}

// With the sound off each level keeps its fixed time; a collect tap ends a big win at once, and
// the end of its wait afterwards raises nothing more.
TEST_F(WinDisplay, ThePopupEndsOnceByItsTimeOrByACollect) {
    profile->SoundOn(false);
    int finished = 0, entered = 0, exited = 0;
    auto play = [&](int level) {
        popup()->AnimationDidFinishEvent.add([&] { ++finished; });
        popup()->AnimationLevel3EnterEvent.add([&] { ++entered; });
        popup()->AnimationLevel3ExitEvent.add([&] { ++exited; });
        popup()->AnimateLevel(level);
        popup()->oddLevel(float(level * 8));
        popup()->money = 123'456;
        popup()->StartAnimation();
    };
    play(0);
    EXPECT_FALSE(world.find("L0Animation(Clone)"));
    steps(25);
    EXPECT_EQ(finished, 0);
    steps(10);
    EXPECT_EQ(finished, 1);

    play(4);
    ASSERT_TRUE(popup()->ResultBoard);
    EXPECT_EQ(entered, 1);
    steps(80);
    EXPECT_EQ(popup()->ResultBoard->MoneyText->text(), "123,456");
    popup()->ResultBoard->click();
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(exited, 1);
    popup()->QuickStopAnimation();
    steps(60 * 46);
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(world.find("L4Animation(Clone)"));
}

// A clip the game lacks plays nothing, and the popup keeps the silent time instead of waiting for it.
TEST_F(WinDisplay, AMissingClipKeepsTheSilentTime) {
    ASSERT_TRUE(profile->SoundOn());
    int finished = 0;
    popup()->AnimationDidFinishEvent.add([&] { ++finished; });
    popup()->AnimateLevel(0);
    popup()->oddLevel(0.1f);
    ASSERT_TRUE(popup()->bgm->clip);
    popup()->bgm->clip = nullptr;
    popup()->StartAnimation();
    steps(35);
    EXPECT_EQ(finished, 1);
}

TEST_F(WinDisplay, TheWonLinesCycleTwoSecondsEachUntilTheNextSpin) {
    auto control = world.find("PaylineController")->get<PaylineControl>();
    machine->slotResultInfo.eachPaylineWinMoney.assign(20, 0);
    machine->slotResultInfo.eachPaylineWinMoney[3] = 400;
    machine->slotResultInfo.eachPaylineWinMoney[7] = 9'000'000'000;
    std::vector<std::pair<int, std::int64_t>> shown;
    Slot3x5FGameEventHandler::Instance()->onChangeWinLine.add(
        [&](int line, std::int64_t win) { shown.emplace_back(line, win); });
    control->addPaylineToWon(3);
    control->addPaylineToWon(7);
    control->showPayline();
    control->showEachLine();
    steps(1);
    EXPECT_EQ(shown, (std::vector<std::pair<int, std::int64_t>>{{4, 400}}));
    steps(60 * 4);
    EXPECT_EQ(shown, (std::vector<std::pair<int, std::int64_t>>{{4, 400}, {8, 9'000'000'000}, {4, 400}}));
    control->StopShowEachLine();
    EXPECT_TRUE(control->newWonLineIndex.empty());
    steps(60 * 4);
    EXPECT_EQ(shown.size(), 3u);
}

// The free-spin total rolls in even steps with what they leave over added last.
TEST_F(WinDisplay, TheFreeSpinTotalRollsInEvenStepsAndEndsOnItsValue) {
    auto shownAfter = [&](std::int64_t from, std::int64_t to, int fps) {
        std::vector<std::string> seen;
        machine->UpdateBonusGetCoin(from, to, fps);
        for (int i = 0; i < 60; ++i) {
            const auto& text = machine->bonusCoinText->text();
            if (seen.empty() || seen.back() != text) seen.push_back(text);
            steps(1);
        }
        return seen;
    };
    EXPECT_EQ(shownAfter(100, 125, 40), (std::vector<std::string>{"102", "104", "106", "108", "110", "112",
                                                                  "114", "116", "118", "120", "125"}));
    EXPECT_EQ(shownAfter(100, 104, 0), (std::vector<std::string>{"101", "102", "103", "104"}));
    EXPECT_EQ(shownAfter(0, 0, 40), (std::vector<std::string>{"0"}));
}

// Three, four and five scatters (levels 0 to 2) take the multipliers at 3, 4 and 5; a multiplier of 1
// shows no badge.
TEST_F(WinDisplay, TheBonusLevelPicksTheFreeSpinMultiplierAndItsBadge) {
    const std::pair<int, int> cases[] = {{0, 2}, {1, 2}, {2, 3}, {7, 3}};
    for (auto [level, multiplier] : cases) {
        BonusManager::BonusLevl(level);
        machine->showLeftSpinCount();
        EXPECT_EQ(BonusManager::FreeSpinMultipilier, multiplier) << level;
        EXPECT_TRUE(machine->freeSpinMultiplierObject->activeSelf());
        EXPECT_EQ(machine->freeSpinMultiplierLabel->text(), "x" + std::to_string(multiplier));
    }
    (*tables().freeSpinMultipilier)[3] = 1;
    BonusManager::BonusLevl(0);
    machine->showLeftSpinCount();
    EXPECT_EQ(BonusManager::FreeSpinMultipilier, 1);
    EXPECT_FALSE(machine->freeSpinMultiplierObject->activeSelf());
    EXPECT_EQ(machine->freeSpinMultiplierLabel->text(), "x1");
}

// A tap spins; a hold arms auto spin, which starts half a second later even with the finger up;
// a hold during auto spin stops it and the running round completes.
TEST_F(WinDisplay, TheSpinButtonTapsSpinAndHoldsStartAndStopAutoSpin) {
    baseStrips({{2, 3, 4}, {5, 6, 7}, {2, 3, 4}, {5, 6, 7}, {2, 3, 4}});
    auto spin = handler->SpinHandler();
    const auto before = profile->Money();
    spin->TouchDown();
    steps(10);
    spin->TouchUp();
    EXPECT_EQ(state(), SlotState::Spinning);
    EXPECT_EQ(profile->Money(), before - bets->betMoney());
    // A second tap stops the reels and greys the button; a third does nothing.
    spin->TouchDown();
    spin->TouchUp();
    EXPECT_FALSE(spin->spinButton->interactable());
    ASSERT_TRUE(playUntilNormal());
    EXPECT_TRUE(spin->spinButton->interactable());

    spin->TouchDown();
    steps(32);
    EXPECT_EQ(spin->spinBtnText->text(), "AUTO");
    spin->TouchUp();
    EXPECT_EQ(state(), SlotState::Normal);
    steps(32);
    EXPECT_EQ(state(), SlotState::AutoSpin);
    EXPECT_EQ(spin->spinBtnText->text(), "STOP");
    steps(60);
    spin->TouchDown();
    steps(32);
    EXPECT_EQ(state(), SlotState::StopAutoSpin);
    spin->TouchUp();
    ASSERT_TRUE(playUntilNormal());
    EXPECT_FALSE(handler->IsGameHandlerAutoSpinning());
    EXPECT_EQ(spin->spinBtnText->text(), "SPIN");
}

} // namespace
} // namespace classic
