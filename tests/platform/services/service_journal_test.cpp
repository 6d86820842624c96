#include "platform/sandbox/desktop_event_analytics.h"
#include "platform/sandbox/desktop_named_events.h"
#include "platform/services/outside_services.h"
#include "platform/services/service_journal.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using Lines = std::vector<std::string>;

TEST(ServiceJournal, WritesOneQuotedLinePerCallInOrder) {
    ServiceJournal journal;
    journal.record("analytics", "design", {ServiceJournal::quoted("Enter:ocean world")});
    journal.record("analytics", "design",
                   {ServiceJournal::quoted("say \"hi\"\\now"), ServiceJournal::number(0.5f)});
    journal.record("named-events", "event",
                   {ServiceJournal::quoted("x"), ServiceJournal::pair("where", "a\nb")});
    // Large floats are written out in full: 1e8f becomes 100000000, with no exponent.
    journal.record("analytics", "resource", {ServiceJournal::number(1e8f), ServiceJournal::number(-3)});
    EXPECT_EQ(journal.lines(),
              (Lines{R"(analytics design "Enter:ocean world")", R"(analytics design "say \"hi\"\\now" 0.5)",
                     R"(named-events event "x" where="a\nb")", "analytics resource 100000000 -3"}));
}

TEST(ServiceJournal, KeepsTheLatestLinesUpToItsCapacityAndCountsTheRest) {
    ServiceJournal journal(3);
    for (int i = 1; i <= 5; ++i)
        journal.record("s", "call", {ServiceJournal::number(i)});
    EXPECT_EQ(journal.lines(), (Lines{"s call 3", "s call 4", "s call 5"}));
    EXPECT_EQ(journal.total(), 5u);
    EXPECT_EQ(journal.dropped(), 2u);
    journal.clear();
    EXPECT_TRUE(journal.lines().empty());
    EXPECT_EQ(journal.total(), 0u);
}

TEST(ServiceJournal, NeverWritesASecretBareOrQuotedEvenInLinesWrittenBefore) {
    ServiceJournal journal;
    // The secret contains a quote, which quoting turns into a backslash and a quote. The journal
    // therefore has to find both spellings, here in a line recorded before the secret was known.
    journal.record("s", "early", {ServiceJournal::quoted("K3Y\"9")});
    journal.addSecret("K3Y\"9");
    journal.addSecret("");
    // The first argument holds the secret as it is and the second holds it escaped, in the middle
    // of a longer value.
    journal.record("s", "late", {"key=K3Y\"9", ServiceJournal::pair("p", "xK3Y\"9x")});
    EXPECT_EQ(journal.lines(), (Lines{R"(s early "<secret>")", R"(s late key=<secret> p="x<secret>x")"}));
}

TEST(DesktopStandIns, RecordEveryCallAndKeepTheKeyOut) {
    auto bundle = makeDesktopServices();
    // A reference into the bundle, which has to stay alive for as long as it is used.
    auto& analytics = *bundle->eventAnalytics;
    analytics.designEvent("Levelup");
    // A value of 0 that was passed is written, unlike in the call above, which passes none and
    // gets no number.
    analytics.designEvent("Spin:pirate", 0.0f);
    analytics.resourceEvent(ResourceFlow::Sink, "Coins", 1500, "Wager", "pirate");
    analytics.businessEvent("USD", 199, "Coins", "chips1", "Home:Store");
    analytics.setCustomDimension(2, "strategy_b");
    // The call is still recorded as a line, but the value is not kept: reading dimension 4 back
    // gives empty text, while 2 returns what was set.
    analytics.setCustomDimension(4, "ignored");
    EXPECT_EQ(static_cast<DesktopEventAnalytics&>(analytics).customDimension(2), "strategy_b");
    EXPECT_EQ(static_cast<DesktopEventAnalytics&>(analytics).customDimension(4), "");

    auto& named = *bundle->namedEvents;
    named.configure(true, ServiceLogLevel::Verbose);
    named.start("ABCDEF0123456789");
    // The key given to start() comes back here as a parameter and must be masked. The start line
    // itself says only that a key was given.
    named.logEvent("level_up", {{"level", "3"}, {"echo", "ABCDEF0123456789"}});
    named.logEvent("[Game]PlaySlot");

    EXPECT_EQ(bundle->journal.lines(), (Lines{
                                           R"(analytics design "Levelup")",
                                           R"(analytics design "Spin:pirate" 0)",
                                           R"(analytics resource Sink "Coins" 1500 "Wager" "pirate")",
                                           R"(analytics business "USD" 199 "Coins" "chips1" "Home:Store")",
                                           R"(analytics dimension 2 "strategy_b")",
                                           R"(analytics dimension 4 "ignored")",
                                           "named-events configure crashReports=on log=verbose",
                                           "named-events start key=given",
                                           R"(named-events event "level_up" level="3" echo="<secret>")",
                                           R"(named-events event "[Game]PlaySlot")",
                                       }));
}

TEST(OutsideServices, TheProcessBundleStandsInUntilOneIsInstalled) {
    auto& standing = outsideServices();
    ASSERT_NE(standing.eventAnalytics, nullptr);
    OutsideServices mine;
    // Installed by address, without a copy, so mine must be taken out again before it goes out of
    // scope.
    installOutsideServices(&mine);
    EXPECT_EQ(&outsideServices(), &mine);
    EXPECT_EQ(&serviceJournal(), &mine.journal);
    // Null brings back the very same standing bundle as before, not a new one.
    installOutsideServices(nullptr);
    EXPECT_EQ(&outsideServices(), &standing);
}

} // namespace
} // namespace platform
