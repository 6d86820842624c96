/*
 * Exercises small debug scripts: an on-screen log, a frame rate label, an information text, a
 * mailbox helper and a reel rolling prototype. The text helpers are checked by the strings they
 * return. The mailbox tests work through the shared MailBoxCenter, and one of them reads what a
 * collection writes to the error log. The rolling test starts the reels once and then samples
 * positions step by step.
 */
#include "devtools/debug/debug_scripts.h"
#include "devtools/debug/on_screen_log.h"
#include "devtools/debug/test_new_rolling.h"
#include "frame/game_test.h"
#include "frame/player_data.h"
#include "progression/mailbox/mail_box_center.h"

#include <gtest/gtest.h>

namespace devtools {
namespace {

class DebugScriptsTest : public testsupport::GameTest {
protected:
    void TearDown() override {
        // The log instance is static and would outlive the test's world, so it is let go before
        // the base fixture tears down.
        TestLog::instance = {};
        GameTest::TearDown();
    }
};

TEST_F(DebugScriptsTest, TheOnScreenLogShowsKeyedValuesOnceEachThenItsLines) {
    TestLog::Log("first");
    // A key holds one entry whose latest value wins, so the three calls leave a single "coins"
    // entry with 6. It is printed ahead of "first", although that line was logged earlier.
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
    // A sixtieth of a second is 16.67 ms, shown rounded to one decimal as 16.7.
    EXPECT_EQ(FPSDisplay::textFor(1.f / 60), "16.7 ms (60 fps)");
    EXPECT_EQ(FPSDisplay::textFor(0.05f), "50.0 ms (20 fps)");
}

TEST_F(DebugScriptsTest, TheInformationTextShowsTheStoredCountryOrNotSet) {
    EXPECT_NE(TempInfoText::infoText().find("国家:NotSet\n"), std::string::npos);
    prefs().setString("countryCode", "FR");
    EXPECT_NE(TempInfoText::infoText().find("国家:FR\n"), std::string::npos);
    // Searching backwards from position 0 can only match at the very start, so this checks the
    // prefix.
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
    // The serial is read before the removal because the list then moves up: the second mail
    // becomes the first.
    const int second = mailbox->AllReward[1].serial;
    test->RemoveReward();
    ASSERT_EQ(mailbox->count(), 1);
    EXPECT_EQ(mailbox->AllReward[0].serial, second);
    // Only one mail is left, so the second of these calls meets an empty mailbox and must leave
    // the count at 0.
    test->RemoveReward();
    test->RemoveReward();
    EXPECT_EQ(mailbox->count(), 0);
}

// A collection only logs the announced coins and pays none of them; once the test is gone it hears
// nothing more.
TEST_F(DebugScriptsTest, TheMailboxTestLogsACollectionWithoutPayingAndForgetsItWhenDestroyed) {
    auto test = world.createRoot("TestMailBox")->add<TestMailBox>();
    steps(1);
    auto mailbox = progression::MailBoxCenter::Instance();
    const auto money = frame::PlayerData::Instance()->Money();
    mailbox->AddItem(progression::MailBoxItem("tournament", 1, 1234, "coin"));
    mailbox->CollectItem(mailbox->AllReward.front());
    // The script reports through the error log, so a collection counts as two logged errors here
    // although nothing failed.
    ASSERT_EQ(engine::Log::errors().size(), 2u);
    EXPECT_EQ(engine::Log::errors()[0].text, "playerData.Money += 1234");
    EXPECT_EQ(engine::Log::errors()[1].text, "正在播放五毛特效。。。");
    EXPECT_EQ(frame::PlayerData::Instance()->Money(), money);
    testsupport::expectLoggedErrors(2);

    // The step lets the removal take effect before the next collection. A listener still attached
    // would log again and break the expected count of 0.
    test->node()->destroy();
    steps(1);
    mailbox->AddItem(progression::MailBoxItem("tournament", 1, 99, "coin"));
    mailbox->CollectAllReward();
    testsupport::expectLoggedErrors(0);
}

} // namespace
} // namespace devtools

namespace devtools {
namespace {

class TestNewRollingTest : public testsupport::GameTest {};

TEST_F(TestNewRollingTest, EveryReelRollsItsRoundsDipsAndSettlesBackOnItsPlace) {
    auto holder = world.createRoot("Rolling");
    auto rolling = holder->add<TestNewRolling>();
    // Different starting heights show that each reel returns to its own place and not to a common
    // one.
    for (float y : {0.f, 40.f, -60.f}) {
        auto reel = holder->addChild("Reel");
        reel->setLocalPosition({0, y, 0});
        rolling->reels.push_back(reel);
    }
    steps(1);
    rolling->hehe(0);
    EXPECT_EQ(rolling->circles, 6);
    float lowest = 0;
    // The lowest point has to be sampled at each step, since the reel ends where it began and its
    // final position tells nothing about the fall.
    for (int step = 0; step < 60 * 20; ++step) {
        steps(1);
        lowest = std::min(lowest, rolling->reels[0]->localPosition().y);
    }
    const std::vector<float> origins{0.f, 40.f, -60.f};
    for (std::size_t i = 0; i < origins.size(); ++i) {
        // The finished count is one more than circles: 7 rounds for 6.
        EXPECT_EQ(rolling->eachRounds[i], 7);
        EXPECT_FLOAT_EQ(rolling->reels[i]->localPosition().y, origins[i]);
    }
    // The reels fell to near the wrap at -200 (where they jump back to 200) before settling.
    EXPECT_LT(lowest, -150.f);
}

} // namespace
} // namespace devtools
