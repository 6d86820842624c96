/*
 * Buys one coin pack through the store bridge and checks what follows when the verification server
 * answers, fails to answer or is asked over a real loopback connection. The verdict travels from
 * the HTTP body into resultString and on into the analytics lines of the journal, which the tests
 * compare from the end. Coins are paid whatever the verdict is. A purchase needs the fixture's
 * static entry fields and BuyMoney set beforehand, and simulated steps afterwards to move the
 * delivery and the request along.
 */
#include "commerce/store/in_apps_integration.h"
#include "commerce/store_test.h"
#include "frame/downloads/download_test.h"
#include "platform/base64.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace commerce {
namespace {

using testsupport::chips3;
using Choice = platform::DesktopPurchases::Choice;
using Lines = std::vector<std::string>;

// The bridge started on a world whose HTTP client the test picks, as the downloads' tests do.
class PurchaseVerifyTest : public testsupport::DownloadTest {
protected:
    engine::Ref<InAppsIntegration> store;
    std::vector<std::string> logged;

    void SetUp() override {
        DownloadTest::SetUp();
        // Installed before the bridge is added, so that lines logged while it starts are captured
        // as well.
        engine::Log::setSink([this](const engine::LogEntry& e) { logged.push_back(e.text); });
        store = root->add<InAppsIntegration>();
        frame::PlayerData::Instance()->Money(1000);
        seconds(0.5);
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it has to go before the fixture does.
        engine::Log::setSink(nullptr);
        DownloadTest::TearDown();
    }
    platform::DesktopPurchases& purchases() {
        return dynamic_cast<platform::DesktopPurchases&>(*outside->purchases);
    }
    // The entry fields turn up in the expected events as "store" and "store-home-...", and
    // BuyMoney as the 225000 coins. A failed ASSERT here leaves this helper but not the test that
    // called it.
    void buyChips3() {
        InAppsIntegration::StoreEnterType = "store";
        InAppsIntegration::StoreEnterOpportunity = "home";
        frame::PlayerData::Instance()->BuyMoney = 225'000;
        store->BuyProductID(chips3);
        ASSERT_TRUE(purchases().choose(Choice::Buy));
        steps(2);
    }
    // Keeps journal order, so a test can compare the last lines with an expected list.
    Lines analytics() const {
        Lines out;
        for (auto& line : journal())
            if (line.rfind("analytics", 0) == 0) out.push_back(line);
        return out;
    }
};

// Revenue is the price's whole part: 4 for $4.99.
const Lines validated{
    R"(analytics business "USD" 4 "Coins" "com.merovanta.slot.machines.chips3" "store")",
    R"(analytics resource Source "Coins" 225000 "Purchase" "store")",
    R"(analytics design "Purchase:store:Pay")",
    R"(analytics design "Purchase:store:com.merovanta.slot.machines.chips3")",
    R"(analytics design "Validation:com.merovanta.slot.machines.chips3:YES")",
    R"(analytics design "Validation:store:com.merovanta.slot.machines.chips3")",
    R"(analytics design "PurchaseSucceed:store-home-com.merovanta.slot.machines.chips3")",
};
const Lines notValidated{R"(analytics design "Validation:com.merovanta.slot.machines.chips3:NO")",
                         R"(analytics design "Validation:store:com.merovanta.slot.machines.chips3")"};

TEST_F(PurchaseVerifyTest, OnlyAnExactYesCountsAsValidated) {
    struct Case {
        std::string answer;
        bool yes;
    };
    for (auto& [answer, yes] :
         std::vector<Case>{{"yes", true}, {"YES", false}, {" yes", false}, {"yes\n", false}, {"no", false}}) {
        // A fresh client each round is why the handle count is 1 every time. Clearing the journal
        // likewise keeps an earlier round's verdict out of this round's lines.
        auto& http = useScriptedClient();
        outside->journal.clear();
        buyChips3();
        steps(1);
        ASSERT_EQ(http.handles.size(), 1u) << answer;
        http.answer(http.handles[0], 200, answer);
        steps(3);
        EXPECT_EQ(store->resultString, answer);
        auto lines = analytics();
        auto expected = yes ? validated : notValidated;
        // The purchase's own events come first; the report's follow.
        ASSERT_GE(lines.size(), expected.size()) << answer;
        // Counts back from the end by the length of the expected list; the size check above keeps
        // the start iterator inside the vector.
        EXPECT_EQ(Lines(lines.end() - long(expected.size()), lines.end()), expected) << answer;
    }
    // Four of the five answers are refused, yet all five purchases stay paid: 1000 + 1,125,000 =
    // 1,126,000.
    EXPECT_EQ(frame::PlayerData::Instance()->Money(), 1000 + 5 * 225'000) << "the verdict never takes coins";
}

TEST_F(PurchaseVerifyTest, AnUnreachableServerIsAskedSixTimesThenReportedUnvalidated) {
    auto& http = useScriptedClient();
    buyChips3();
    // Each broken connection leads to one new request by the next step, so attempt 0 sees one
    // handle and attempt 5 sees six. The URL must stay the same across retries.
    for (std::size_t attempt = 0; attempt < 6; ++attempt) {
        steps(1);
        ASSERT_EQ(http.handles.size(), attempt + 1);
        EXPECT_EQ(http.urls[attempt], http.urls[0]);
        http.breakOff(http.handles[attempt]);
    }
    // Leaves time for a seventh request to show up, which the count below would catch.
    steps(5);
    EXPECT_EQ(http.handles.size(), 6u);
    EXPECT_EQ(store->resultString, "no");
    auto lines = analytics();
    EXPECT_EQ(Lines(lines.end() - 2, lines.end()), notValidated);
    EXPECT_EQ(frame::PlayerData::Instance()->Money(), 1000 + 225'000);
}

TEST_F(PurchaseVerifyTest, TheReportReachesARealServerWithTheReceiptInBase64) {
    serve("slots/old.php", "yes");
    testsupport::LoopbackOrigin server(serverTree.path());
    useHost(server.host());
    buyChips3();
    ASSERT_TRUE(settle());
    EXPECT_EQ(store->resultString, "yes");
    auto lines = analytics();
    EXPECT_EQ(Lines(lines.end() - long(validated.size()), lines.end()), validated);
    // The recorded path comes without the query that carries the receipt.
    ASSERT_EQ(server.paths(), Lines{"/slots/old.php"});
}

TEST_F(PurchaseVerifyTest, TheQueryCarriesThePurchaseDataInBase64UnderTheGamesOwnOrigin) {
    auto& http = useScriptedClient();
    buyChips3();
    steps(1);
    ASSERT_EQ(http.urls.size(), 1u);
    const auto& url = http.urls[0];
    const std::string prefix = "/slots/old.php?inapp_purchase_data=";
    ASSERT_EQ(url.rfind(prefix, 0), 0u) << "no host set: the built-in origin's path";
    // The length is the position of the first '&' minus the prefix. Without an '&' the length is
    // huge and substr stops at the end of the URL.
    const auto data = url.substr(prefix.size(), url.find('&') - prefix.size());
    EXPECT_EQ(data, platform::base64Encode(
                        R"({"orderId":"SANDBOX.000001","packageName":"com.merovanta.slot.machines",)"
                        R"("productId":"com.merovanta.slot.machines.chips3","purchaseState":0,)"
                        R"("purchaseToken":"sandbox-token-1"})"));
    EXPECT_NE(url.find("&inapp_data_signature="), std::string::npos);
}

TEST_F(PurchaseVerifyTest, NoSignatureReachesTheLogOrTheJournal) {
    auto& http = useScriptedClient();
    buyChips3();
    steps(1);
    ASSERT_EQ(http.urls.size(), 1u);
    // 21 is the length of "inapp_data_signature=". The rest of the URL is taken whole, which
    // relies on the signature being the last parameter.
    auto signatureBase64 = http.urls[0].substr(http.urls[0].find("inapp_data_signature=") + 21);
    // The first purchase has already been delivered, so its receipt can no longer be read from
    // here.
    auto pending = purchases().pending();
    EXPECT_TRUE(pending.empty());
    http.answer(http.handles[0], 200, "yes");
    steps(3);
    // Buy another and keep it undelivered, to read a receipt's signature as the store wrote it.
    purchases().script.deliveryDelay = 100;
    frame::PlayerData::Instance()->BuyMoney = 225'000;
    store->BuyProductID(chips3);
    ASSERT_TRUE(purchases().choose(Choice::Buy));
    steps(2);
    ASSERT_EQ(purchases().pending().size(), 1u);
    // The receipt is JSON whose Payload is a string that itself holds JSON, hence the second
    // parse.
    auto receipt = nlohmann::json::parse(purchases().pending()[0].receipt);
    auto signature =
        nlohmann::json::parse(receipt["Payload"].get<std::string>())["signature"].get<std::string>();
    // An empty string is found in every line, so the search below would say nothing about a leak.
    ASSERT_FALSE(signature.empty());
    for (const auto& secret : {signature, signatureBase64}) {
        for (auto& line : journal())
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        for (auto& line : logged)
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    // With an empty log the loop over it would pass without comparing a single line.
    EXPECT_FALSE(logged.empty()) << "the purchase's own lines were written";
}

} // namespace
} // namespace commerce
