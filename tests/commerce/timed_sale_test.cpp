/*
 * Checks the timed sale from its plain rules up to the views built on them. The rule tests pass
 * stamps and times in directly; the fixture uses a settable clock, stored preferences and the
 * desktop purchase dialog. A stamp saved when the window opens decides whether the sale may show
 * and what the countdown reads, while two stored numbers choose the offer. The remaining tests
 * follow the view and the sale button through purchase, closing, pause and expiry.
 */
#include "commerce/sale/limited_sale_controller.h"
#include "commerce/sale/on_sale_btn_script.h"
#include "commerce/sale/promotion_controller.h"
#include "commerce/sale/sale_rules.h"
#include "commerce/sale/sale_view.h"
#include "commerce/store/store_page.h"
#include "commerce/store_test.h"
#include "engine/ui/button.h"
#include "frame/application_controller.h"

#include <gtest/gtest.h>

namespace commerce {
namespace {

using Choice = platform::DesktopPurchases::Choice;
constexpr std::int64_t second = ticksPerSecond;

TEST(SaleRules, AWindowOpensEveryThreeHoursForTenMinutes) {
    struct Case {
        std::int64_t stamp;
        std::int64_t now;
        SaleWindowCheck check;
    };
    // Far enough from zero that the cases with the clock set back still give positive times.
    const std::int64_t t = 1'000'000 * second;
    // Whole elapsed seconds decide. Up to 600 the window is open, from 601 to 10,799 it is closed,
    // and at 10,800 it opens again with a new stamp. Half a second backwards still counts as 0,
    // but two seconds backwards closes the window and restamps it.
    const std::vector<Case> cases{
        {0, t, {true, true}},                  // never shown: opens at once
        {t, t + 600 * second, {true, false}},  // last second of the window
        {t, t + 601 * second, {false, false}}, // closed
        {t, t + 10'799 * second, {false, false}},
        {t, t + 10'800 * second, {true, true}}, // the next window
        {t, t - second / 2, {true, false}},     // clock back half a second
        {t, t - 2 * second, {false, true}},     // clock back two seconds: wait again
    };
    for (auto& c : cases) {
        auto check = checkSaleWindow(c.stamp, c.now);
        EXPECT_EQ(check.display, c.check.display) << (c.now - c.stamp) / second;
        EXPECT_EQ(check.restamp, c.check.restamp) << (c.now - c.stamp) / second;
    }
    EXPECT_EQ(saleCountdownText(t, t), "00:10:00");
    // Elapsed time is cut to whole seconds before subtracting: 61 s and one tick count as 61,
    // leaving 539 s, or 00:08:59.
    EXPECT_EQ(saleCountdownText(t, t + 61 * second + 1), "00:08:59");
    EXPECT_EQ(saleCountdownText(t, t + 600 * second), "00:00:00");
    // Past the window there is no text at all, which differs from the valid 00:00:00 one second
    // earlier.
    EXPECT_FALSE(saleCountdownText(t, t + 601 * second));
}

TEST(SaleRules, TheDaysOfferAndItsRatio) {
    struct Case {
        int onsale, step;
        std::int64_t coins;
        const char* pays;
        const char* was;
        const char* ratio;
    };
    // The credited pack lies step places above the paid one: onsale 1 pays $1.99, and 1 + 3 = 4
    // credits the $19.99 pack. The sum alone doesn't make a pair valid, since 5 + 1 and 0 + 4 land
    // on places used by other rows yet fall back.
    const std::vector<Case> cases{
        {0, 2, 225'000, "$0.99", "$4.99", "700 %"},
        {0, 3, 500'000, "$0.99", "$9.99", "1600 %"},
        {1, 3, 1'100'000, "$1.99", "$19.99", "1400 %"},
        {3, 3, 7'500'000, "$9.99", "$99.99", "1500 %"},
        {4, 2, 7'500'000, "$19.99", "$99.99", "600 %"},
        // Stored values the lobby never writes fall back to the plain offer.
        {4, 3, 225'000, "$0.99", "$4.99", "700 %"},
        {-1, 2, 225'000, "$0.99", "$4.99", "700 %"},
        {5, 1, 225'000, "$0.99", "$4.99", "700 %"},
        {0, 4, 225'000, "$0.99", "$4.99", "700 %"},
    };
    for (auto& c : cases) {
        auto offer = saleOfferFor(c.onsale, c.step);
        EXPECT_EQ(offer.credited().coins, c.coins) << c.onsale << "+" << c.step;
        EXPECT_EQ(offer.paid().price, c.pays) << c.onsale << "+" << c.step;
        EXPECT_EQ(offer.credited().price, c.was) << c.onsale << "+" << c.step;
        EXPECT_EQ(offer.ratioText(), c.ratio) << c.onsale << "+" << c.step;
    }
}

class TimedSaleTest : public testsupport::StoreTest {
protected:
    engine::Ref<PromotionController> promotion;
    engine::Ref<engine::Node> canvas;

    void SetUp() override {
        StoreTest::SetUp();
        registerStoreTemplates(world);
        canvas = world.createRoot("Canvas");
        promotion = root->add<PromotionController>();
        promotion->promotionView = saleViewTemplate;
    }
    std::int64_t now() const { return clock->now().ticks(); }
    // Moves the clock that the sale reads without running any frames. seconds() does the reverse,
    // so countdown tests need both: one to change the time, the other to let the label refresh.
    void advance(int secondsOfClock) { clock->set(clock->now().plusSeconds(secondsOfClock)); }
    engine::Ref<LimitedSaleController> open(std::optional<std::string> showType = std::nullopt) {
        auto sale = promotion->ShowPromotionView(showType);
        steps(1);
        return sale;
    }
    std::vector<std::string> storeReports() {
        std::vector<std::string> out;
        for (auto& line : journal())
            if (line.find("Purchase:") != std::string::npos) out.push_back(line);
        return out;
    }
};

TEST_F(TimedSaleTest, TheWindowIsStampedWhenItOpensAndSurvivesRestarts) {
    EXPECT_TRUE(PromotionController::ShouldDisplayPromotionView());
    EXPECT_EQ(prefs().getString(PromotionController::PromotionTimeKey), std::to_string(now()));
    advance(600);
    EXPECT_TRUE(PromotionController::ShouldDisplayPromotionView());
    advance(1);
    EXPECT_FALSE(PromotionController::ShouldDisplayPromotionView());
    // Text that can't be read must not block the sale for good; the window opens and a proper
    // stamp replaces it.
    prefs().setString(PromotionController::PromotionTimeKey, "garbage");
    EXPECT_TRUE(PromotionController::ShouldDisplayPromotionView()) << "unreadable reads as long ago";
    EXPECT_EQ(prefs().getString(PromotionController::PromotionTimeKey), std::to_string(now()));
}

TEST_F(TimedSaleTest, TheViewShowsTheDaysPackAndBuyingItCreditsTheBiggerPack) {
    // Onsale 4 with step 2 pays for the $19.99 pack and credits the $99.99 one.
    prefs().setInt(LimitedSaleController::onsaleKey, 4);
    prefs().setInt(LimitedSaleController::youHuiLiDuKey, 2);
    ASSERT_TRUE(PromotionController::ShouldDisplayPromotionView());
    auto sale = open("game");
    ASSERT_TRUE(sale);
    EXPECT_EQ(sale->coinDisplay->text(), "7,500,000");
    EXPECT_EQ(sale->OriginPricesText->text(), "$99.99");
    EXPECT_EQ(sale->DiscountPriceText->text(), "$19.99");
    EXPECT_EQ(sale->discountText->text(), "600 %");
    EXPECT_EQ(sale->TimeText->text(), "00:10:00");
    int ended = 0;
    sale->limitedSaleCompleteAction.add([&] { ++ended; });
    sale->MaiMaiMai();
    // The store is asked for the cheaper pack, while the credit below is the bigger one's
    // 7,500,000 coins.
    EXPECT_EQ(purchases().openDialog(), std::string(testsupport::chips5));
    answer(Choice::Buy);
    EXPECT_EQ(coins(), startCoins + 7'500'000);
    EXPECT_EQ(ended, 1) << "whoever waits for the view goes on after a purchase too";
    // The continuation has already run while the view is going away; the second count shows that
    // its removal doesn't run it again.
    seconds(0.5);
    EXPECT_FALSE(sale) << "a purchase takes the view away";
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(storeReports().front(), R"(analytics design "Purchase:game:specialOffer:Show")");
}

TEST_F(TimedSaleTest, ClosingRunsTheContinuationOnceAndReportsWithoutTheOccasion) {
    auto sale = open();
    ASSERT_TRUE(sale);
    int ended = 0;
    sale->limitedSaleCompleteAction.add([&] { ++ended; });
    EXPECT_FALSE(sale->closeButton->activeSelf());
    seconds(1.6);
    EXPECT_TRUE(sale->closeButton->activeSelf()) << "the close button shows after a moment";
    sale->Close();
    // Closing twice must neither run the continuation twice nor add a second Close line.
    sale->Close();
    seconds(1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(sale);
    // Opened without a show type, the view reports home.
    EXPECT_EQ(storeReports(),
              (std::vector<std::string>{R"(analytics design "Purchase:home:specialOffer:Show")",
                                        R"(analytics design "Purchase:specialOffer:Close")"}));
}

TEST_F(TimedSaleTest, APageThatPausesTheGameAgainStillLetsTheViewBeClosed) {
    auto sale = open();
    // Set after opening, because opening puts the time scale back to 1. The button's delay must
    // therefore not depend on game time.
    world.setTimeScale(0);
    seconds(1.6);
    EXPECT_TRUE(sale->closeButton->activeSelf()) << "with no close button the sale covers the game for good";
}

TEST_F(TimedSaleTest, TheViewLetsAPausedGameRunAndCountsDown) {
    world.setTimeScale(0);
    auto sale = open();
    EXPECT_EQ(world.timeScale(), 1);
    advance(61);
    // Just over a second, enough for the label to refresh once.
    seconds(1.1);
    EXPECT_EQ(sale->TimeText->text(), "00:08:59");
}

TEST_F(TimedSaleTest, TheInGameSaleShowsOncePerRunAndNeverDuringTeardown) {
    EXPECT_TRUE(promotion->TryShowPromotionInGame());
    promotion->ShowPromotionInGame();
    steps(1);
    EXPECT_TRUE(world.find("Canvas/LimitedSaleView(Clone)"));
    EXPECT_FALSE(promotion->TryShowPromotionInGame());
    // This flag is shared by the whole process, so it has to be reset below or later tests would
    // get no sale view. The check between is an EXPECT, which lets the reset run even when it
    // fails.
    frame::ApplicationController::AboutToQuit = true;
    EXPECT_FALSE(promotion->ShowPromotionView("store"));
    frame::ApplicationController::AboutToQuit = false;
}

TEST_F(TimedSaleTest, TheSaleButtonCountsDownAndGoesWhenTheWindowCloses) {
    ASSERT_TRUE(PromotionController::ShouldDisplayPromotionView());
    auto button = buildSaleButton(canvas);
    steps(1);
    auto label = button->get<OnSaleBtnScript>()->TimeText;
    EXPECT_EQ(label->text(), "00:10:00");
    advance(300);
    seconds(1.1);
    EXPECT_EQ(label->text(), "00:05:00");
    button->getInChildren<engine::Button>()->press();
    steps(30);
    EXPECT_TRUE(world.find("Canvas/LimitedSaleView(Clone)")) << "the button opens the sale";
    // With the earlier 300 s this makes 601 s since the stamp, the first second outside the
    // window. The button removes itself at a later refresh, hence the wait.
    advance(301);
    seconds(1.2);
    EXPECT_FALSE(button);
}

} // namespace
} // namespace commerce
