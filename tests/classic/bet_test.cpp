/*
 * Tests the bet rules as plain functions, then the controller that applies them to a player's
 * money and a machine's lines. Both halves use one ladder of bets per line, and the expected steps
 * are indexes into it. The fixture sets the money, the ladder and the controller's static
 * settings, then runs one step so that the controller starts from them.
 */
#include "classic/bets/bet_controller.h"
#include "classic/bets/bet_rules.h"
#include "classic/state/slot_state.h"
#include "frame/game_test.h"
#include "frame/player_data.h"

#include <gtest/gtest.h>

namespace classic {
namespace {

// Coins per line. At 20 lines the steps cost 100, 120, 200 and 1000 in total, which the limits
// below probe from both sides.
const std::vector<std::int64_t> ladder{5, 6, 10, 50};

TEST(ClassicBetRules, BetMaxTakesTheHighestAffordableStepThenDropsLines) {
    struct Case {
        std::int64_t coins;
        int lines, step;
    };
    // One coin short of 1000 drops to step 2. Below 100 the step stays at 0 and lines go instead:
    // 99 coins pay for 19 lines at 5, and 4 coins for none.
    const Case cases[] = {{1000, 20, 3}, {999, 20, 2}, {200, 20, 2}, {199, 20, 1},
                          {100, 20, 0},  {99, 19, 0},  {5, 1, 0},    {4, 0, 0}};
    for (const auto& c : cases) {
        const auto choice = betMaxChoice(ladder, 20, c.coins);
        EXPECT_EQ(choice.lines, c.lines) << c.coins;
        EXPECT_EQ(choice.step, c.step) << c.coins;
    }
}

TEST(ClassicBetRules, TheStartStepIsTheFirstToReachTheTarget) {
    // A target of 101 is past step 0's total of 100, so step 1 with 120 is the first to reach it.
    // 5000 is beyond the whole ladder and gives the last step.
    for (auto [target, step] : {std::pair{0, 0}, {100, 0}, {101, 1}, {200, 2}, {201, 3}, {5000, 3}})
        EXPECT_EQ(startBetStep(ladder, 20, target), step) << target;
}

TEST(ClassicBetRules, RaisingNeedsStrictlyMoreCoinsAndAutoSpinStepsDown) {
    // Step 1 costs 120, and holding exactly that is not enough to raise.
    EXPECT_FALSE(canRaiseBet(ladder, 0, 20, 120));
    EXPECT_TRUE(canRaiseBet(ladder, 0, 20, 121));
    // The last step has nothing above it, whatever the money.
    EXPECT_FALSE(canRaiseBet(ladder, 3, 20, 1'000'000));
    // Stepping down accepts an exact match, unlike raising: 200 coins keep step 2. With 99, even
    // the lowest total of 100 is out of reach, so there is no step at all.
    EXPECT_EQ(affordableStepWhenAuto(ladder, 3, 20, 200), 2);
    EXPECT_EQ(affordableStepWhenAuto(ladder, 1, 20, 100), 0);
    EXPECT_EQ(affordableStepWhenAuto(ladder, 3, 20, 99), std::nullopt);
}

TEST(ClassicBetRules, TotalsFromAMillionShowWholeMillions) {
    // Millions are cut, not rounded: 2,500,000 shows as 2M.
    for (auto [total, text] : {std::pair<std::int64_t, const char*>{0, "0"},
                               {999'999, "999999"},
                               {1'000'000, "1M"},
                               {2'500'000, "2M"},
                               {12'345'678'901, "12345M"}})
        EXPECT_EQ(totalBetText(total), text);
}

class BetControllerTest : public testsupport::GameTest {
protected:
    engine::Ref<BetController> bets;
    engine::Ref<engine::Text> total;

    // Everything the controller reads at its start must be in place before steps(1), the text
    // reference included.
    void start(std::int64_t coins, int maxLines = 20, std::int64_t target = 0) {
        auto profile = frame::PlayerData::Instance();
        profile->Money(coins);
        profile->betNumberList = ladder;
        BetController::MaxPayLinesNumbers = maxLines;
        BetController::betTarget = target;
        auto node = world.createRoot("betManager");
        total = node->addChild("Total")->add<engine::Text>();
        bets = node->add<BetController>();
        bets->TotalText = total;
        steps(1);
    }
    // Static settings outlive the test, so they go back to 20 lines and no target for the next
    // one.
    void TearDown() override {
        BetController::MaxPayLinesNumbers = 20;
        BetController::betTarget = 0;
        GameTest::TearDown();
    }
};

TEST_F(BetControllerTest, StartsAtTheLobbysTargetWithAllLinesAndPublishesIt) {
    // At 15 lines step 0 totals 75, short of 80, so the start is step 1: 6 per line, 90 in all.
    start(1000, 15, 80);
    EXPECT_EQ(bets->LINE_PLAYED, 15);
    EXPECT_EQ(bets->Bet_num_index(), 1);
    EXPECT_EQ(BetController::StaticPlayedLines, 15);
    EXPECT_EQ(BetController::StaticBetPerLine, 6);
    EXPECT_EQ(bets->betMoney(), 90);
    EXPECT_EQ(total->text(), "90");
}

TEST_F(BetControllerTest, ButtonsWorkOnlyInNormalAndLinesStopAtTheMachinesPaylines) {
    start(400, 9);
    bets->setLinesPlayed({19});
    EXPECT_EQ(bets->LINE_PLAYED, 9);
    bets->addLinesPlayed();
    EXPECT_EQ(bets->LINE_PLAYED, 9);
    bets->minusLinesPlayed();
    EXPECT_EQ(bets->LINE_PLAYED, 8);
    EXPECT_EQ(BetController::StaticPlayedLines, 8);

    // While spinning, none of the three calls may change the step or the lines.
    SlotState::getInstance()->State(SlotState::Spinning);
    bets->addBetPerline();
    bets->betMax();
    bets->minusLinesPlayed();
    EXPECT_EQ(bets->Bet_num_index(), 0);
    EXPECT_EQ(bets->LINE_PLAYED, 8);
    SlotState::getInstance()->State(SlotState::Normal);

    // At 9 lines step 2 costs 90 and step 3 costs 450, so 400 coins stop at step 2, below the top.
    bets->betMax();
    EXPECT_EQ(bets->LINE_PLAYED, 9);
    EXPECT_EQ(bets->Bet_num_index(), 2);
    EXPECT_FALSE(bets->isMax());
}

TEST_F(BetControllerTest, AutoSpinStepsDownOrLeavesTheBetAsItWas) {
    start(100000);
    bets->Bet_num_index(3);
    // Step 3 at 1000 and step 2 at 200 are too dear for 150 coins; step 1 at 120 fits.
    frame::PlayerData::Instance()->Money(150);
    EXPECT_TRUE(bets->MinusBetWhenAuto());
    EXPECT_EQ(bets->Bet_num_index(), 1);
    EXPECT_EQ(bets->betMoney(), 120);

    // 50 coins cannot pay even step 0, so the call fails and the step, the published bet and the
    // shown total all stay.
    frame::PlayerData::Instance()->Money(50);
    EXPECT_FALSE(bets->MinusBetWhenAuto());
    EXPECT_EQ(bets->Bet_num_index(), 1);
    EXPECT_EQ(BetController::StaticBetPerLine, 6);
    EXPECT_EQ(total->text(), "120");
}

} // namespace
} // namespace classic
