/*
 * Drives the purchase bridge against the desktop purchase service, from the tap through the
 * dialog's answer and the delivery to the player's coins, and checks the receipt reader and the
 * base64 encoder on their own. Most tests take a ready store from StoreTest, tap with buy, answer
 * the dialog and let time pass. The start-up tests add the bridge themselves, because the
 * service's script has to be in place before it starts. What is credited comes from the record the
 * tap left, or from the product's own pack when there is no such record.
 */
#include "commerce/covers/cover_layer.h"
#include "commerce/store/purchase_receipt.h"
#include "commerce/store_test.h"
#include "engine/ui/button.h"
#include "platform/base64.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace commerce {
namespace {

using testsupport::chips1;
using testsupport::chips3;
using testsupport::chips5;
using testsupport::chips7;
using Choice = platform::DesktopPurchases::Choice;

class InAppsIntegrationTest : public testsupport::StoreTest {};

TEST_F(InAppsIntegrationTest, ABoughtPackCreditsWhatItsButtonAskedForOnce) {
    int raised = 0;
    std::int64_t shown = 0;
    // The listener writes to locals of this test by reference, so they have to live as long as
    // purchases can still be delivered here.
    store->PurchaseProcessSuccessEvent.add([&](const PurchaseRecord& r) {
        ++raised;
        shown = r.coins;
    });
    // The sale pays for chips1 and credits a pack two steps up.
    buy(chips1, 225'000, "specialOffer", "launch game");
    // The dialog is for the product paid for; the larger amount plays no part in it, and the
    // balance stays put until the player answers.
    EXPECT_EQ(purchases().openDialog(), std::string(chips1));
    EXPECT_EQ(coins(), startCoins);
    answer(Choice::Buy);
    EXPECT_EQ(coins(), startCoins + 225'000);
    EXPECT_EQ(frame::PlayerData::Instance()->IAPCount(), 1);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(shown, 225'000);
    EXPECT_TRUE(purchases().pending().empty());
    // Another second of frames gives a purchase that was not settled the time to arrive again,
    // which would raise the count to 2.
    seconds(1);
    EXPECT_EQ(coins(), startCoins + 225'000) << "delivered once only";
    EXPECT_EQ(raised, 1);
}

TEST_F(InAppsIntegrationTest, ALaterTapDoesNotChangeWhatAPurchaseUnderWayCredits) {
    buy(chips1, 30'000);
    // A second button tapped while the first dialog is open: the service refuses it.
    buy(chips7, 7'500'000);
    // Were the second tap to overwrite the first one's record, the answer below would credit
    // 7'500'000 instead of 30'000.
    steps(2);
    answer(Choice::Buy);
    EXPECT_EQ(coins(), startCoins + 30'000);
}

TEST_F(InAppsIntegrationTest, APurchaseWithNoTapBehindItCreditsItsPack) {
    // A purchase left undelivered by an earlier run whose tap left no record (the button's amount
    // here is not the pack's): the pack's own coins are credited, counted and handed on.
    std::vector<std::int64_t> credited;
    store->PurchaseProcessSuccessEvent.add([&](const PurchaseRecord& r) { credited.push_back(r.coins); });
    // The delay opens a gap between the player's Buy and the delivery, in which the tap's record
    // can be removed.
    purchases().script.deliveryDelay = 1;
    buy(chips3, 999);
    answer(Choice::Buy);
    // This has to come after the answer and before time moves on: the delivery at one second then
    // finds no record, and 225'000 rather than 999 shows that the pack was the source.
    prefs().deleteKey(InAppsIntegration::recordsKey);
    seconds(1.5);
    EXPECT_EQ(coins(), startCoins + 225'000);
    EXPECT_EQ(frame::PlayerData::Instance()->IAPCount(), 1);
    EXPECT_EQ(credited, std::vector<std::int64_t>{225'000});
    EXPECT_TRUE(purchases().pending().empty());
}

TEST_F(InAppsIntegrationTest, CancelledAndFailedPurchasesCreditNothing) {
    // Both answers run on the same store, so the second round also shows that a cancelled purchase
    // does not block the next one.
    for (auto choice : {Choice::Cancel, Choice::Fail}) {
        buy(chips3, 225'000);
        answer(choice);
        EXPECT_EQ(coins(), startCoins);
        EXPECT_TRUE(purchases().pending().empty());
        EXPECT_FALSE(purchases().openDialog());
    }
    EXPECT_EQ(journalWith("dialog"),
              (std::vector<std::string>{R"(purchases dialog "cancel" "com.merovanta.slot.machines.chips3")",
                                        R"(purchases dialog "fail" "com.merovanta.slot.machines.chips3")"}));
    EXPECT_EQ(frame::PlayerData::Instance()->IAPCount(), 0);
}

TEST_F(InAppsIntegrationTest, ThePlayerAnswersOnACoverThatHoldsTheGame) {
    registerCovers(world);
    // Buy has to stay last: each round compares with the starting balance, so its 75'000 would
    // upset any round after it.
    for (auto [button, credited] :
         std::vector<std::pair<std::string, std::int64_t>>{{"Cancel", 0}, {"Fail", 0}, {"Buy", 75'000}}) {
        buy("com.merovanta.slot.machines.chips2", 75'000);
        ASSERT_TRUE(outside->covers.anyOpen());
        // The cover's nodes are looked up after a frame has passed, and the press below likewise
        // gets frames to reach the service.
        steps(1);
        auto node = world.find("SimulatedCover/Backdrop/Panel/" + button);
        ASSERT_TRUE(node) << button;
        node->get<engine::Button>()->press();
        steps(3);
        EXPECT_FALSE(outside->covers.anyOpen()) << button;
        EXPECT_FALSE(purchases().openDialog()) << button;
        EXPECT_EQ(coins(), startCoins + credited) << button;
    }
}

TEST_F(InAppsIntegrationTest, AnUnknownProductOpensNoDialog) {
    buy("com.merovanta.slot.machines.chips99", 1'000'000);
    EXPECT_FALSE(purchases().openDialog());
    // The journal has no buy entry either, so the request is dropped before it reaches the
    // service.
    EXPECT_TRUE(journalWith("purchases buy").empty());
}

// The service's start-up as scripted before the bridge starts.
class PurchaseStartTest : public testsupport::GameTest {
protected:
    platform::DesktopPurchases& purchases() {
        // A cast to a reference throws when the service is of another type, so a wrong set-up
        // fails the test at once.
        return dynamic_cast<platform::DesktopPurchases&>(*outside->purchases);
    }
};

TEST_F(PurchaseStartTest, NoPurchaseStartsBeforeOrWithoutAStartedService) {
    auto store = root->add<InAppsIntegration>();
    store->BuyProductID(chips1);
    EXPECT_FALSE(purchases().openDialog()) << "not started yet";
    // Half a second is enough for the scripted start to finish; the same call that did nothing
    // before it now opens the dialog.
    seconds(0.5);
    store->BuyProductID(chips1);
    EXPECT_TRUE(purchases().openDialog());
}

TEST_F(PurchaseStartTest, AnUnavailableProductBuysNothing) {
    purchases().script.unavailable.insert(chips5);
    auto store = root->add<InAppsIntegration>();
    seconds(0.5);
    // Unlike an unknown id, this product is one the bridge knows; it is the service that does not
    // offer it.
    store->BuyProductID(chips5);
    EXPECT_FALSE(purchases().openDialog());
}

TEST_F(PurchaseStartTest, AFailedStartBuysNothing) {
    purchases().script.failStart = true;
    auto store = root->add<InAppsIntegration>();
    seconds(0.5);
    EXPECT_FALSE(store->IsInitialized());
    store->BuyProductID(chips1);
    EXPECT_FALSE(purchases().openDialog());
}

TEST_F(InAppsIntegrationTest, AReceiptThatDoesNotNameTheProductCreditsNothingAndIsReportedUnvalidated) {
    purchases().script.badReceipt = true;
    buy(chips3, 225'000);
    // Clearing here leaves only the analytics entries that follow from the answer.
    outside->journal.clear();
    answer(Choice::Buy);
    EXPECT_EQ(coins(), startCoins);
    // A refused receipt still settles the purchase with the service; left pending, it would come
    // back at a later start.
    EXPECT_TRUE(purchases().pending().empty()) << "settled, so never delivered again";
    EXPECT_EQ(journalWith("analytics"),
              (std::vector<std::string>{
                  R"(analytics design "Validation:com.merovanta.slot.machines.chips3:NO")",
                  R"(analytics design "Validation:store:com.merovanta.slot.machines.chips3")"}));
}

TEST_F(InAppsIntegrationTest, OnlyAReceiptNamingTheDeliveredRegisteredProductCredits) {
    // Each dump turns an object into a string held by the next one, so the product id sits three
    // layers deep: the receipt, its Payload text, and the json text inside that.
    auto receiptNaming = [](std::string_view product) {
        nlohmann::json data{{"productId", product}};
        nlohmann::json payload{{"json", data.dump()}, {"signature", "c2lnbg=="}};
        return nlohmann::json{{"Store", "GooglePlay"}, {"Payload", payload.dump()}}.dump();
    };
    constexpr const char* unregistered = "com.merovanta.slot.machines.chips99";
    struct Case {
        const char* what;
        platform::DeliveredPurchase purchase;
        std::int64_t credited;
    };
    // The middle case has a receipt that matches its product, so only the missing registration can
    // refuse it. The last has no tap behind it and gets the pack's own 30'000.
    const std::vector<Case> cases{
        {"another product's receipt", {"T1", chips1, receiptNaming(chips7)}, 0},
        {"an unregistered product", {"T2", unregistered, receiptNaming(unregistered)}, 0},
        {"its own receipt", {"T3", chips1, receiptNaming(chips1)}, 30'000},
    };
    for (auto& [what, purchase, credited] : cases) {
        // The balance is read afresh in each round, as a credited case moves it for those that
        // follow.
        const auto before = coins();
        // This hands the delivery straight to the bridge, with no dialog and no service in
        // between.
        store->onPurchaseDelivered(purchase);
        EXPECT_EQ(coins(), before + credited) << what;
    }
    EXPECT_EQ(frame::PlayerData::Instance()->IAPCount(), 1);
}

TEST(PurchaseReceipt, ReadsTheNestedPayloadAndBuildsTheUnescapedQuery) {
    // The raw string keeps its backslashes: the first parse turns the triple ones into single
    // ones, and the second parse removes those.
    auto receipt = readPurchaseReceipt(
        R"({"Store":"GooglePlay","Payload":"{\"json\":\"{\\\"productId\\\":\\\"p\\\"}\",\"signature\":\"s+/=\"}"})");
    ASSERT_TRUE(receipt);
    EXPECT_EQ(receipt->json, R"({"productId":"p"})");
    EXPECT_EQ(receipt->signature, "s+/=");
    EXPECT_EQ(receipt->productId, "p");
    // Both values are base64 text placed in the query as they are, so the signature's closing ==
    // is not percent-escaped.
    EXPECT_EQ(verificationQuery("http://h/slots/old.php", *receipt),
              "http://h/slots/old.php?inapp_purchase_data=" + platform::base64Encode(R"({"productId":"p"})") +
                  "&inapp_data_signature=cysvPQ==");
    // In turn: empty text, no Payload, a Payload that is not a string, inner text that is not
    // JSON, and inner JSON without a productId. Each gives an empty result rather than an
    // exception.
    for (auto bad : {"", "{}", R"({"Payload":5})", R"({"Payload":"{\"json\":\"x\",\"signature\":\"s\"}"})",
                     R"({"Payload":"{\"json\":\"{}\",\"signature\":\"s\"}"})"})
        EXPECT_FALSE(readPurchaseReceipt(bad)) << bad;
}

TEST(Base64, EncodesEveryTailLength) {
    EXPECT_EQ(platform::base64Encode(""), "");
    EXPECT_EQ(platform::base64Encode("f"), "Zg==");
    EXPECT_EQ(platform::base64Encode("fo"), "Zm8=");
    EXPECT_EQ(platform::base64Encode("foo"), "Zm9v");
    // Bytes above 0x7f would spoil the shifts if they were widened as signed. FF FE FD splits into
    // 63, 63, 59, 61, which is //79, and the lone FC into 63 and 0, which is /A with two pads.
    EXPECT_EQ(platform::base64Encode("\xff\xfe\xfd\xfc"), "//79/A==");
}

} // namespace
} // namespace commerce
