/*
 * Runs offer chains through SlotActionController and counts how often the game is resumed at their
 * end. The fixture plays the part of the scene: it subscribes to the controller's actions and
 * passes each index and continuation to an ad step, or keeps them for the test. A step runs its
 * continuation once its ad is over, which moves the chain on or ends it. The step objects are
 * shared instances, so a continuation left behind in one would run again with a later ad.
 */
#include "commerce/ads/ad_test.h"
#include "commerce/offers/realisation_controller.h"
#include "commerce/offers/slot_action_controller.h"
#include "commerce/offers/slot_action_interstitial_ad.h"
#include "commerce/offers/slot_action_reward_video.h"
#include "frame/player_data.h"
#include "platform/sandbox/desktop_rewarded_videos.h"

#include <gtest/gtest.h>

namespace commerce {
namespace {

// The chain's ad steps over the real facade and the desktop ad library.
class OfferAdStepsTest : public testing::AdTest {
protected:
    engine::Ref<SlotActionController> controller;
    int resumed = 0;
    // Has to be set before this class's SetUp runs, because the ad library takes its script at the
    // start.
    bool fill = true;

    void scriptBeforeStart(platform::DesktopAdPlugin::Script& s) override { s.fill = fill; }

    void SetUp() override {
        AdTest::SetUp();
        seconds(1.5); // both kinds of ad load
        controller = SlotActionController::Instance();
        controller->ShowInterstitialADAction.add([](int index, Continuation::Function next) {
            auto step = SlotActionInterstitialAD::Instance();
            step->indexAtActions = index;
            // The index and continuation go in before the ad is tried, since without an ad the
            // step goes on at once and needs them then.
            step->deliverAction.add(std::move(next));
            step->TryShowAD();
        });
        // The continuation is kept and not run, so the chain stands still until the test calls
        // packNext.
        controller->ShowSmallPackCoinAction.add([this](int index, Continuation::Function next) {
            ++packs;
            packIndex = index;
            packNext = std::move(next);
        });
        controller->ShowRewardADAction.add([](int index, Continuation::Function next) {
            auto step = SlotActionRewardVideo::Instance();
            step->indexAtActions = index;
            step->deliverAction.add(std::move(next));
            step->tryShowVideo();
        });
        // Stands for a window the player closes immediately; the amount offered is ignored.
        controller->ShowDoubleWindowAction.add([this](int, Continuation::Function next, std::int64_t) {
            ++doubles;
            next();
        });
    }
    // Starts a chain of show actions at index 0, with 1000 as the coins a watched video pays.
    void chain(std::vector<std::string> contents) {
        RealisationSubSituation sub;
        // The action list is optional and starts out empty, so it has to exist before anything is
        // pushed into it.
        sub.actions.emplace();
        for (auto& c : contents)
            sub.actions->push_back({"show", c});
        controller->Matched_Sub_situation = sub;
        controller->handleAction(
            0, [this] { ++resumed; }, 1000);
        // Two frames give the first step time to put its ad on screen before a test looks for the
        // cover.
        steps(2);
    }
    int packs = 0;
    int packIndex = -1;
    Continuation::Function packNext;
    int doubles = 0;
};

TEST_F(OfferAdStepsTest, TheInterstitialsCloseGoesOnWithTheChainOnce) {
    chain({"interstitial_ad"});
    ASSERT_TRUE(coverUp());
    EXPECT_EQ(resumed, 0);
    press("Close");
    seconds(0.2);
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(frame::PlayerData::Instance()->notAdCount, 0);
    // A table's own interstitial closing later runs nothing of the chain.
    seconds(1);
    // Shown through the facade and not through the step; a continuation still held by the step
    // would take the count to 2.
    facade->ShowInterstitial();
    steps(2);
    press("Close");
    seconds(0.2);
    EXPECT_EQ(resumed, 1);
}

TEST_F(OfferAdStepsTest, ADoubleWindowWithAVideoReadyOpens) {
    chain({"double_window"});
    EXPECT_EQ(doubles, 1);
    // No cover was pressed: the handler's own call of next ends this chain of one action.
    EXPECT_EQ(resumed, 1);
}

TEST_F(OfferAdStepsTest, TheSecondServicesVideoGoesOnOnceWatchedOrClosedAndPaysOnlyWhenWatched) {
    // The flag is static and outlives a test, so it is cleared before a controller is added to
    // this world.
    ChartboostADEventController::DidAdd = false;
    root->add<ChartboostADEventController>();
    steps(1);
    auto coins = [] { return frame::PlayerData::Instance()->Money(); };
    const auto before = coins();
    chain({"charboost_rewardAD"});
    ASSERT_TRUE(coverUp());
    press("Finish");
    steps(2);
    EXPECT_EQ(resumed, 1);
    // The 1000 is the amount given to handleAction in chain.
    EXPECT_EQ(coins(), before + 1000);
    // The service caches its next video after a show, which takes a moment.
    seconds(dynamic_cast<platform::DesktopRewardedVideos&>(*outside->rewardedVideos).script.cacheSeconds +
            0.5);
    chain({"charboost_rewardAD", "interstitial_ad"});
    press("Close early");
    steps(2);
    EXPECT_EQ(resumed, 1) << "closed early: the chain goes on to the interstitial";
    // The second cover is the interstitial's, so closing the video early led to the next action
    // and not to the end.
    ASSERT_TRUE(coverUp());
    press("Close");
    seconds(0.2);
    EXPECT_EQ(resumed, 2);
    EXPECT_EQ(coins(), before + 1000) << "a video closed early pays nothing";
    EXPECT_EQ(packs, 0);
}

TEST_F(OfferAdStepsTest, WithoutASecondServiceVideoTheSmallPackEndsTheChain) {
    dynamic_cast<platform::DesktopRewardedVideos&>(*outside->rewardedVideos).script.available = false;
    chain({"charboost_rewardAD", "interstitial_ad"});
    EXPECT_FALSE(coverUp());
    EXPECT_EQ(packs, 1);
    // The pack gets a special index in place of its position in the chain, which marks it as
    // standing in for the video.
    EXPECT_EQ(packIndex, SlotActionRewardVideo::inPlaceOfVideoIndex);
    EXPECT_FALSE(SlotActionRewardVideo::Instance()->deliverAction) << "the pack holds the continuation now";
    ASSERT_TRUE(packNext);
    packNext();
    // The continuation resumes the game directly; the interstitial that was next in the list is
    // passed over.
    EXPECT_EQ(resumed, 1);
}

class OfferAdStepsNoFillTest : public OfferAdStepsTest {
protected:
    void SetUp() override {
        // The order matters: the base SetUp starts the ad library, and a later change of fill
        // would not reach its script.
        fill = false;
        OfferAdStepsTest::SetUp();
    }
};

TEST_F(OfferAdStepsNoFillTest, WithNoAdTheChainEndsAtOnceAndTheMissIsCounted) {
    chain({"interstitial_ad", "small_pack_coins"});
    // No press and no waiting beyond the steps in chain: the missing ad itself ends it.
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(packs, 0) << "the rest of the chain is skipped";
    EXPECT_EQ(frame::PlayerData::Instance()->notAdCount, 1);
    EXPECT_FALSE(coverUp());
}

} // namespace
} // namespace commerce
