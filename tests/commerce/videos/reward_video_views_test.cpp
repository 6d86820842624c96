/*
 * Plays the rewarded-video offers on a canvas and checks what each one pays and whether the offer
 * chain goes on. The fixture hooks two actions of the slot action controller: the double window
 * opens its view, the small pack only counts and hands on at once. A test opens the chain or
 * instantiates a template, presses a button on the video's cover, lets time run and compares the
 * coins with the balance taken before. The waits are part of the scenario: a video has to load
 * before it can show, and again after each one shown.
 */
#include "commerce/ads/ad_test.h"
#include "commerce/offers/slot_action_controller.h"
#include "commerce/videos/double_player_bonus_reward_video_view.h"
#include "commerce/videos/lanch_bonus_reward_video_view.h"
#include "commerce/videos/reward_video_control.h"
#include "commerce/videos/reward_video_layouts.h"
#include "engine/ui/canvas.h"
#include "frame/player_data.h"

#include <gtest/gtest.h>

#include <functional>

namespace commerce::testing {
namespace {

using Script = platform::DesktopAdPlugin::Script;

// The rewarded-video offers over the real facade and the desktop ad library.
class RewardVideoViewsTest : public AdTest {
protected:
    engine::Ref<engine::Node> canvas;
    engine::Ref<SlotActionController> controller;
    // Calls of the callback given to handleAction, so 1 means the chain ended exactly once.
    // Together with packs it tells a chain that ran through its second action from one that
    // stopped at the first.
    int resumed = 0;
    int packs = 0;

    // The lambdas capture the fixture and read canvas when a hook fires, so canvas has to be set
    // before a chain is opened.
    void SetUp() override {
        AdTest::SetUp();
        registerRewardVideoTemplates(world);
        canvas = world.createRoot("Canvas");
        canvas->add<engine::Canvas>()->referenceSize = {1280, 720};
        seconds(1.5); // both kinds of ad load
        controller = SlotActionController::Instance();
        controller->ShowDoubleWindowAction.add(
            [this](int index, Continuation::Function next, std::int64_t win) {
                showDoubleWindow(canvas, index, std::move(next), win);
            });
        // Calling next() inside the hook lets the chain pass the small pack without any window to
        // close.
        controller->ShowSmallPackCoinAction.add([this](int, Continuation::Function next) {
            ++packs;
            next();
        });
    }
    std::int64_t coins() { return frame::PlayerData::Instance()->Money(); }
    // Looks the view up afresh on each call and gives an empty reference once its node is gone,
    // which is how the tests see that the window has closed.
    engine::Ref<DoublePlayerBonusRewardVideoView> doubleView() {
        auto node = world.find("Canvas/DoubleYourBonusRewardVideoView(Clone)");
        return node ? node->get<DoublePlayerBonusRewardVideoView>()
                    : engine::Ref<DoublePlayerBonusRewardVideoView>();
    }
    // A chain of the double window and the small pack after a win of 500.
    void openChain() {
        RealisationSubSituation sub;
        // The action list is an optional, so it needs a value before anything can be pushed into
        // it.
        sub.actions.emplace();
        sub.actions->push_back({"show", "double_window"});
        sub.actions->push_back({"show", "small_pack_coins"});
        // handleAction receives only an index, the closing callback and the win; the actions to
        // walk through come from this member, so it is set first.
        controller->Matched_Sub_situation = sub;
        controller->handleAction(
            0, [this] { ++resumed; }, 500);
        steps(1);
    }
};

// Watched, closed early or refused, the video leads to one small pack and one resume; only the
// coins differ, 500 for the watched one and 0 for the others.
TEST_F(RewardVideoViewsTest, TheDoubleWindowHandsTheChainOnOnceWhateverTheVideoDoes) {
    struct Case {
        const char* name;
        std::function<void(Script&)> script;
        const char* press; // the cover's button, when a video shows
        std::int64_t paid;
    };
    const Case cases[] = {
        {"watched", {}, "Finish", 500},
        {"closed early", {}, "Close early", 0},
        {"show refused", [](Script& s) { s.showRefused = true; }, nullptr, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so without this reset the second case would read 2 where it
        // expects 1.
        resumed = packs = 0;
        // The script is cleared before the case's own change, and an empty std::function is left
        // out because calling it would throw.
        plugin().script([&](Script& s) {
            s = {};
            if (c.script) c.script(s);
        });
        const auto before = coins();
        openChain();
        auto view = doubleView();
        ASSERT_TRUE(view);
        // Pressed before the view's own 0.1 s: it still hears its video's end.
        view->Open();
        // After the first Open neither a second one nor a Skip may have any effect: no further
        // request, no early resume of the chain.
        view->Open();
        view->Skip();
        if (c.press) press(c.press);
        seconds(0.5);
        EXPECT_FALSE(doubleView()) << "the view closes after its outcome";
        EXPECT_EQ(coins(), before + c.paid);
        EXPECT_EQ(packs, 1) << "the chain goes on to its next offer";
        EXPECT_EQ(resumed, 1);
        // Time enough for a late second outcome to show up in the counters.
        seconds(3);
        EXPECT_EQ(resumed, 1) << "and never a second time";
        EXPECT_EQ(coins(), before + c.paid);
        // The refusal has to be lifted before the wait, so that the next case starts from a
        // library with default behaviour.
        plugin().script([](Script& s) { s = {}; });
        seconds(6); // the library refills for the next case
    }
    // The refused show counts as a request too: three cases with two presses of Open each must
    // make 3, not 6.
    EXPECT_EQ(videoShows, int(std::size(cases))) << "one request per view, however often watch is pressed";
}

// The opposite order to the test above: Skip decides first, so the Open after it must put up no
// video cover and the win of 500 is not doubled.
TEST_F(RewardVideoViewsTest, SkippingTheDoubleWindowPaysNothingAndGoesOn) {
    const auto before = coins();
    openChain();
    doubleView()->Skip();
    // No step runs between the two calls, as this lookup needs the view to be still in the world.
    doubleView()->Open();
    seconds(0.3);
    EXPECT_FALSE(coverUp());
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(packs, 1);
    EXPECT_EQ(resumed, 1);
}

// The chest is instantiated from its template rather than opened by the chain, so coins and the
// vanished node are all there is to check.
TEST_F(RewardVideoViewsTest, TheLaunchChestPaysAThousandOnlyForAWatchedVideo) {
    for (auto [button, paid] : {std::pair{"Finish", 1000}, std::pair{"Close early", 0}}) {
        SCOPED_TRACE(button);
        const auto before = coins();
        engine::resources(world).instantiate(launchChestTemplate, canvas);
        steps(1);
        auto chest = world.find("Canvas/LanchBonusRewardVideoView(Clone)")->get<LanchBonusRewardVideoView>();
        chest->Open();
        press(button);
        seconds(0.3);
        EXPECT_FALSE(world.find("Canvas/LanchBonusRewardVideoView(Clone)"));
        EXPECT_EQ(coins(), before + paid);
        // Gives the library time to load the video that the second pass opens.
        seconds(6);
    }
}

// Follows the button through one cycle: visible, hidden during the video, still hidden after the
// reward, visible again once another video is ready.
TEST_F(RewardVideoViewsTest, TheVideoButtonShowsOnlyWhileAVideoIsLoadedAndPaysForAWatchedOne) {
    auto node = buildRewardVideoButton(canvas, "lobby");
    steps(1);
    auto control = node->get<RewardVideoControl>();
    EXPECT_EQ(control->cg->alpha, 1);
    EXPECT_TRUE(control->cg->interactable);
    const auto before = coins();
    control->ShowRewardVideo();
    steps(2);
    EXPECT_EQ(control->cg->alpha, 0) << "hidden while a video plays";
    EXPECT_FALSE(control->cg->blocksRaycasts);
    press("Finish");
    seconds(0.3);
    EXPECT_EQ(coins(), before + RewardVideoControl::reward);
    // The double window's video later pays nothing here.
    EXPECT_EQ(control->cg->alpha, 0) << "until the next video is loaded";
    seconds(3);
    EXPECT_EQ(control->cg->alpha, 1);
    // This video is asked for through the facade and not by the button, so watching it to the end
    // must leave the balance where the first reward put it.
    facade->ShowRewardBasedVideo();
    press("Finish");
    seconds(0.3);
    EXPECT_EQ(coins(), before + RewardVideoControl::reward);
}

// Runs the same set-up with an ad library that has nothing to offer.
class RewardVideoViewsNoFillTest : public RewardVideoViewsTest {
protected:
    // The fill is switched off before the library starts, so the loading wait in SetUp ends
    // without a video.
    void scriptBeforeStart(Script& s) override { s.fill = false; }
};

// Without a video the chain stops at the double window: resumed is 1 while packs stays 0, unlike
// after a skip, where the small pack still follows. The missed offer is counted in notAdCount.
TEST_F(RewardVideoViewsNoFillTest, WithNoVideoTheDoubleWindowEndsTheChainAndTheButtonStaysHidden) {
    const auto before = coins();
    openChain();
    EXPECT_FALSE(doubleView());
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(packs, 0);
    EXPECT_EQ(frame::PlayerData::Instance()->notAdCount, 1);
    auto control = buildRewardVideoButton(canvas, "lobby")->get<RewardVideoControl>();
    steps(1);
    EXPECT_EQ(control->cg->alpha, 0);
    EXPECT_FALSE(control->cg->interactable);
    // The launch chest asked anyway closes without coins.
    engine::resources(world).instantiate(launchChestTemplate, canvas);
    steps(1);
    world.find("Canvas/LanchBonusRewardVideoView(Clone)")->get<LanchBonusRewardVideoView>()->Open();
    seconds(0.3);
    EXPECT_FALSE(world.find("Canvas/LanchBonusRewardVideoView(Clone)"));
    EXPECT_EQ(coins(), before);
}

} // namespace
} // namespace commerce::testing
