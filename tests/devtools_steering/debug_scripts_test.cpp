#include "devtools/debug/debug_scripts.h"
#include "devtools/debug/on_screen_log.h"
#include "frame/game_test.h"
#include "progression/mailbox/mail_box_center.h"

#include <gtest/gtest.h>

namespace devtools {
namespace {

class DebugScriptsTest : public testsupport::GameTest {
protected:
    void TearDown() override {
        TestLog::instance = {};
        GameTest::TearDown();
    }
};

TEST_F(DebugScriptsTest, TheOnScreenLogShowsKeyedValuesOnceEachThenItsLines) {
    TestLog::Log("first");
    TestLog::Log("coins", "5");
    TestLog::Log("coins", "6");
    TestLog::Log("coins", "6");
    TestLog::Log("second");
    EXPECT_EQ(TestLog::instance->shownText(), "coins:6      \nfirst\nsecond");
    // Two lines and one key.
    EXPECT_EQ(TestLog::instance->line, 3);
    EXPECT_EQ(TestLog::instance->node()->name(), "Test log");
}

TEST_F(DebugScriptsTest, TheFrameRateLabelShowsMillisecondsAndFrames) {
    EXPECT_EQ(FPSDisplay::textFor(1.f / 60), "16.7 ms (60 fps)");
    EXPECT_EQ(FPSDisplay::textFor(0.05f), "50.0 ms (20 fps)");
}

TEST_F(DebugScriptsTest, TheInformationTextShowsTheStoredCountryOrNotSet) {
    EXPECT_NE(TempInfoText::infoText().find("国家:NotSet\n"), std::string::npos);
    prefs().setString("countryCode", "FR");
    EXPECT_NE(TempInfoText::infoText().find("国家:FR\n"), std::string::npos);
    EXPECT_EQ(TempInfoText::infoText().rfind("rtp:", 0), 0u);
}

TEST_F(DebugScriptsTest, TheMailboxTestAddsTournamentPrizesAndCollectsTheFirst) {
    auto test = world.createRoot("TestMailBox")->add<TestMailBox>();
    steps(1);
    test->AddReward();
    test->AddReward();
    auto mailbox = progression::MailBoxCenter::Instance();
    ASSERT_EQ(mailbox->count(), 2);
    for (const auto& mail : mailbox->AllReward) {
        EXPECT_EQ(mail.rewardSource, "tournament");
        EXPECT_EQ(mail.rewardType, "coin");
        EXPECT_GE(mail.rewardAmount, 200);
        EXPECT_LT(mail.rewardAmount, 2'000'000);
        EXPECT_GE(mail.achievement, 1);
        EXPECT_LT(mail.achievement, 322);
    }
    const int second = mailbox->AllReward[1].serial;
    test->RemoveReward();
    ASSERT_EQ(mailbox->count(), 1);
    EXPECT_EQ(mailbox->AllReward[0].serial, second);
    test->RemoveReward();
    test->RemoveReward();
    EXPECT_EQ(mailbox->count(), 0);
}

} // namespace
} // namespace devtools
