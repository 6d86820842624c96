/*
 * Pins down the exact analytics lines that each reporting call writes, including their order. A
 * call goes through the static reporter to the event service of the test world, and linesOf
 * returns what it added to the journal. The remaining tests walk the edges of the derived values:
 * balance buckets, entry intervals and win levels. Event names are part of the expected text, so
 * renaming one in the reporter shows up here.
 */
#include "commerce/analytics/stastics_reporter.h"
#include "frame/game_test.h"

#include <functional>

namespace commerce {
namespace {

using Lines = std::vector<std::string>;
using R = StasticsReporter;

class StasticsReporterTest : public testsupport::GameTest {};

// One row of the table: a label for failure messages, the call to make and all the lines it must
// write. The call is stored as a function so that it runs while its lines are being collected.
struct Case {
    const char* what;
    std::function<void()> call;
    Lines lines;
};

TEST_F(StasticsReporterTest, EachMomentSendsItsEventsInOrder) {
    // Flags and levels become parts of names or values: an automatic round sends Spin with 1 and a
    // manual one with 0, win level 3 reads BigWin, and levels 0 and 6 read Unknown. Amounts of 0
    // are still sent. On exit, a balance of 100,000,001 is sent as 100,000,000, but its bucket
    // comes from the full balance; the reduced one would fall into 10,000,000. A price goes out as
    // given, so turning it into whole units is up to the caller.
    const std::vector<Case> cases{
        {"dimension", [] { R::setDimension_3("B"); }, {R"(analytics dimension 3 "B")"}},
        {"enter game",
         [] { R::reportEnterGame("Desktop"); },
         {R"(analytics design "EnterApp:From:Desktop")"}},
        {"enter app", [] { R::reportEnterApp(7); }, {R"(analytics design "EnterGame:Time:Hour_7")"}},
        {"download",
         [] { R::reportDownloadAsset("luckywild", false); },
         {R"(analytics design "DownloadAsset:luckywild:failed")"}},
        {"round begin, auto",
         [] { R::reportRoundBegin(1500, "pirate", true); },
         {R"(analytics resource Sink "Coins" 1500 "Wager" "pirate")", R"(analytics design "Spin:pirate" 1)",
          R"(analytics design "totalBet:pirate" 1500)"}},
        {"round begin, manual",
         [] { R::reportRoundBegin(30, "HotSeven", false); },
         {R"(analytics resource Sink "Coins" 30 "Wager" "HotSeven")", R"(analytics design "Spin:HotSeven" 0)",
          R"(analytics design "totalBet:HotSeven" 30)"}},
        {"round end",
         [] { R::reportRoundEnd("pirate", 9000, 3, true, 200); },
         {R"(analytics resource Source "Coins" 9000 "Win" "pirate")",
          R"(analytics design "Win:BigWin:pirate" 9000)",
          R"(analytics design "Scatter:Happens:pirate" 200)"}},
        {"round end, level 0, no scatter",
         [] { R::reportRoundEnd("pirate", 0, 0, false, 0); },
         {R"(analytics resource Source "Coins" 0 "Win" "pirate")",
          R"(analytics design "Win:Unknown:pirate" 0)", R"(analytics design "Scatter:NotHappens:pirate" 0)"}},
        {"round end, level 6",
         [] { R::reportRoundEnd("x", 1, 6, false, 0); },
         {R"(analytics resource Source "Coins" 1 "Win" "x")", R"(analytics design "Win:Unknown:x" 1)",
          R"(analytics design "Scatter:NotHappens:x" 0)"}},
        {"exit slot",
         [] { R::reportExitSlot("TopCash", 95, 40, 100'000'001); },
         {R"(analytics resource Source "GameDuration" 95 "GameDuration" "TopCash")",
          R"(analytics resource Source "BetCnt" 40 "BetCnt" "TopCash")",
          R"(analytics design "GameDuration:TopCash" 95)", R"(analytics design "ExitBalance" 100000000)",
          R"(analytics design "ExitBalance_2:100000000" 100000000)"}},
        {"store",
         [] {
             // The place may contain a colon, which simply adds a level to the event name:
             // Purchase, Home, Store, Show.
             R::reportShowStore("Home:Store");
             R::reportClickStoreItem("Small_IAP");
             R::reportCloseStore("Home:Store");
         },
         {R"(analytics design "Purchase:Home:Store:Show")", R"(analytics design "Purchase:Small_IAP:Click")",
          R"(analytics design "Purchase:Home:Store:Close")"}},
        {"purchase",
         [] { R::reportPurchaseDone("USD", 499, 60000, "chips3", "Game:Sale"); },
         {R"(analytics business "USD" 499 "Coins" "chips3" "Game:Sale")",
          R"(analytics resource Source "Coins" 60000 "Purchase" "Game:Sale")",
          R"(analytics design "Purchase:Game:Sale:Pay")", R"(analytics design "Purchase:Game:Sale:chips3")"}},
        {"purchase where",
         [] { R::reportPurchaseDoneWhereWhenWhat("chips3", "Game:Sale", "first"); },
         {R"(analytics design "PurchaseSucceed:Game:Sale-first-chips3")"}},
        {"validation",
         [] { R::reportPurchaseValidationResult(false, "chips3", "Game:Sale"); },
         {R"(analytics design "Validation:chips3:NO")", R"(analytics design "Validation:Game:Sale:chips3")"}},
        {"reward",
         [] { R::reportReward(std::string(R::MageBonus) + "3", 1000); },
         {R"(analytics resource Source "Coins" 1000 "Reward" "Mage Bonus Stage 3")",
          R"(analytics design "Reward:Mage Bonus Stage 3" 1000)"}},
        {"coin empty",
         [] { R::reportCoinEmpty(); },
         {R"(analytics design "CoinEmpty")",
          R"(analytics resource Source "CoinEmpty" 1 "CoinEmpty" "CoinEmpty")"}},
        {"sound", [] { R::reportChangeSound(false); }, {R"(analytics design "Sound:Off")"}},
        {"level up",
         [] { R::reportLevelUp(); },
         {R"(analytics design "Levelup")", R"(analytics resource Source "Level" 1 "Level" "Level")"}},
        {"bet and line",
         [] {
             // Two calls in one row, so their order in the journal is checked along with their
             // names.
             R::reportChangeBet();
             R::reportChangeLine();
         },
         {R"(analytics design "ChangeBet")", R"(analytics design "ChangeLine")"}},
        {"double up",
         [] { R::reportExitDoubleUp(500, 3); },
         {R"(analytics design "DoubleUp:Exit:Balance" 500)", R"(analytics design "DoubleUp:Exit:BetCnt" 3)"}},
        {"jackpot",
         [] { R::reportJackpot("gems world", "grand", 250000); },
         {R"(analytics resource Source "Coins" 250000 "Jackpot" "gems world")",
          R"(analytics design "Jackpot:gems world:grand" 250000)"}},
        {"pirate",
         [] { R::reportPirateBonusGame(4); },
         {R"(analytics design "BonusGame:Pirate:UserTap_4" 4)"}},
        {"wheel",
         [] {
             // The wheel's first and second stage have separate events under L1 and L2, and none
             // of them carries a number.
             R::reportMultiplierWheelL1Show();
             R::reportMultiplierWheelL1SpinClick();
             R::reportMultiplierWheelL1Skip();
             R::reportMultiplierWheelL2Show();
             R::reportMultiplierWheelL2FreeSpin();
             R::reportMultiplierWheelL2Buy();
             R::reportMultiplierWheelL2Close();
         },
         {R"(analytics design "MultiplierWheel:L1:Show")",
          R"(analytics design "MultiplierWheel:L1:SpinClick")",
          R"(analytics design "MultiplierWheel:L1:Skip")", R"(analytics design "MultiplierWheel:L2:Show")",
          R"(analytics design "MultiplierWheel:L2:FreeSpin")", R"(analytics design "MultiplierWheel:L2:Buy")",
          R"(analytics design "MultiplierWheel:L2:Close")"}},
    };
    // Compares the whole list, so an extra line fails a row just as a missing one does.
    for (auto& c : cases)
        EXPECT_EQ(linesOf(c.call), c.lines) << c.what;
}

TEST_F(StasticsReporterTest, ExitBalanceBucketsAreTheLargestPowerStrictlyExceeded) {
    // A balance equal to a power of ten stays in the bucket below: 100 gives 10 and 101 gives 100.
    // Balances up to 10, negative ones included, give 0, and the top bucket is 100,000,000 even
    // for nine billion.
    const std::vector<std::pair<std::int64_t, std::int64_t>> cases{{-5, 0},
                                                                   {10, 0},
                                                                   {11, 10},
                                                                   {100, 10},
                                                                   {101, 100},
                                                                   {99'999, 10'000},
                                                                   {100'000'000, 10'000'000},
                                                                   {100'000'001, 100'000'000},
                                                                   {9'000'000'000, 100'000'000}};
    for (auto [balance, bucket] : cases)
        EXPECT_EQ(R::balanceBucket(balance), bucket) << balance;
    // Follows the zero bucket through to the event: the name ends in 0 while the value keeps the
    // balance of 10.
    EXPECT_EQ(linesOf([] { R::reportExitSlot("s", 0, 0, 10); }).back(),
              R"(analytics design "ExitBalance_2:0" 10)");
}

TEST_F(StasticsReporterTest, EntryIntervalsFallIntoTheirBuckets) {
    // Each bucket includes its upper limit: 60 seconds are still "1 minutes" and 61 already "5
    // minutes". A negative interval, as a clock set back would give, falls into the first bucket,
    // and anything over 86,400 into "1day more".
    const std::vector<std::pair<int, std::string>> cases{
        {-30, "1 minutes"},  {60, "1 minutes"},    {61, "5 minutes"},  {600, "10 minutes"},
        {601, "15 minutes"}, {1800, "30 minutes"}, {3600, "1 hour"},   {3601, "2 hour"},
        {18000, "5 hour"},   {36000, "10 hour"},   {86400, "24 hour"}, {86401, "1day more"}};
    // The bucket goes into the event name and the unrounded seconds into its value, so -30 is sent
    // as -30.
    for (auto& [seconds, bucket] : cases)
        EXPECT_EQ(linesOf([&] { R::reportEnterAppInterval(seconds); }),
                  Lines{fmt::format(R"(analytics design "EnterGame:TimeInterval:{}" {})", bucket, seconds)});
}

TEST_F(StasticsReporterTest, WinLevelsFollowTheMultiplesOfTheBet) {
    // With a bet of 100 the levels start at 1, 3, 5 and 10 times the bet, each limit belonging to
    // the higher level: 299 is level 2 and 300 is level 3. A win below the bet, even 0, is level
    // 1, and level 5 has no upper end.
    const std::vector<std::tuple<std::int64_t, int>> cases{
        {0, 1}, {99, 1}, {100, 2}, {299, 2}, {300, 3}, {499, 3}, {500, 4}, {999, 4}, {1000, 5}, {50'000, 5}};
    for (auto [win, level] : cases)
        EXPECT_EQ(R::winTypeFor(win, 100), level) << win;
}

TEST_F(StasticsReporterTest, WithoutTheServiceNothingIsSent) {
    // Takes the service away for this test; the reporter must then return without writing a line
    // or failing.
    outside->eventAnalytics.reset();
    EXPECT_TRUE(linesOf([] { R::reportLevelUp(); }).empty());
}

} // namespace
} // namespace commerce
