/*
 * Checks the clients behind the ad facade. The real client is timed from creation to its first
 * load under different scripts, asked before it has started, and checked for the configuration
 * text it builds. The offline client is put in through the facade's factory and must answer every
 * request with no ad. Callbacks are timed by steps: the unstarted client answers within the call
 * that runs the routine, the offline one a step later.
 */
#include "ad_test.h"

#include "commerce/ads/config_utility_client.h"
#include "commerce/ads/dummy_config_utility_client.h"

namespace commerce::testing {
namespace {

using Script = platform::DesktopAdPlugin::Script;

// How the start-up waits for the configuration centre and the mediation.
struct StartCase {
    // Also becomes the name of the test once its spaces are removed.
    const char* name;
    std::function<void(Script&)> script;
    // Both times are upper bounds with a little slack, not exact moments.
    double managerStartsBy; // seconds after the facade is created
    double readyBy;
};

class ClientStartTest : public AdTest, public ::testing::WithParamInterface<StartCase> {
protected:
    void scriptBeforeStart(Script& s) override {
        // GetParam() is already valid here, although this runs from within SetUp, so each case is
        // in force before the facade creates its client.
        if (GetParam().script) GetParam().script(s);
    }
    ConfigUtility::ConfigUtilityClient& client() {
        // An unchecked cast: it holds only while the factory of the facade builds the real client,
        // so this fixture must not swap the factory as the offline one does.
        return static_cast<ConfigUtility::ConfigUtilityClient&>(*facade->configclient());
    }
};

TEST_P(ClientStartTest, TheAdManagerStartsOnceAndStartUpAlwaysEnds) {
    auto& c = GetParam();
    // True before the test has taken a step, so this flag does not tell that the ad manager is
    // running; the journal has to show that.
    EXPECT_TRUE(client().isInitialed());
    double t = 0;
    double started = -1, ready = -1;
    // Takes one step at a time and notes when each journal line is first seen. -1 means not seen
    // yet, and since t is at least one step by then, a check for more than 0 proves that the line
    // came. The 8 seconds only keep a start-up that hangs from looping for ever.
    while (t < 8 && ready < 0) {
        steps(1);
        t += engine::Time::stepSeconds;
        if (started < 0 && journalCount("AdManager.onCreate")) started = t;
        // The first load of either kind serves as the sign that start-up has completed.
        if (journalCount("InterstitialAd.load") || journalCount("AdManager.loadRewardAd")) ready = t;
    }
    EXPECT_GT(started, 0);
    EXPECT_LE(started, c.managerStartsBy);
    EXPECT_GT(ready, 0) << "the completion callback always runs";
    EXPECT_LE(ready, c.readyBy);
    // Waits well past the longest case, so that a timeout firing after a normal answer would show
    // up as a second onCreate.
    seconds(8);
    EXPECT_EQ(journalCount("AdManager.onCreate"), 1u) << "a second start does nothing";
}

// The bounds follow the waits. An update that takes 1 second moves both by 1, from 0.05 and 0.3 to
// 1.05 and 1.3. When neither update nor mediation answers, the manager must start within 3.05 and
// the loads must follow within 6.05, about three seconds for each wait.
INSTANTIATE_TEST_SUITE_P(Cases, ClientStartTest,
                         ::testing::Values(StartCase{"no update due", {}, 0.05, 0.3},
                                           StartCase{"update after one second",
                                                     [](Script& s) {
                                                         s.configUpdateDue = true;
                                                         s.configUpdateSeconds = 1;
                                                     },
                                                     1.05, 1.3},
                                           StartCase{"update and mediation never come",
                                                     [](Script& s) {
                                                         s.configUpdateDue = true;
                                                         s.configUpdateSeconds = -1;
                                                         s.mediationReady = false;
                                                     },
                                                     3.05, 6.05}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so "no update due" becomes "noupdatedue".
                             std::erase(name, ' ');
                             return name;
                         });

TEST(ClientConfig, TheLocalConfigurationNamesBothUnits) {
    // Compared as exact text, so key order and spacing count too. The first id belongs to the
    // interstitial and the second to the rewarded unit; two different ids make a swap visible.
    EXPECT_EQ(ConfigUtility::ConfigUtilityClient::getLocalConfig("0123456789abcdef", "fedcba9876543210"),
              R"({"ad":{"inter":{"type":"priority","ad":[{"type":"max","id":"0123456789abcdef"}]},)"
              R"("_rewarded":{"type":"priority","ad":[{"type":"max","id":"fedcba9876543210"}]}}})");
}

class UnstartedClientTest : public testsupport::GameTest {};

TEST_F(UnstartedClientTest, QueriesBeforeTheAdManagerAnswerFalseWithoutWaiting) {
    ConfigUtility::ConfigUtilityClient client;
    EXPECT_FALSE(client.IsInterstitialLoaded(0));
    EXPECT_FALSE(client.ShowInterstitial(0));
    EXPECT_FALSE(client.IsRewardLoaded());
    EXPECT_FALSE(client.ShowRewardAd());
    std::vector<bool> answers;
    auto host = root->add<RoutineHost>();
    host->run(client.IsRewardLoadedCo([&](bool b) { answers.push_back(b); }));
    host->run(client.IsInterstitialLoadedCo(0, [&](bool b) { answers.push_back(b); }));
    // No step has run since the routines were handed over, so both must have answered before their
    // first wait.
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(journal().size(), 0u) << "nothing reached the library";
}

// The offline client: ready at once, never an ad; the per-frame forms answer one frame later.
class OfflineClientTest : public AdTest {
protected:
    void SetUp() override {
        previous = AdmobController::makeClient;
        // The factory is static and read when the facade is created, so it has to be replaced
        // before the base SetUp does that.
        AdmobController::makeClient = [] {
            return std::make_unique<ConfigUtility::DummyConfigUtilityClient>();
        };
        AdTest::SetUp();
    }
    void TearDown() override {
        AdTest::TearDown();
        // Put back only after the facade is gone; left in place, it would give the offline client
        // to the tests that follow.
        AdmobController::makeClient = previous;
    }
    decltype(AdmobController::makeClient) previous;
};

TEST_F(OfflineClientTest, TheFacadeEndsEveryRequestAtOnce) {
    steps(1);
    facade->ShowInterstitial();
    facade->ShowRewardBasedVideo();
    EXPECT_FALSE(coverUp());
    steps(1);
    EXPECT_EQ(interstitialCloses, 1);
    EXPECT_EQ(videoCloses, std::vector<bool>{false});

    auto& client = *facade->configclient();
    std::vector<int> answered;
    auto host = root->add<RoutineHost>();
    int i = 0;
    // The plus turns each lambda into a plain function pointer. Lambdas have distinct types, and
    // the list needs one common type to loop over.
    for (auto* routine : {+[](ConfigUtility::IConfigUtilityClient& c, ConfigUtility::BoolCallback cb) {
                              return c.IsBannerLoadedCo(std::move(cb));
                          },
                          +[](ConfigUtility::IConfigUtilityClient& c, ConfigUtility::BoolCallback cb) {
                              return c.IsInterstitialLoadedCo(0, std::move(cb));
                          },
                          +[](ConfigUtility::IConfigUtilityClient& c, ConfigUtility::BoolCallback cb) {
                              return c.ShowInterstitialCo(0, std::move(cb));
                          },
                          +[](ConfigUtility::IConfigUtilityClient& c, ConfigUtility::BoolCallback cb) {
                              return c.IsRewardLoadedCo(std::move(cb));
                          },
                          +[](ConfigUtility::IConfigUtilityClient& c, ConfigUtility::BoolCallback cb) {
                              return c.ShowRewardAdCo(std::move(cb));
                          }}) {
        int index = i++;
        // Records the index for false and -1 for true, so the result 0 to 4 proves at once that
        // each routine answered, said false and kept its turn.
        host->run(routine(client, [&answered, index](bool b) { answered.push_back(b ? -1 : index); }));
        host->run(routine(client, {})); // without a callback: nothing, ever
    }
    EXPECT_TRUE(answered.empty());
    steps(1);
    EXPECT_EQ(answered, (std::vector<int>{0, 1, 2, 3, 4}));
    steps(3);
    // Still five: no routine answered twice, and the ones run without a callback added nothing.
    EXPECT_EQ(answered.size(), 5u);
    EXPECT_EQ(journal().size(), 0u);
}

} // namespace
} // namespace commerce::testing
