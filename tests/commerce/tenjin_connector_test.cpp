#include "commerce/offers/tenjin_connector.h"
#include "frame/game_test.h"
#include "platform/sandbox/desktop_attribution.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace commerce {
namespace {

using DeepLink = platform::Attribution::DeepLink;

// The attribution bridge over the desktop service, launch after launch of one install.
class TenjinConnectorTest : public testsupport::GameTest {
protected:
    engine::Ref<TenjinConnector> attribution;

    void SetUp() override {
        GameTest::SetUp();
        // The answers come from the test, one launch after another.
        dynamic_cast<platform::DesktopAttribution&>(*outside->attribution).script.answers = false;
        attribution = root->add<TenjinConnector>();
    }
    // One launch: a fresh bridge gets `answer`; the journal of the launch, 2.5 s of play.
    std::vector<std::string> launch(const DeepLink& answer) {
        outside->journal.clear();
        attribution->isTapjoy = false;
        attribution->isFrist = false;
        attribution->DeferredDeeplinkCallback(answer);
        seconds(2.5);
        return journal();
    }
    static int count(const std::vector<std::string>& lines, std::string_view line) {
        return int(std::count(lines.begin(), lines.end(), std::string(line)));
    }
};

TEST_F(TenjinConnectorTest, TheFirstAnswerOfAnInstallConnectsAndRecordsTheNetworkAsReceived) {
    auto lines = launch({{"ad_network", "TaPjoY"}, {"advertising_id", "ad-id-42"}});
    EXPECT_TRUE(attribution->isTapjoy);
    EXPECT_TRUE(attribution->isFrist);
    EXPECT_EQ(count(lines, "attribution connect"), 1);
    EXPECT_EQ(prefs().getString(TenjinConnector::adNetworkKey, ""), "TaPjoY");
    EXPECT_EQ(prefs().getInt(TenjinConnector::changeSentKey, 0), 1);
    EXPECT_EQ(prefs().getInt(TenjinConnector::isFristKey, 1), 0);
    attribution->SendEvent(6);
    EXPECT_EQ(journal().back(), "attribution event \"Reach Level 6\"");
}

TEST_F(TenjinConnectorTest, LaterLaunchesReportAPlayerComingToOrLeavingTheOfferWall) {
    launch({{"ad_network", "organic"}});
    ASSERT_EQ(prefs().getInt(TenjinConnector::changeSentKey, 0), 0);

    struct Case {
        DeepLink answer;
        int connects;
        const char* named; // the named event it sends, if any
        const char* stored;
    };
    const Case cases[] = {
        {{{"ad_network", "tapjoy"}}, 1, "no_tapjoy_user_in", "tapjoy"},
        {{{"ad_network", "tapjoy"}}, 0, nullptr, "tapjoy"},             // no change since
        {{}, 0, "tapjoy_user_out", ""},                                 // the key absent
        {{{"ad_network", "Tapjoy"}}, 0, "no_tapjoy_user_in", "Tapjoy"}, // back: connected once only
        {{{"ad_network", "organic"}}, 0, "tapjoy_user_out", "organic"},
    };
    int i = 0;
    for (auto& c : cases) {
        SCOPED_TRACE(i++);
        auto lines = launch(c.answer);
        EXPECT_EQ(count(lines, "attribution connect"), c.connects);
        EXPECT_EQ(count(lines, R"(named-events event "no_tapjoy_user_in")"),
                  c.named && std::string_view(c.named) == "no_tapjoy_user_in");
        EXPECT_EQ(count(lines, R"(named-events event "tapjoy_user_out")"),
                  c.named && std::string_view(c.named) == "tapjoy_user_out");
        EXPECT_EQ(prefs().getString(TenjinConnector::adNetworkKey, "?"), c.stored);
        EXPECT_FALSE(attribution->isFrist);
    }
    EXPECT_EQ(prefs().getInt(TenjinConnector::changeSentKey, 0), 1);
    // An organic player's milestone in a later run is not sent.
    outside->journal.clear();
    attribution->SendEvent(15);
    EXPECT_TRUE(journal().empty());
}

class TenjinConnectorStartTest : public testsupport::GameTest {};

TEST_F(TenjinConnectorStartTest, TheServiceIsAskedOnceAtStartWithTheKeyKeptSecret) {
    constexpr const char* key = "Q7ZK2M9X4LT8RB3N6VW1YC5HJ0PD2FGA";
    services->settings.set(TenjinConnector::apiKeySetting, key);
    outside->journal.clear();
    auto bridge = world.createRoot("Other")->add<TenjinConnector>();
    seconds(0.5);
    auto lines = journal();
    auto count = [&](std::string_view line) {
        return std::count(lines.begin(), lines.end(), std::string(line));
    };
    EXPECT_EQ(count("attribution deeplink"), 1);
    EXPECT_EQ(count("attribution connect"), 1) << "the default answer is a first, organic install";
    EXPECT_TRUE(bridge->isFrist);
    for (auto& line : lines)
        EXPECT_EQ(line.find(key), std::string::npos) << line;
    EXPECT_EQ(prefs().getString(TenjinConnector::adNetworkKey, "?"), "organic");
    // The service holds the settings' key as its secret: it is masked wherever it would appear.
    outside->journal.record("test", "echo", {key});
    EXPECT_EQ(outside->journal.lines().back(), "test echo <secret>") << "started with the settings' key";
}

} // namespace
} // namespace commerce
