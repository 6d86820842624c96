/*
 * Checks that coins a round owes survive a relaunch and are paid exactly once, and that damaged
 * records and negative amounts never reach the balance. Records live in the preferences under keys
 * starting with "owed.", so a new OwedCoins with the same name sees what an earlier one wrote.
 * payUnfinishedRounds() settles what is left at launch and returns the total paid, which the tests
 * compare with the change in Money().
 */
#include "engine/core/log.h"
#include "frame/game_test.h"
#include "frame/owed_coins.h"
#include "frame/player_data.h"

#include <gtest/gtest.h>

namespace frame {
namespace {

class OwedCoinsTest : public testsupport::GameTest {
protected:
    PlayerData& profile() { return *PlayerData::Instance(); }

    // Commits and opens the store again, as the next launch does after a kill.
    void relaunch() {
        // The commit must come first: the reopened store reads the folder, so uncommitted values
        // would be missing from it. A failed ASSERT here leaves only this helper, not the calling
        // test.
        ASSERT_TRUE(prefs().commit());
        services->preferences = platform::Preferences::openInFolder(folder.path()).value();
    }

    std::vector<std::string> warnings;

    void SetUp() override {
        GameTest::SetUp();
        // Set after the base SetUp, so warnings logged during that set-up are not counted.
        engine::Log::setSink([this](const engine::LogEntry& entry) {
            if (entry.level == engine::LogLevel::Warning) warnings.push_back(entry.text);
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it is removed before the fixture goes away.
        engine::Log::setSink(nullptr);
        GameTest::TearDown();
    }
};

TEST_F(OwedCoinsTest, ADebtPaidInItsRoundIsPaidOnceAndLeavesNothingForTheNextLaunch) {
    profile().Money(1'000);
    OwedCoins wheel("HotSeven.LuckyWheel");
    wheel.owe(500);
    EXPECT_EQ(profile().Money(), 1'000) << "owing moves no coins";
    EXPECT_EQ(wheel.pay(CoinReason::BonusWin), 500);
    EXPECT_EQ(wheel.pay(CoinReason::BonusWin), 0) << "a second pay finds nothing owed";
    relaunch();
    EXPECT_EQ(payUnfinishedRounds(world.random()), 0);
    EXPECT_EQ(profile().Money(), 1'500);
}

TEST_F(OwedCoinsTest, WhatACutRoundOwedIsPaidAtTheNextLaunchExactlyOnce) {
    profile().Money(1'000);
    OwedCoins freeSpins("Classic.FreeSpins");
    // add() accumulates: 300 + 400 = 700. With the 200 owed by Roulette the launch pays 900,
    // taking 1,000 to 1,900.
    freeSpins.add(300);
    freeSpins.add(400);
    OwedCoins("Roulette").owe(200);
    relaunch();
    EXPECT_EQ(OwedCoins("Classic.FreeSpins").amount(), 700);
    EXPECT_EQ(payUnfinishedRounds(world.random()), 900);
    EXPECT_EQ(profile().Money(), 1'900);
    relaunch();
    EXPECT_EQ(payUnfinishedRounds(world.random()), 0) << "paid once, whatever the number of launches";
    EXPECT_EQ(profile().Money(), 1'900);
}

TEST_F(OwedCoinsTest, ADamagedOrNegativeDebtIsNeverPaidAndIsLoggedOnce) {
    profile().Money(1'000);
    // These three string records and the one stored as an integer below account for the four
    // warnings.
    for (const auto* text : {"-5", "12abc", ""})
        prefs().setString(std::string("owed.Damaged") + text, text);
    prefs().setInt("owed.WrongType", 100);
    EXPECT_EQ(payUnfinishedRounds(world.random()), 0);
    EXPECT_EQ(profile().Money(), 1'000);
    EXPECT_EQ(warnings.size(), 4u);
    // The damaged records are removed as they are found, which is why the second call has nothing
    // left to log.
    EXPECT_TRUE(prefs().keysStartingWith("owed.").empty());
    EXPECT_EQ(payUnfinishedRounds(world.random()), 0);
    EXPECT_EQ(warnings.size(), 4u) << "each damaged record is logged once";
    OwedCoins("Refused").owe(-1);
    EXPECT_FALSE(prefs().hasKey("owed.Refused"));
}

TEST_F(OwedCoinsTest, AHeldFeatureIsPlayedOutByItsSettlerOrLeftForItsMachine) {
    profile().Money(1'000);
    // The settler turns the held state "25" into 250 coins and ignores the random source, so the
    // total is exact: 250 + 400 owed by Test.Resumed = 650.
    registerFeatureSettler("Test.Wheel", [](std::string_view state, engine::Random&) {
        return std::int64_t(std::stoll(std::string(state))) * 10;
    });
    OwedCoins wheel("Test.Wheel");
    wheel.holdFeature("25");
    OwedCoins resumed("Test.Resumed");
    resumed.holdFeature("spins=6");
    resumed.owe(400);
    relaunch();
    EXPECT_EQ(payUnfinishedRounds(world.random()), 650);
    EXPECT_EQ(profile().Money(), 1'650);
    EXPECT_FALSE(OwedCoins("Test.Wheel").holdsFeature());
    EXPECT_EQ(OwedCoins("Test.Resumed").heldFeature(), "spins=6") << "no settler: its machine resumes it";
    EXPECT_EQ(OwedCoins("Test.Resumed").amount(), 0) << "the coins already won are paid all the same";
}

TEST_F(OwedCoinsTest, TheLedgerRefusesNegativeAmounts) {
    profile().Money(1'000);
    profile().credit(-10, CoinReason::Win);
    profile().debit(-10, CoinReason::Bet);
    EXPECT_EQ(profile().Money(), 1'000);
    EXPECT_EQ(warnings.size(), 2u);
    // After the refused calls, valid ones still work: 1,000 - 300 + 50 = 750.
    profile().debit(300, CoinReason::Bet);
    profile().credit(50, CoinReason::Win);
    EXPECT_EQ(profile().Money(), 750);
}

} // namespace
} // namespace frame
