/*
 * Covers what a player without enough coins is shown: the popup of the three-reel game, the panel
 * built into a scene, and a sequence of pages. Both the popup and the panel lead to the store or
 * to a video that pays a fixed reward. The tests watch which nodes are shown and how the balance
 * moves. Templates have to be registered before a popup is asked for, and the ads need time to
 * load before a video can be watched.
 */
#include "commerce/ads/ad_test.h"
#include "commerce/outofmoney/gui_outof_money_view.h"
#include "commerce/outofmoney/out_of_money_layouts.h"
#include "commerce/outofmoney/out_of_money_view.h"
#include "commerce/store/store_manager.h"
#include "commerce/store/store_page.h"
#include "engine/ui/canvas.h"
#include "frame/player_data.h"
#include "frame/popups/gui_view.h"
#include "platform/sandbox/desktop_rewarded_videos.h"

#include <gtest/gtest.h>

namespace commerce::testing {
namespace {

class OutOfMoneyTest : public AdTest {
protected:
    engine::Ref<engine::Node> canvas;

    void SetUp() override {
        AdTest::SetUp();
        frame::registerPopupTemplates(world);
        registerStoreTemplates(world);
        registerOutOfMoneyTemplates(world);
        canvas = world.createRoot("Canvas");
        canvas->add<engine::Canvas>()->referenceSize = {1280, 720};
        // The registered views are held statically, so they are cleared before a test, and again
        // in TearDown while this world still exists.
        frame::GUIView::CleanSubviews();
        seconds(1.5);
    }
    void TearDown() override {
        frame::GUIView::CleanSubviews();
        AdTest::TearDown();
    }
    std::int64_t coins() { return frame::PlayerData::Instance()->Money(); }
    platform::DesktopRewardedVideos& secondService() {
        return dynamic_cast<platform::DesktopRewardedVideos&>(*outside->rewardedVideos);
    }
    // A missing node counts as not shown, and an active node under an inactive parent does too.
    static bool shown(const engine::Ref<engine::Node>& node) { return node && node->activeInHierarchy(); }
};

TEST_F(OutOfMoneyTest, TheThreeReelPopupIsBuiltOnceAndPaysItsOwnVideoOnly) {
    auto popup = showOutOfMoneyPopup();
    steps(2);
    auto view = popup->getInChildren<GUIOutofMoneyView>(true);
    ASSERT_TRUE(view);
    view->GoToStore();
    steps(2);
    auto store = frame::GUIView::registered(storePanelTemplate);
    ASSERT_TRUE(shown(store));
    EXPECT_FALSE(shown(view->node())) << "the popup gives way to the store";
    // The store is closed by hand so that the check after the second GoToStore cannot pass on what
    // the first one left open.
    store->setActive(false);

    EXPECT_EQ(showOutOfMoneyPopup(), popup) << "shown again, not built twice";
    steps(2);
    view->GoToStore();
    steps(2);
    // The same node comes back, so the store panel is reused like the popup.
    EXPECT_EQ(frame::GUIView::registered(storePanelTemplate), store);
    EXPECT_TRUE(shown(store));
    store->setActive(false);

    showOutOfMoneyPopup();
    steps(2);
    const auto before = coins();
    view->WatchVideo();
    press("Finish");
    seconds(0.3);
    EXPECT_EQ(coins(), before + GUIOutofMoneyView::reward);
    // Another video of the scene afterwards is not this popup's.
    seconds(3);
    // This video is started by the facade and not by the view. Had the view stayed subscribed
    // after its own video, the reward would be paid a second time.
    facade->ShowRewardBasedVideo();
    press("Finish");
    seconds(0.3);
    EXPECT_EQ(coins(), before + GUIOutofMoneyView::reward);
}

TEST_F(OutOfMoneyTest, TheScenePanelStaysWithAVideoReadyAndHandsOverToTheStoreWithout) {
    auto parts = buildOutOfMoneyPanel(canvas);
    // The scene's name has to be set before the store is opened, as it becomes the first part of
    // showTime, giving baccarat:Not enough money:Store.
    frame::PlayerData::Instance()->CurrentScene = "baccarat";
    parts.panel->setActive(true);
    steps(1);
    EXPECT_TRUE(shown(parts.panel));
    EXPECT_FALSE(shown(parts.storePage));
    parts.view->GoToStore();
    // No step lies between the call and this check, so the panel hides within GoToStore.
    EXPECT_FALSE(shown(parts.panel));
    EXPECT_EQ(parts.view->store->showTime, "baccarat:Not enough money:Store");
    EXPECT_TRUE(parts.view->store->RequestCheckIfBuyCoin);

    // Its own video pays as the three-reel popup's does.
    parts.panel->setActive(true);
    const auto before = coins();
    parts.view->WatchVideo();
    press("Finish");
    seconds(0.3);
    EXPECT_EQ(coins(), before + OutOfMoneyView::reward);

    secondService().script.available = false;
    // Clearing here makes the single cache entry below belong to this showing of the panel.
    outside->journal.clear();
    parts.panel->setActive(true);
    steps(1);
    EXPECT_FALSE(shown(parts.panel));
    EXPECT_TRUE(shown(parts.storePage));
    EXPECT_EQ(journalCount("cache"), 1u) << "a video is asked for";
}

TEST_F(OutOfMoneyTest, APageSequenceGoesOnOnlyWhileTheCoinsAreUnchanged) {
    auto a = canvas->addChild("A");
    auto b = canvas->addChild("B");
    b->setActive(false);
    auto first = a->add<OutOfMoneySubview>();
    first->NextView = b;
    // The page needs a frame to note the balance that CloseView later compares with.
    steps(1);
    first->CloseView();
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());

    b->setActive(false);
    a->setActive(true);
    // Money with an argument sets the whole balance, so the bought coins are added to the current
    // amount.
    frame::PlayerData::Instance()->Money(coins() + 5000);
    first->CloseView();
    // The balance is now 5000 above the noted one, so closing the page ends the sequence instead
    // of opening B.
    EXPECT_FALSE(b->activeSelf()) << "coins bought since the page first showed";
}

} // namespace
} // namespace commerce::testing
