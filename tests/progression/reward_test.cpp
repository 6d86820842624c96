/*
 * Drives the reward popup and the coin flights by running simulated time and checking what is
 * active, paid and counted. Popup tests show a placed layer and tap it at chosen moments. Video
 * tests put the ad facade and the desktop ad library beneath it, so a button pressed on the
 * library's page comes back through the facade to the popup. Flight tests build a coin group under
 * the shared canvas and follow its coins to the counter and back. Many waits are sums of the
 * code's own durations plus a small margin, so they follow those values when they change.
 */
#include "commerce/ads/admob_controller.h"
#include "platform/sandbox/desktop_ad_plugin.h"
#include "progression/rewards/collect_reward_coins.h"
#include "progression/rewards/reward_layouts.h"
#include "progression_test.h"
#include "toolkit/layout/canvas_script.h"

namespace progression {
namespace {

class RewardPopupTest : public testing::ProgressionTest {
protected:
    RewardLayerParts layer;
    // The base set-up has to run first because it creates the canvas that the layer is placed on.
    void SetUp() override {
        ProgressionTest::SetUp();
        layer = placeRewardAnimateLayer(canvas);
        steps(1);
    }
    // The layer rests inactive, so the node is activated before the amount is handed to the popup.
    void show(int amount) {
        layer.node->setActive(true);
        layer.popup->GetNumber(amount);
    }
};

TEST_F(RewardPopupTest, TheCanvasScriptReachesTheHiddenPopup) {
    auto script = canvas->get<toolkit::CanvasScript>();
    ASSERT_TRUE(script);
    EXPECT_EQ(script->RewardAnimateLayer.get(), layer.node.get());
    EXPECT_EQ(script->RewardScript.get(), layer.popup.get());
    EXPECT_FALSE(layer.node->activeSelf());
}

TEST_F(RewardPopupTest, WithNoVideoReadyTheConfirmButtonIsCentredAndThePopupWaitsForIt) {
    show(200);
    // Four seconds is long enough to show that this popup does not close by itself; the tap below
    // is what closes it.
    seconds(4);
    EXPECT_FALSE(layer.popup->VideoBtn->activeSelf());
    EXPECT_FLOAT_EQ(layer.popup->ConfirmBtn->localPosition().x, 0);
    EXPECT_TRUE(layer.node->activeSelf()) << "a popup with a video button is closed by the player";
    tap(layer.popup->ConfirmBtn);
    EXPECT_FALSE(layer.node->activeSelf());
}

TEST_F(RewardPopupTest, ShowsTheAmountIgnoresEarlyTapsAndClosesItselfWithoutPaying) {
    // Cleared before the first showing, because the missing button is what makes the popup close
    // itself later in this test.
    layer.popup->VideoBtn = {}; // a popup without a video button
    const auto before = money();
    show(200);
    EXPECT_EQ(layer.popup->NumberText->text(), "+200");
    auto confirm = layer.popup->ConfirmBtn;
    seconds(0.7); // the gift has grown in; taps are still ignored
    // Taps count from 0.6 s plus DisplayTime after the showing. At 0.7 s this Close must change
    // nothing.
    layer.popup->Close();
    EXPECT_TRUE(layer.node->activeSelf());

    const float shown = 0.6f + layer.popup->DisplayTime;
    // Since 0.7 s have already run, this brings the total to shown + 0.1, just past the moment
    // taps are accepted.
    seconds(shown - 0.7 + 0.1);
    EXPECT_TRUE(layer.popup->TouchFlag);
    // Total time is now shown + selfCloseSeconds - 0.1, just before the popup closes itself. The
    // next 0.2 s carries it to 0.1 s past that moment.
    seconds(RewardAnimationController::selfCloseSeconds - 0.2);
    EXPECT_TRUE(layer.node->activeSelf());
    seconds(0.2);
    EXPECT_FALSE(layer.node->activeSelf()) << "no video button: it closes by itself";
    // The popup displays an amount but does not pay it, so the balance is unchanged.
    EXPECT_EQ(money(), before);

    // A second showing must start clean after a self-close: it becomes tappable at the same time
    // as before and closes on the tap, ahead of its own timer.
    show(50);
    seconds(shown + 0.1);
    tap(confirm);
    EXPECT_FALSE(layer.node->activeSelf());
}

// The popup over the ad facade and the desktop ad library, a video loaded; the library's UI thread
// runs inline, so a press on its page is answered at a known step.
class RewardVideoTest : public RewardPopupTest {
protected:
    engine::Ref<commerce::AdmobController> facade;
    int videosShown = 0;

    void SetUp() override {
        RewardPopupTest::SetUp();
        // The services are installed before the facade is added, so the facade starts on top of
        // this test's ad library.
        outside = platform::makeDesktopServices(platform::ServiceJournal::defaultCapacity,
                                                platform::UiThread::Mode::Inline);
        platform::installOutsideServices(outside.get());
        facade = root->add<commerce::AdmobController>();
        facade->RvAdShow.add([this] { ++videosShown; });
        // Gives the library time to load a video. The assertion stops the set-up here if none is
        // ready, since the tests below depend on it.
        seconds(1.5);
        ASSERT_TRUE(facade->IsRewardBasedVideoLoaded());
    }
    // Shows the popup and waits until it takes taps.
    void showReady(int amount) {
        // The wait is the 0.6 s opening plus DisplayTime, with 0.1 s of margin, the same sum the
        // popup tests use for the start of taps.
        show(amount);
        seconds(0.6 + layer.popup->DisplayTime + 0.1);
        ASSERT_TRUE(layer.popup->TouchFlag);
    }
    // Makes the ad library drop the message that a video page was dismissed, so the popup hears no
    // end. Call it before the video is shown.
    void loseDismissals() {
        outside->adPlugin->script([](platform::DesktopAdPlugin::Script& s) { s.dismissalLost = true; });
    }
    void press(const char* button) {
        ASSERT_TRUE(outside->covers.press(button)) << "no video page to press " << button << " on";
        // A few steps let the answer travel from the page through the facade to the popup before
        // the test looks at the result.
        steps(3);
    }
};

TEST_F(RewardVideoTest, AWatchedVideoPaysItsBonusOnceAShowingAndEachShowingOffersOne) {
    const auto before = money();
    showReady(200);
    ASSERT_TRUE(layer.popup->VideoBtn->activeSelf());
    EXPECT_FLOAT_EQ(layer.popup->ConfirmBtn->localPosition().x,
                    RewardAnimationController::confirmBesideVideoX);
    tap(layer.popup->VideoBtn);
    // Called directly because the button is hidden after the first tap. The count of one shows
    // that the popup itself refuses a second video.
    layer.popup->Video(); // a second tap of the same showing
    EXPECT_EQ(videosShown, 1);
    EXPECT_FALSE(layer.popup->VideoBtn->activeSelf());
    press("Finish");
    EXPECT_EQ(money(), before + RewardAnimationController::videoBonus);
    EXPECT_FALSE(layer.node->activeSelf());
    // With the popup already closed, neither another Close nor a late rewarded end may add a
    // second bonus.
    layer.popup->Close();
    facade->RvAdClosed.raise(true); // a stray end reaches no closed popup
    steps(1);
    EXPECT_EQ(money(), before + RewardAnimationController::videoBonus);

    seconds(2); // the library loads the next video
    showReady(200);
    ASSERT_TRUE(layer.popup->VideoBtn->activeSelf()) << "the next showing offers a video again";
    layer.popup->Video();
    EXPECT_EQ(videosShown, 2);
}

TEST_F(RewardVideoTest, AVideoWhoseEndIsLostLeavesCollectLiveAndPaysNothingLater) {
    // Set before the video is shown, so its dismissal is the one that gets lost.
    loseDismissals();
    const auto before = money();
    showReady(200);
    tap(layer.popup->VideoBtn);
    press("Close early");
    EXPECT_TRUE(layer.node->activeSelf()) << "no end came";
    layer.popup->Video();
    EXPECT_EQ(videosShown, 1) << "one video a showing";
    // The video button is gone for this showing, so the confirm button moves back to the centre.
    EXPECT_FLOAT_EQ(layer.popup->ConfirmBtn->localPosition().x, 0);
    tap(layer.popup->ConfirmBtn);
    EXPECT_FALSE(layer.node->activeSelf()) << "collect still closes the popup";
    // The end arrives after all, rewarded: the showing it belonged to is over.
    facade->RvAdClosed.raise(true);
    steps(1);
    EXPECT_EQ(money(), before);

    // Once no video can still be playing, the next showing offers one again and it pays once.
    outside->adPlugin->script([](platform::DesktopAdPlugin::Script& s) { s.dismissalLost = false; });
    // Waiting out the facade's watchdog ends its wait for the lost video, after which another one
    // can be offered.
    seconds(commerce::AdmobController::rewardedWatchdogSeconds);
    EXPECT_EQ(money(), before) << "the lost video never pays";
    showReady(200);
    ASSERT_TRUE(layer.popup->VideoBtn->activeSelf());
    tap(layer.popup->VideoBtn);
    press("Finish");
    // The balance is still compared with the very start, so exactly one bonus has been paid over
    // two videos.
    EXPECT_EQ(money(), before + RewardAnimationController::videoBonus);
    EXPECT_EQ(videosShown, 2);
}

class CoinFlightTest : public testing::ProgressionTest {
protected:
    engine::Ref<CollectRewardCoinsParent> build(int coins) {
        auto group = buildCoinGroup(canvas, coins, 60);
        steps(1);
        return group;
    }
};

TEST_F(CoinFlightTest, CoinsLandOnTheCounterWithARippleAndRestHiddenAtTheirStart) {
    auto group = build(4);
    ASSERT_EQ(group->rewardCoins.size(), 4u);
    EXPECT_EQ(group->targetTransform.get(), counter.get());
    int first = 0, last = 0;
    // The first callback belongs to the first coin to land and the second to the last one, so four
    // coins still give one call of each.
    group->Collect1([&] { ++first; }, [&] { ++last; });
    seconds(0.6);
    EXPECT_TRUE(group->rewardCoins[0]->owner().activeSelf());

    int landed = 0;
    bool rippled = false;
    for (int step = 0; step < 300 && landed < 4; ++step) {
        steps(1);
        // Recounted from zero at each step: a hidden coin is a landed one. The 300-step limit ends
        // the loop even if a coin stays visible.
        landed = 0;
        for (auto& coin : group->rewardCoins)
            landed += coin->owner().activeSelf() ? 0 : 1;
        // Latched, because ripples remove themselves and may be gone by the time the last coin
        // lands.
        rippled = rippled || waves->childCount() > 0;
    }
    EXPECT_EQ(landed, 4);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 1);
    EXPECT_TRUE(rippled);
    for (auto& coin : group->rewardCoins) {
        EXPECT_FLOAT_EQ(coin->owner().worldPosition().x, coin->start.x);
        EXPECT_FLOAT_EQ(coin->end.x, counter->worldPosition().x);
        EXPECT_FLOAT_EQ(coin->path.front().x, coin->start.x) << "a path starts where the coin rests";
    }
    seconds(CoinWave::seconds + 0.1);
    EXPECT_EQ(waves->childCount(), 0u) << "ripples remove themselves";
}

TEST_F(CoinFlightTest, ALoneCoinIsTheFirstOnlyAndASecondFlightFollowsTheSamePath) {
    auto group = build(1);
    int first = 0, last = 0;
    group->Collect1([&] { ++first; }, [&] { ++last; });
    // Covers the half second before the flight and 0.9 of duration, with 0.2 s to spare.
    seconds(0.5 + 0.9 * group->duration + 0.2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 0);
    auto path = group->rewardCoins[0]->path;
    group->Collect1([&] { ++first; }, {});
    seconds(0.5 + 0.9 * group->duration + 0.2);
    EXPECT_EQ(first, 2);
    ASSERT_EQ(group->rewardCoins[0]->path.size(), 15u);
    // The whole path is compared point by point, so a path drawn anew for the second flight would
    // show up here.
    EXPECT_EQ(group->rewardCoins[0]->path, path);
}

TEST_F(CoinFlightTest, AFlightStartedAgainMidwayLandsOnceAndComesToRest) {
    auto group = build(3);
    group->DefaultCollect();
    seconds(1);
    // The counters are attached to the second flight alone. One call of each shows that the
    // interrupted flight does not add landings to it.
    int first = 0, last = 0;
    group->Collect1([&] { ++first; }, [&] { ++last; });
    seconds(0.75);
    for (auto& coin : group->rewardCoins)
        EXPECT_TRUE(coin->owner().activeSelf()) << "the first flight's end does not cut the second short";
    seconds(0.5 + 0.9 * group->duration);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 1);
    for (auto& coin : group->rewardCoins) {
        EXPECT_FALSE(coin->owner().activeSelf());
        EXPECT_FLOAT_EQ(coin->owner().worldPosition().y, coin->start.y);
    }
}

// With the time scale at zero the flight must still finish, so its timing cannot depend on scaled
// game time.
TEST_F(CoinFlightTest, FliesWhileTheGameIsPaused) {
    auto group = build(2);
    world.setTimeScale(0);
    int first = 0;
    group->Collect([&] { ++first; });
    seconds(0.5 + 0.9 * group->duration + 0.5);
    EXPECT_EQ(first, 1);
    world.setTimeScale(1);
}

} // namespace
} // namespace progression
