/*
 * Drives the store page, the coin-count popup and the small-pack page in a simulated world, where
 * purchases wait for an answer in the desktop dialog. The first fixture builds a store page on a
 * canvas and filters its analytics lines out of the journal. The second adds small-pack pages,
 * opened through the slot action controller's callback, and counts how often the chain's
 * continuation runs. Actions take effect over later steps, so the helpers step the world before a
 * test looks at the result.
 */
#include "commerce/offers/slot_action_controller.h"
#include "commerce/sale/promotion_controller.h"
#include "commerce/sale/sale_view.h"
#include "commerce/store/get_chips_alert_dialog.h"
#include "commerce/store/small_iap_layout.h"
#include "commerce/store/small_iap_page.h"
#include "commerce/store/store_manager.h"
#include "commerce/store/store_page.h"
#include "commerce/store_test.h"
#include "engine/assets/resources.h"

#include <gtest/gtest.h>

namespace commerce {
namespace {

using Choice = platform::DesktopPurchases::Choice;
using Lines = std::vector<std::string>;

class StoreViewTest : public testsupport::StoreTest {
protected:
    engine::Ref<engine::Node> canvas;
    StorePageParts page;

    void SetUp() override {
        StoreTest::SetUp();
        registerStoreTemplates(world);
        canvas = world.createRoot("Canvas");
        // The store page hands over to the sale in one of the tests below, which needs this
        // controller and its view template in place.
        root->add<PromotionController>()->promotionView = saleViewTemplate;
        page = buildStorePage(canvas);
        steps(1);
    }
    Lines storeReports() {
        Lines out;
        // The leading quote restricts matches to names that begin with Purchase:. Journal order is
        // kept, so tests can compare whole sequences.
        for (auto& line : journal())
            if (line.find("\"Purchase:") != std::string::npos) out.push_back(line);
        return out;
    }
    void show() {
        page.node->setActive(true);
        steps(1);
    }
    void hide() {
        page.close->press();
        steps(1);
    }
};

TEST_F(StoreViewTest, OpenedFromTheLobbyItReportsHomeAndSellsOnlyItsSevenPacks) {
    show();
    int buttons = 0;
    // Buttons are counted by their owner's name, so the close button and other controls don't add
    // to the seven.
    for (auto& b : page.node->getAllInChildren<engine::Button>())
        buttons += b->owner().name() == "Buy";
    EXPECT_EQ(buttons, 7);
    page.manager->sendBuyChips(testsupport::newchips2);
    EXPECT_FALSE(purchases().openDialog()) << "not a store pack: no purchase starts";
    page.manager->sendBuyChips(testsupport::chips3);
    answer(Choice::Buy);
    EXPECT_EQ(coins(), startCoins + 225'000);
    EXPECT_TRUE(page.manager->ResultPanel->activeSelf());
    EXPECT_EQ(page.manager->coinsText->text(), "+225,000");
    hide();
    // Two sendBuyChips calls give two Click lines, although the first opened no dialog. The click
    // is therefore reported whether or not a purchase follows.
    EXPECT_EQ(storeReports(), (Lines{R"(analytics design "Purchase:home:store:Show")",
                                     R"(analytics design "Purchase:store:Click")",
                                     R"(analytics design "Purchase:store:Click")",
                                     R"(analytics design "Purchase:home:store:Close")"}));
    // A page that left the time scale at 0 would keep the game frozen after closing.
    EXPECT_EQ(world.timeScale(), 1);
}

TEST_F(StoreViewTest, TheResultHidesAfterItsTimelineEvenWhileTheGameIsPaused) {
    show();
    // With game time stopped, the result panel can disappear only if its timeline runs on unscaled
    // time. The checks bracket the moment: still up after 3.2 s, gone after 3.4 s.
    world.setTimeScale(0);
    page.manager->sendBuyChips(testsupport::chips1);
    answer(Choice::Buy);
    ASSERT_TRUE(page.manager->ResultPanel->activeSelf());
    seconds(3.2);
    EXPECT_TRUE(page.manager->ResultPanel->activeSelf());
    seconds(0.2);
    EXPECT_FALSE(page.manager->ResultPanel->activeSelf());
}

TEST_F(StoreViewTest, LeftWithoutBuyingFromTheOutOfCoinsViewItHandsOverToTheSale) {
    // The buying round comes first because nothing here closes the sale view that the other round
    // opens. In the opposite order that view could still be found after the purchase.
    for (bool buys : {true, false}) {
        // Without a stored stamp the sale counts as never shown, so its window is open in both
        // rounds and a purchase is the sole difference between them.
        prefs().deleteKey(PromotionController::PromotionTimeKey);
        page.manager->showTime = "home:Not enough money:Store";
        // Closing consumes this request, so each round has to set it again before the page is
        // shown.
        page.manager->RequestCheckIfBuyCoin = true;
        show();
        if (buys) {
            page.manager->sendBuyChips(testsupport::chips1);
            answer(Choice::Buy);
        }
        hide();
        steps(1);
        EXPECT_EQ(bool(world.find("Canvas/LimitedSaleView(Clone)")), !buys) << buys;
        EXPECT_FALSE(page.manager->RequestCheckIfBuyCoin);
    }
    auto reports = storeReports();
    // The sale's Show line precedes the store's Close line: the handover happens while the store
    // is still closing. showTime, colons included, is placed unchanged between Purchase: and
    // :store:Close.
    EXPECT_EQ(Lines(reports.end() - 2, reports.end()),
              (Lines{R"(analytics design "Purchase:store:specialOffer:Show")",
                     R"(analytics design "Purchase:home:Not enough money:Store:store:Close")"}));
}

TEST_F(StoreViewTest, TheHostActivitysOlderPathOnlyPreparesAPurchase) {
    page.manager->sendBuyToAndroid("chips3");
    EXPECT_EQ(journalWith("onBuyItem"), Lines{R"(activity onBuyItem "chips3")"});
    // Zeroed so that the 225,000 read below must have been set by onInAppResult.
    frame::PlayerData::Instance()->BuyMoney = 0;
    page.manager->onInAppResult(R"({"success":"1","item":"com.merovanta.slot.machines.chips3"})");
    EXPECT_EQ(frame::PlayerData::Instance()->BuyMoney, 225'000);
    EXPECT_EQ(page.manager->resultMoneyString, "225,000");
    // A result without success and a text that isn't JSON must both leave the prepared amount
    // alone.
    for (auto other : {R"({"success":"0","item":"com.merovanta.slot.machines.chips7"})", "not json"})
        page.manager->onInAppResult(other);
    EXPECT_EQ(frame::PlayerData::Instance()->BuyMoney, 225'000);
    // This path fills in BuyMoney and the result text but credits nothing, so the balance stays at
    // 10,000.
    EXPECT_EQ(coins(), startCoins);
}

TEST_F(StoreViewTest, TheCoinCountPopupShowsItsCountAndGoesByItselfOrOnATap) {
    auto dialog = GetChipsAlertDialog::createAndShow(getChipsAlertTemplate, canvas, 225'000);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->chipsText->text(), "X225,000");
    seconds(0.3);
    EXPECT_FLOAT_EQ(dialog->image->localScale().x, 1.0f);
    // Together with the 0.3 s above this makes 5.3 s, just past the popup's lifetime. The
    // reference tests false once the popup is destroyed.
    seconds(5);
    EXPECT_FALSE(dialog) << "gone after its five seconds";

    dialog = GetChipsAlertDialog::createAndShow(getChipsAlertTemplate, canvas, 30'000);
    steps(1);
    dialog->owner().get<engine::Button>()->press();
    steps(1);
    EXPECT_FALSE(dialog);
}

class SmallPackTest : public StoreViewTest {
protected:
    // The listener in openPack overwrites this each time a pack opens, so a test that needs the
    // earlier page must copy the reference first.
    engine::Ref<SmallIAPPage> pack;
    // Counts runs of the chain's final continuation; 1 means the chain ended and did so once.
    int resumed = 0;

    void openPack(int index, int actions) {
        RealisationSubSituation sub;
        sub.actions = std::vector<RealisationAction>(std::size_t(actions),
                                                     RealisationAction{"show", "small_pack_coins"});
        auto controller = SlotActionController::Instance();
        controller->Matched_Sub_situation = sub;
        controller->matchConditionString = "pay_ratio GE 10";
        // Listeners add up, so leftovers are dropped first; otherwise one raise could open several
        // pages.
        controller->ShowSmallPackCoinAction.clear();
        controller->ShowSmallPackCoinAction.add([this](int i, Continuation::Function next) {
            auto page = engine::resources(world).instantiate(smallIapTemplate, canvas);
            pack = page->get<SmallIAPPage>();
            pack->indexAtActions = i;
            // The page now owns the continuation and decides when the chain goes on, which is what
            // the close and purchase tests observe.
            pack->deliverAction.add(std::move(next));
        });
        if (index == 0)
            controller->handleAction(
                index, [this] { ++resumed; }, 0);
        else // The video step shows the pack in its place, as the chain's last word.
            controller->ShowSmallPackCoinAction.raise(index, [this] { ++resumed; });
        steps(1);
    }
};

TEST_F(SmallPackTest, ABuyReportsTheOffersOccasionAndEndsTheChain) {
    openPack(0, 2);
    pack->buy(1);
    answer(Choice::Buy);
    EXPECT_EQ(coins(), startCoins + 117'000);
    pack->close();
    // A repeated close must not run the continuation again, or resumed would reach 2.
    pack->close();
    seconds(1);
    EXPECT_EQ(resumed, 1) << "a purchase ends the chain: the second pack never opens";
    EXPECT_FALSE(pack);
    EXPECT_EQ(InAppsIntegration::StoreEnterType, "small pack iap");
    EXPECT_EQ(InAppsIntegration::StoreEnterOpportunity, "pay_ratio GE 10");
}

TEST_F(SmallPackTest, ClosedWithoutBuyingTheNextOfferRuns) {
    openPack(0, 2);
    // Keeps the first page for comparison, since opening the second offer replaces pack.
    auto first = pack;
    first->close();
    seconds(1);
    EXPECT_NE(pack, first) << "the second offer opened";
    EXPECT_EQ(pack->indexAtActions, 1);
    pack->close();
    seconds(1);
    // With two actions, index 1 is the last, so closing it ends the chain instead of opening a
    // third pack.
    EXPECT_EQ(resumed, 1);
}

TEST_F(SmallPackTest, MoreOptionsSwapsInTheStoreWithThePacksOccasion) {
    openPack(100, 1);
    EXPECT_FALSE(pack->moreStore->activeSelf());
    pack->showMoreOption();
    seconds(0.5);
    EXPECT_TRUE(pack->moreStore->activeSelf());
    EXPECT_EQ(pack->storeScript->showTime, "small pack iap");
    pack->hideMoreOption();
    seconds(0.5);
    EXPECT_FALSE(pack->moreStore->activeSelf());
    pack->close();
    seconds(1);
    EXPECT_EQ(resumed, 1) << "index 100 ends the chain";
}

TEST_F(SmallPackTest, SwapsTappedFasterThanTheyPlayEndOnTheLastOne) {
    openPack(100, 1);
    pack->showMoreOption();
    // A swap is still playing after 0.1 s, so each tap interrupts the one before. The final second
    // gives a stale ending time to show itself.
    seconds(0.1);
    pack->hideMoreOption();
    seconds(0.1);
    pack->showMoreOption();
    seconds(1);
    EXPECT_TRUE(pack->moreStore->activeSelf()) << "the earlier way back must not hide the store";
    EXPECT_FLOAT_EQ(pack->moreRT->localScale().y, 1);
    EXPECT_FLOAT_EQ(pack->mainRT->localScale().y, 0);
    // The same race in the other direction, ending on the packs.
    pack->hideMoreOption();
    seconds(0.1);
    pack->showMoreOption();
    seconds(0.1);
    pack->hideMoreOption();
    seconds(1);
    EXPECT_FALSE(pack->moreStore->activeSelf());
    EXPECT_FLOAT_EQ(pack->mainRT->localScale().y, 1) << "the packs come back rather than nothing";
}

TEST_F(SmallPackTest, WhileTheGameIsPausedThePanelsStillSwapAndThePageStillCloses) {
    openPack(100, 1);
    // Set after the pack has opened, so the swap and the close animation are what must work
    // without game time.
    world.setTimeScale(0);
    pack->showMoreOption();
    seconds(0.5);
    EXPECT_FLOAT_EQ(pack->mainRT->localScale().y, 0) << "the packs make way";
    EXPECT_FLOAT_EQ(pack->moreRT->localScale().y, 1) << "the store shows instead of nothing";
    pack->hideMoreOption();
    seconds(0.5);
    EXPECT_FLOAT_EQ(pack->mainRT->localScale().y, 1);
    pack->close();
    seconds(1);
    EXPECT_FALSE(pack);
    EXPECT_EQ(resumed, 1);
}

} // namespace
} // namespace commerce
