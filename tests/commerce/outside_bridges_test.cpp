#include "commerce/analytics/flurry_init.h"
#include "commerce/covers/cover_layer.h"
#include "commerce/outside_bridges.h"
#include "commerce/social/facebook_controller.h"
#include "commerce/toolkit/rate_controller.h"
#include "commerce/toolkit/rt_util.h"
#include "commerce/toolkit/tookit_manager.h"
#include "engine/core/log.h"
#include "frame/game_test.h"
#include "frame/settings/setting_page_manager.h"
#include "platform/sandbox/desktop_toolkit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace commerce {
namespace {

// The social, toolkit and launch bridges over their desktop stand-ins, with the log captured.
class OutsideBridgesTest : public testsupport::GameTest {
protected:
    std::vector<std::string> logged;

    void SetUp() override {
        GameTest::SetUp();
        registerCovers(world);
        // The sink holds a pointer to this fixture, so TearDown has to take it out before the
        // fixture is destroyed.
        engine::Log::setSink([this](const engine::LogEntry& entry) { logged.push_back(entry.text); });
    }
    void TearDown() override {
        engine::Log::setSink({});
        GameTest::TearDown();
    }
    platform::Covers& covers() { return outside->covers; }
    // Looks for a part of a line, so a value is also found when it is buried in a longer message.
    bool loggedSomething(std::string_view word) const {
        for (auto& line : logged)
            if (line.find(word) != std::string::npos) return true;
        return false;
    }
    bool journalled(std::string_view word) const {
        for (auto& line : journal())
            if (line.find(word) != std::string::npos) return true;
        return false;
    }
};

TEST_F(OutsideBridgesTest, TheSettingsPageSharesLogsInAndMailsThroughTheBridges) {
    services->settings.set(FacebookController::shareLinkSetting, "https://example.org/slots");
    services->settings.set(RtUtil::supportAddressSetting, "help@example.org");
    auto page = world.createRoot("Settings")->add<frame::SettingPageManager>();
    steps(1);
    seconds(0.5); // the network starts

    page->startFBShare();
    EXPECT_TRUE(journalled("social share \"https://example.org/slots\""));
    ASSERT_TRUE(covers().anyOpen());
    EXPECT_EQ(world.timeScale(), 0) << "the network's screen holds the game's time";
    ASSERT_TRUE(covers().press("OK"));
    // Frames still run while the game's time is held at 0, which is how the press gets through and
    // the time scale returns to 1.
    steps(2);
    EXPECT_EQ(world.timeScale(), 1);
    EXPECT_TRUE(loggedSomething("ShareLink success!"));

    page->connectToFB();
    EXPECT_TRUE(journalled("social login \"public_profile\" \"email\" \"user_friends\""));
    ASSERT_TRUE(covers().press("Cancel"));
    steps(2);
    EXPECT_TRUE(loggedSomething("User cancelled login"));

    page->RateUS();
    // Rating from the settings page opens a support mail, and its address, subject and body are
    // all read from the text of the top cover.
    auto mail = covers().top();
    ASSERT_TRUE(mail);
    EXPECT_NE(mail->message.find("To: help@example.org"), std::string::npos);
    EXPECT_NE(mail->message.find("Subject: Game Support"), std::string::npos);
    EXPECT_NE(mail->message.find("Edit Your Suggestion"), std::string::npos);
    ASSERT_TRUE(covers().press("Close"));
    EXPECT_FALSE(covers().anyOpen());
}

TEST_F(OutsideBridgesTest, ASecondStartOfTheNetworkIsHarmless) {
    auto social = FacebookController::getInstance();
    seconds(0.5);
    // By now the network has already started, so this call meets a running service and must leave
    // it that way.
    social->initFB();
    EXPECT_TRUE(outside->social->isInitialized());
    EXPECT_TRUE(journalled("social activate"));
}

TEST_F(OutsideBridgesTest, TheLaunchIsCountedOncePerProcessAndNoSignatureIsKeptOrWritten) {
    constexpr const char* signature = "5f1e0c9d2b7a46e8a3c1d0f9e8b7a6c5";
    services->settings.set(videoAppIdSetting, "app-17");
    services->settings.set(videoAppSignatureSetting, signature);
    constexpr const char* eventsKey = "KX4P9Q2M7W3Z8R1T";
    services->settings.set(FlurryInit::keySetting, eventsKey);
    // The flag is static and marks the launch as counted for the whole process, so an earlier test
    // may have left it set.
    RtUtil::launchflag = false;
    prefs().setInt(RtUtil::LAUNCH_CNT, 4);
    placeOutsideBridges(*root);
    steps(2);
    // A second RtUtil in the same process finds the flag set, so the stored count goes from 4 to 5
    // and not to 6.
    world.createRoot("Other")->add<RtUtil>();
    steps(2);
    EXPECT_EQ(prefs().getInt(RtUtil::LAUNCH_CNT, 0), 5);
    EXPECT_FALSE(prefs().getString(RtUtil::firstinKey, "").empty());
    EXPECT_TRUE(journalled("videos start \"app-17\""));
    // Each of these keys must hold something, but never the signature from the settings.
    for (auto* key : {"ad", "ad_id_i", "cb_id_a", "cb_id_s"}) {
        EXPECT_FALSE(prefs().getString(key, "").empty()) << key;
        EXPECT_NE(prefs().getString(key, ""), signature) << key;
    }
    EXPECT_FALSE(journalled(signature));
    EXPECT_FALSE(loggedSomething(signature));
    EXPECT_FALSE(loggedSomething("placeholder-app-signature")) << "no value of the signature's key is logged";
    // The named events start with the settings' key, which the journal then masks as a secret.
    outside->journal.record("test", "echo", {eventsKey});
    EXPECT_EQ(journal().back(), "test echo <secret>");
}

TEST_F(OutsideBridgesTest, ToolkitCallsAnswerZeroOrTheirFailureAndTheLaunchSourceFollowsTheLaunch) {
    AndroidTookit::TookitManager toolkit;
    EXPECT_FALSE(toolkit.LuncherFromNortification());
    // The same toolkit object changes its answer, so the launch source is read at each call and
    // not kept.
    services->settings.set(platform::DesktopToolkit::launchSourceSetting, "notification");
    EXPECT_TRUE(toolkit.LuncherFromNortification());

    EXPECT_EQ(toolkit.Contact("help@example.org"), "0");
    EXPECT_EQ(toolkit.ShowPolicy(), "0");
    EXPECT_EQ(toolkit.Share(), "0");
    EXPECT_TRUE(journalled("toolkit contact \"help@example.org\""));
    EXPECT_TRUE(journalled("toolkit policy \"file:///android_asset/policy/PrivacyPolicyForSlots.html\""));
    EXPECT_TRUE(journalled("toolkit share-app"));

    // Only the two named calls are made to throw. The failure comes back as the returned text and
    // does not reach the caller as an exception, while ShowPolicy still answers 0.
    outside->toolkit->script([](auto& s) { s.throwing = {"contact", "shareApp"}; });
    EXPECT_NE(toolkit.Contact("help@example.org").find("simulated failure in contact"), std::string::npos);
    EXPECT_NE(toolkit.Share(), "0");
    EXPECT_EQ(toolkit.ShowPolicy(), "0");
}

TEST_F(OutsideBridgesTest, TheRatingScreensAreTheHostActivitysAndItDecidesAgainstPrompting) {
    auto rating = RateController::getInstance();
    ASSERT_TRUE(rating);
    // Asking again must give the same controller; a second one would be added to the world on each
    // use.
    EXPECT_EQ(RateController::getInstance(), rating) << "added once, on first use";
    EXPECT_FALSE(rating->decideRT());
    rating->doRT();
    rating->doFeedback();
    EXPECT_TRUE(journalled("activity doRT"));
    EXPECT_TRUE(journalled("activity doFeedback"));
}

TEST_F(OutsideBridgesTest, TheFirstLaunchTimeIsCountedInUtc) {
    // Two hours east of Greenwich, 04:00 local time is 02:00 UTC.
    const std::string oldZone = std::getenv("TZ") ? std::getenv("TZ") : "";
    // Kept apart from the saved text because an unset TZ and an empty one both read as empty
    // there, and they have to be restored differently.
    const bool hadZone = std::getenv("TZ") != nullptr;
    // The sign in a POSIX zone is the reverse of the usual one: UTC-2 is two hours ahead of UTC.
    // The tzset call makes the time functions take up the change.
    setenv("TZ", "UTC-2", 1);
    tzset();
    clock->set(*platform::DateTime::make(2026, 12, 20, 4, 0, 0));
    const std::int64_t utcMillis = 1'797'732'000'000; // 2026-12-20 02:00:00 UTC
    // Taking the local time for UTC would give a value 7'200'000 higher. A failed expectation does
    // not leave the test, so the zone is still restored below.
    EXPECT_EQ(RtUtil::CurrentTimeMillis(), utcMillis);
    hadZone ? setenv("TZ", oldZone.c_str(), 1) : unsetenv("TZ");
    tzset();
}

} // namespace
} // namespace commerce
