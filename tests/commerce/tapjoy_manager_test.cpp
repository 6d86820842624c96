/*
 * Runs the offer-wall bridge against the desktop service, with cover pages standing for the wall
 * and script flags for its failures. Offers completed on the cover raise a stored balance; closing
 * it makes the manager spend that balance and then pay the same amount in coins. The tests check
 * that each balance is paid once, even across a cut between spend and payment.
 */
#include "commerce/covers/cover_layer.h"
#include "commerce/offers/tapjoy_manager.h"
#include "frame/game_test.h"
#include "frame/owed_coins.h"
#include "frame/player_data.h"
#include "platform/sandbox/desktop_offer_wall.h"

#include <gtest/gtest.h>

namespace commerce {
namespace {

// The offer-wall bridge over the desktop service, whose content is a cover page.
class TapjoyManagerTest : public testsupport::GameTest {
protected:
    engine::Ref<TapjoyManager> manager;
    engine::Ref<TapjoyWall> button;

    void SetUp() override {
        GameTest::SetUp();
        registerCovers(world);
        frame::PlayerData::Instance()->Money(1000);
        manager = root->add<TapjoyManager>();
        button = world.createRoot("Lobby")->add<TapjoyWall>();
    }
    platform::DesktopOfferWall& wall() {
        return dynamic_cast<platform::DesktopOfferWall&>(*outside->offerWall);
    }
    std::int64_t coins() { return frame::PlayerData::Instance()->Money(); }
    int balance() { return prefs().getInt(platform::DesktopOfferWall::balanceKey, 0); }
    // Opens the wall, completes `offers` offers and closes it.
    void play(int offers) {
        // Opening needs a connected wall, so callers let the world run before the first play.
        button->OpenWall();
        ASSERT_TRUE(outside->covers.anyOpen());
        for (int i = 0; i < offers; ++i)
            ASSERT_TRUE(outside->covers.press("Complete offer"));
        ASSERT_TRUE(outside->covers.press("Close"));
        // Leaves time for the balance query, the spend and the payment that follow a close.
        seconds(1.5);
    }
};

TEST_F(TapjoyManagerTest, WhatThePlayerEarnedBecomesCoinsOnceAfterTheSpendIsConfirmed) {
    seconds(2); // the wall connects by itself and loads its placement
    EXPECT_TRUE(manager->isConnected);
    play(2);
    EXPECT_EQ(coins(), 1000 + 2 * wall().script.offerValue);
    EXPECT_EQ(balance(), 0);
    // Closing it again with nothing earned pays nothing.
    play(0);
    // A second payment of the old balance would show here.
    EXPECT_EQ(coins(), 1000 + 2 * wall().script.offerValue);
}

TEST_F(TapjoyManagerTest, CoinsSpentOnTheWallAndCutBeforeTheyArriveArePaidOnceByTheNextLaunch) {
    seconds(2);
    button->OpenWall();
    ASSERT_TRUE(outside->covers.press("Complete offer"));
    ASSERT_TRUE(outside->covers.press("Close"));
    // Advances one step at a time to stop right after the spend. A longer fixed wait could run
    // past the payment and miss the gap being tested.
    for (int i = 0; i < 60 && balance() != 0; ++i)
        steps(1);
    ASSERT_EQ(balance(), 0) << "spent on the wall's side";
    ASSERT_EQ(coins(), 1000) << "the coins come a moment later";
    // Cut here: the store as committed is what the next launch finds.
    ASSERT_TRUE(prefs().commit());
    // Reopening from the folder drops whatever wasn't committed, as a new launch would.
    services->preferences = platform::Preferences::openInFolder(folder.path()).value();
    EXPECT_EQ(frame::payUnfinishedRounds(world.random()), wall().script.offerValue);
    EXPECT_EQ(coins(), 1000 + wall().script.offerValue);
    // The manager from before the cut is still running, so this also gives it a chance to pay a
    // second time.
    seconds(1);
    EXPECT_EQ(coins(), 1000 + wall().script.offerValue) << "paid once";
}

TEST_F(TapjoyManagerTest, AFailedSpendPaysNothingAndTheBalanceWaitsForTheNextClose) {
    seconds(2);
    wall().script.spendFails = true;
    play(1);
    EXPECT_EQ(coins(), 1000);
    EXPECT_EQ(balance(), wall().script.offerValue);
    wall().script.spendFails = false;
    // No new offer is needed: closing the wall is enough to spend the balance left by the failure.
    play(0);
    EXPECT_EQ(coins(), 1000 + wall().script.offerValue);
    EXPECT_EQ(balance(), 0);

    wall().script.balanceFails = true;
    play(1);
    EXPECT_EQ(coins(), 1000 + wall().script.offerValue) << "no balance, no coins";
}

TEST_F(TapjoyManagerTest, BeforeTheWallIsConnectedTheButtonOnlyAsksAndAFailedConnectIsTriedAgain) {
    wall().script.connectFails = true;
    button->OpenWall();
    seconds(2);
    EXPECT_FALSE(outside->covers.anyOpen());
    EXPECT_FALSE(manager->isConnected);
    wall().script.connectFails = false;
    // Waits out the full retry delay plus 2 s for the new connection to complete.
    seconds(TapjoyManager::reconnectSeconds + 2);
    EXPECT_TRUE(manager->isConnected) << "tried again after the wait";
    play(1);
    EXPECT_EQ(coins(), 1000 + wall().script.offerValue);
}

} // namespace
} // namespace commerce
