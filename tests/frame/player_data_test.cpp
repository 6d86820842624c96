/*
 * Checks the player profile from outside: a test writes raw values to the preference store or
 * calls the profile, then compares what the getters answer, which keys were stored, which lines
 * reached the journal and in what order listeners were called. Coins, experience, level, bet
 * ladder, bonus times and switches share that store, so a value seeded under a key is what the
 * next read has to cope with. Experience is where the paths meet: a gain can raise the level, send
 * events and, in a table game, finish the level-up in the same call. Time comes from the test
 * clock, so waits are exact.
 */
#include "commerce/offers/tenjin_connector.h"
#include "frame/game_test.h"
#include "frame/player_data.h"

#include <cmath>

namespace frame {
namespace {

using Lines = std::vector<std::string>;
using LoadGame = HomePageViewController::LoadGame;

class PlayerDataTest : public testsupport::GameTest {
protected:
    PlayerData& profile() { return *PlayerData::Instance(); }

    // Writes straight to the store, past the profile's setters, so placing the player at a level
    // neither calls listeners nor sends a level-up event.
    void startAt(int level, float experience) {
        prefs().setInt("level", level);
        prefs().setFloat("experience", experience);
    }
    // Matches a whole journal line exactly, never a part of one.
    bool journalHas(const std::string& line) const {
        auto lines = journal();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

// The getters run before the store is inspected, because the test expects the defaults to be in
// the store once they have been read. Coins are kept as text, level as an integer.
TEST_F(PlayerDataTest, AFreshInstallStartsWithItsDefaultsStored) {
    EXPECT_EQ(profile().Money(), 15'000);
    EXPECT_EQ(profile().Level(), 1);
    EXPECT_EQ(profile().Experience(), 1.0f);
    EXPECT_TRUE(profile().SoundOn());
    EXPECT_EQ(profile().IAPCount(), 0);
    EXPECT_EQ(profile().JackpotHitCnt(), 0);
    EXPECT_TRUE(profile().NotificationSetting());
    EXPECT_EQ(prefs().getString("money"), "15000");
    EXPECT_EQ(prefs().getInt("intMoneyToLong"), 1);
    EXPECT_EQ(prefs().getInt("level"), 1);
    EXPECT_EQ(prefs().getFloat("experience"), 1.0f);
    EXPECT_EQ(prefs().getInt("sound"), 1);
    // The fallback of -1 tells a stored 0 from a missing key; with a fallback of 0 both would look
    // alike.
    EXPECT_EQ(prefs().getInt("PlayerIAPCount", -1), 0);
    // The notification switch is the exception: it reads as on while its key stays absent.
    EXPECT_FALSE(prefs().hasKey("key_notification_setting"));
    EXPECT_EQ(profile().LastHitJackpotTime(), std::to_string(clock->now().ticks()));
    EXPECT_EQ(prefs().getString("LastHitJackpotTime"), std::to_string(clock->now().ticks()));
}

// The old form is an integer under the same key. The first read turns 2500 into the text "2500"
// and sets intMoneyToLong to 1; the second read then has to take the text as it is.
TEST_F(PlayerDataTest, OldIntegerCoinsAreConvertedToTextOnce) {
    prefs().setInt("money", 2500);
    EXPECT_EQ(profile().Money(), 2500);
    EXPECT_EQ(prefs().getString("money"), "2500");
    EXPECT_EQ(prefs().getInt("intMoneyToLong"), 1);
    EXPECT_EQ(profile().Money(), 2500);
}

TEST_F(PlayerDataTest, CoinsAreStoredWholeEvenBeforeTheOldFormWasConverted) {
    prefs().setInt("money", 100);
    // Five billion is above 2,147,483,647, the largest 32-bit integer, so this value survives only
    // as text. The write comes before any read, so the setter itself has to set the conversion
    // flag for the later read to find the text form.
    profile().Money(5'000'000'000);
    EXPECT_EQ(prefs().getString("money"), "5000000000");
    EXPECT_EQ(prefs().getInt("intMoneyToLong"), 1);
    EXPECT_EQ(profile().Money(), 5'000'000'000);
}

TEST_F(PlayerDataTest, UnreadableStoredTextsCountAsAbsent) {
    // A number followed by letters is rejected as a whole, not read as 12: the balance falls back
    // to 15,000 and that default replaces the bad text.
    prefs().setString("money", "12abc");
    // With the flag set, the read goes to the text and not to the conversion of an old integer.
    prefs().setInt("intMoneyToLong", 1);
    prefs().setString("LastHitJackpotTime", "soon");
    prefs().setString("key_time_bonus_collect_time", "not a date");
    prefs().setString("key_daily_bonus_collect_time", "");
    EXPECT_EQ(profile().Money(), 15'000);
    EXPECT_EQ(prefs().getString("money"), "15000");
    EXPECT_EQ(profile().LastHitJackpotTime(), std::to_string(clock->now().ticks()));
    EXPECT_EQ(profile().GetLastCollectTimeBonusDateTime(), clock->now());
    // Without a readable collection time the bonus can be taken at once, while the next time is
    // counted as one day from now.
    EXPECT_TRUE(profile().CanCollectDailyBonus());
    EXPECT_EQ(profile().NextCanCollectDailyTime(), clock->now().plusDays(1));
}

TEST_F(PlayerDataTest, SettingCoinsTellsTheDataListenersThenTheCoinLabels) {
    std::vector<std::string> heard;
    // The listener reads the balance back instead of receiving it, so hearing -20 here proves that
    // the value is stored before the news goes out.
    profile().updatePlayerData.add([&] { heard.push_back("data " + std::to_string(profile().Money())); });
    profile().updateMoneyUI.add(
        [&](std::int64_t coins) { heard.push_back("label " + std::to_string(coins)); });
    profile().Money(-20);
    EXPECT_EQ(heard, (std::vector<std::string>{"data -20", "label -20"})) << "never clamped";
}

// The remainder is taken by the need of the level being left. From 80, a gain of 200 makes 280;
// taking away 90 three times leaves 10, yet the level rises by one only, to 2, and that level's
// own need of 160 plays no part.
TEST_F(PlayerDataTest, AGainReachingTheNeedGivesOneLevelAndTheRemainder) {
    struct Case {
        float gain;
        int level;
        // A negative value means that no exact remainder is expected. A float near 1e12 has steps
        // far larger than 90, so only the range from 0 up to 90 can be checked.
        float experience;
    };
    // Level 1 needs 90.
    const std::vector<Case> cases{{5, 1, 85}, {15, 2, 5}, {200, 2, 10}, {1e12f, 2, -1}};
    for (auto& c : cases) {
        // Every case has to start over, since the one before may have changed both level and
        // experience.
        startAt(1, 80);
        profile().Experience(profile().Experience() + c.gain);
        EXPECT_EQ(profile().Level(), c.level) << c.gain;
        if (c.experience >= 0) {
            EXPECT_EQ(profile().Experience(), c.experience) << c.gain;
        } else {
            EXPECT_TRUE(profile().Experience() >= 0 && profile().Experience() < 90)
                << "a huge gain ends, inside the level";
        }
    }
}

// On a machine the level-up comes in two halves. Setting the experience stores the new level and
// sends the events; OnLevelUp waits until levelup() is called.
TEST_F(PlayerDataTest, AMachineLevelUpReportsTheLevelAndLeavesTheRestToTheMachine) {
    startAt(5, 850);
    prefs().setInt("total_spin_cnt", 11);
    std::vector<std::string> heard;
    profile().updatePlayerExperience.add([&] { heard.push_back("experience"); });
    profile().updatePlayerData.add([&] { heard.push_back("data"); });
    profile().OnLevelUp.add([&] { heard.push_back("level up"); });
    // Drops the lines written so far, so that the comparison below covers the experience change
    // alone.
    outside->journal.clear();
    profile().Experience(910);
    EXPECT_EQ(profile().Level(), 6);
    EXPECT_EQ(heard, (std::vector<std::string>{"experience", "data"}));
    EXPECT_EQ(
        journal(),
        (Lines{
            R"(named-events event "level_up" level="6" total_spin_cnt="11" total_inter_cnt="0" total_reward_cnt="0")",
            R"(offer-wall event "Reach Level 6" 0)"}));

    // The classic machine completes it.
    heard.clear();
    // The second half must not raise the level again: it stays 6 while OnLevelUp fires. The top
    // bet is then 100, where the ladder of level 5 ends at 50.
    profile().levelup();
    EXPECT_EQ(profile().Level(), 6);
    EXPECT_EQ(heard, (std::vector<std::string>{"level up"}));
    EXPECT_EQ(profile().maxBetNumber(), 100);
    EXPECT_TRUE(journalHas(R"(analytics design "Levelup")"));
}

TEST_F(PlayerDataTest, ATableGameCompletesItsLevelUpAtOnce) {
    // The kind of game is read from this static; a table game takes the path that finishes the
    // level-up inside the call adding the experience.
    HomePageViewController::loadType = LoadGame::Baccarat;
    startAt(3, 200);
    int levelUps = 0;
    profile().OnLevelUp.add([&] {
        ++levelUps;
        EXPECT_EQ(profile().Level(), 4);
        EXPECT_EQ(profile().Experience(), 15.0f) << "the remainder is stored before the news";
    });
    outside->journal.clear();
    // A bet of 600 lies in the bracket from 501 to 1,000, worth 5. The three rounds lead from 200
    // to 205, 210 and 235, and 235 - 220 leaves the 15 that the listener sees.
    profile().AddEXForCasino(600); // +5 of 220 needed
    profile().AddEXForCasino(600);
    profile().AddEXForCasino(20'000); // +25: 235
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(profile().Level(), 4);
    EXPECT_EQ(profile().betNumberList, (std::vector<std::int64_t>{5, 6, 15, 20, 25, 50}));
    // The event already carries a spin count of 3, so the round that causes the level-up is
    // counted before its experience is added.
    EXPECT_EQ(
        journal(),
        (Lines{
            R"(named-events event "level_up" level="4" total_spin_cnt="3" total_inter_cnt="0" total_reward_cnt="0")",
            R"(analytics design "Levelup")", R"(analytics resource Source "Level" 1 "Level" "Level")"}));
}

TEST_F(PlayerDataTest, MilestoneLevelsReachTheOfferWallAndAttributionOnlyForItsPlayers) {
    const std::vector<int> milestones{6, 15, 25, 50, 100, 200, 400, 600, 800};
    const std::vector<int> others{2, 5, 7, 14, 16, 26, 99, 101, 799, 801};
    // Sets the experience to exactly the need of the level below, which shows that reaching the
    // need is enough and that it need not be passed. Returns the journal lines of that one step.
    auto reach = [&](int level) {
        startAt(level - 1, 0);
        return linesOf([&] { profile().Experience(PlayerData::LevelupEXForLevel(level - 1)); });
    };
    auto has = [](const Lines& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    auto& attribution = *commerce::TenjinConnector::Instance();
    for (bool fromOfferWall : {false, true}) {
        attribution.isTapjoy = fromOfferWall;
        for (int level : milestones) {
            auto lines = reach(level);
            ASSERT_EQ(profile().Level(), level);
            auto name = "\"Reach Level " + std::to_string(level) + "\"";
            EXPECT_TRUE(has(lines, "offer-wall event " + name + " 0")) << level;
            // Compares with the flag itself, so one line checks that the attribution event is sent
            // for offer-wall players and held back for the others.
            EXPECT_EQ(has(lines, "attribution event " + name), fromOfferWall) << level;
        }
    }
    // These levels sit mostly right beside the milestones, where a comparison by range instead of
    // by exact level would show up.
    for (int level : others) {
        auto lines = reach(level);
        ASSERT_EQ(profile().Level(), level);
        EXPECT_EQ(lines.size(), 1u) << "only the level-up event at " << level;
    }

    // A first session counts like a player from the offer wall, and a table game's level-up too.
    attribution.isTapjoy = false;
    attribution.isFrist = true;
    HomePageViewController::loadType = LoadGame::Roulette;
    auto lines = reach(15);
    EXPECT_EQ(profile().Level(), 15);
    EXPECT_TRUE(has(lines, R"(offer-wall event "Reach Level 15" 0)"));
    EXPECT_TRUE(has(lines, R"(attribution event "Reach Level 15")"));
}

// The factor falls in pairs of missed ads and reaches 0 at ten, where it stays.
TEST_F(PlayerDataTest, MissedAdsDampExperienceExceptInTheUndampedTableBracket) {
    const std::vector<std::pair<int, float>> damping{
        {0, 1},         {1, 1},         {2, 1.0f / 3},   {3, 1.0f / 3},   {4, 0.1f}, {5, 0.1f},
        {6, 1.0f / 30}, {7, 1.0f / 30}, {8, 1.0f / 100}, {9, 1.0f / 100}, {10, 0},   {25, 0}};
    for (auto [count, factor] : damping) {
        profile().notAdCount = count;
        EXPECT_EQ(profile().ExMultiple(), factor) << count;
    }

    // At a factor of 0 the machine spin adds nothing. The table bet of 5,000 still adds its full
    // 10, giving 110, because its bracket is not damped; the bet of 20,000 would add 25 but is
    // damped to 0. All three rounds are counted as spins.
    profile().notAdCount = 10;
    startAt(10, 100);
    profile().addEXForTotalBet(1000, 5000);
    EXPECT_EQ(profile().Experience(), 100);
    profile().AddEXForCasino(5'000);
    EXPECT_EQ(profile().Experience(), 110);
    profile().AddEXForCasino(20'000);
    EXPECT_EQ(profile().Experience(), 110);
    EXPECT_EQ(prefs().getInt("total_spin_cnt"), 3);
}

TEST_F(PlayerDataTest, MachineSpinsEarnAFifthOfTheBetAndFourFifthsOfTheTop) {
    startAt(10, 100);
    profile().notAdCount = 2;
    // upgradeForAddingEX only answers whether the gain would reach the need. Experience is still
    // 100 and no spin is counted after both questions, as the values below show.
    EXPECT_FALSE(profile().upgradeForAddingEX(1000, 36000)); // (200 + 28800) / 3 = 9666.7, 15000 needed
    profile().notAdCount = 0;
    EXPECT_TRUE(profile().upgradeForAddingEX(1000, 18500)); // 200 + 14800 + 100 = 15100
    // 50 / 5 = 10 and 100 * 4 / 5 = 80, so 100 grows to 190.
    profile().addEXForTotalBet(50, 100);
    EXPECT_EQ(profile().Experience(), 190);
    EXPECT_EQ(prefs().getInt("total_spin_cnt"), 1);
}

// The pairs stand on both sides of each limit, and a limit belongs to the lower bracket: 500 earns
// 3, 501 earns 5. Zero and negative bets earn nothing.
TEST_F(PlayerDataTest, TableRoundsEarnByTheBracketOfTheirTotalBet) {
    const std::vector<std::pair<std::int64_t, float>> brackets{
        {-5, 0},          {0, 0},           {1, 3},
        {500, 3},         {501, 5},         {1'000, 5},
        {1'001, 10},      {10'000, 10},     {10'001, 25},
        {50'000, 25},     {50'001, 30},     {100'000, 30},
        {100'001, 40},    {1'000'000, 40},  {1'000'001, 50},
        {50'000'000, 50}, {50'000'001, 60}, {100'000'000, 60},
        {100'000'001, 70}};
    HomePageViewController::loadType = LoadGame::Roulette;
    for (auto [bet, gain] : brackets) {
        // Level 60 needs 300,000,000, so no gain here can level up and hide the amount behind a
        // remainder.
        startAt(60, 0);
        profile().AddEXForCasino(bet);
        EXPECT_EQ(profile().Experience(), gain) << bet;
    }
    EXPECT_EQ(prefs().getInt("total_spin_cnt"), int(brackets.size())) << "every round counts, even one of 0";
}

TEST_F(PlayerDataTest, TheLadderGrowsWithTheLevel) {
    const std::vector<std::pair<int, std::vector<std::int64_t>>> ladders{
        {1, {5, 6, 15}},
        {5, {5, 6, 15, 20, 25, 50}},
        {12, {5, 6, 15, 20, 25, 50, 100, 200, 250, 500, 1000}},
    };
    for (auto& [level, ladder] : ladders) {
        prefs().setInt("level", level);
        // A level written straight to the store does not touch the ladder, so it has to be rebuilt
        // by hand.
        profile().updateBetNumberList();
        EXPECT_EQ(profile().betNumberList, ladder) << level;
    }
    // Both levels give the same 22 bets, so the ladder has stopped growing by level 60.
    for (int level : {60, 75}) {
        prefs().setInt("level", level);
        profile().updateBetNumberList();
        EXPECT_EQ(profile().betNumberList.size(), 22u);
        EXPECT_EQ(profile().maxBetNumber(), 5'000'000);
    }
    // The setter, unlike the store, rebuilds the ladder itself: no call to updateBetNumberList()
    // is needed before the check.
    profile().Level(2);
    EXPECT_EQ(profile().betNumberList, (std::vector<std::int64_t>{5, 6, 15, 20}));
    EXPECT_EQ(profile().MaxBetDic().at("35"), 50'000);
}

// Until the ladder is built there is no last bet to return; the answer is 0 and one error is
// logged.
TEST_F(PlayerDataTest, TheTopOfAnUnbuiltLadderIsAFault) {
    EXPECT_EQ(profile().maxBetNumber(), 0);
    testsupport::expectLoggedErrors(1);
}

TEST_F(PlayerDataTest, TheCurveAndTheRewardsFollowTheirTables) {
    // Level 0 shares the need of level 1, and from level 60 on the need stays flat.
    const std::vector<std::pair<int, float>> needs{{0, 90},         {1, 90},         {2, 160},
                                                   {10, 15000},     {50, 25000000},  {59, 60000000},
                                                   {60, 300000000}, {120, 300000000}};
    for (auto [level, need] : needs)
        EXPECT_EQ(PlayerData::LevelupEXForLevel(level), need) << level;

    // The coins are 500 per level, so level 34 gives 17,000. The mega bonus grows by 50 every
    // second level from 150: level 34 gives 150 + 16 * 50 = 950, level 35 reaches 1000, and level
    // 80 is still there.
    const std::vector<std::tuple<int, int, std::int64_t>> rewards{
        {1, 150, 500},    {2, 150, 1000},    {3, 200, 1500},   {4, 200, 2000},
        {34, 950, 17000}, {35, 1000, 17500}, {80, 1000, 40000}};
    for (auto [level, mega, bonus] : rewards) {
        prefs().setInt("level", level);
        EXPECT_EQ(profile().MegaBonus(), mega) << level;
        EXPECT_EQ(profile().levelUPBonusCoins(), bonus) << level;
    }

    // Each limit is inclusive here too: a total bet of 100 gives 2, 101 gives 3, and anything over
    // 20,000,000 gives 90.
    const std::vector<std::pair<int, float>> brackets{
        {0, 0},           {1, 2},        {100, 2},           {101, 3},         {400, 4.5f},     {1'000, 7.5f},
        {2'000, 12},      {5'000, 15},   {10'000, 22.5f},    {20'000, 30},     {50'000, 37.5f}, {100'000, 45},
        {200'000, 52.5f}, {500'000, 60}, {1'000'000, 67.5f}, {20'000'000, 75}, {20'000'001, 90}};
    for (auto [bet, experience] : brackets)
        EXPECT_EQ(PlayerData::EXForTotalBet(bet), experience) << bet;
}

TEST_F(PlayerDataTest, TheDailyBonusWaitsAWholeDay) {
    EXPECT_TRUE(profile().CanCollectDailyBonus());
    profile().UpdateCollectDailyBonusTime();
    EXPECT_EQ(profile().NextCanCollectDailyTime(), clock->now().plusDays(1));
    clock->advanceSeconds(23 * 3600);
    EXPECT_FALSE(profile().CanCollectDailyBonus());
    // Brings the wait to exactly 24 hours, which already counts as a whole day.
    clock->advanceSeconds(3600);
    EXPECT_TRUE(profile().CanCollectDailyBonus());
}

// This getter has a side effect: with nothing stored it writes the current time. Otherwise the
// second read, a minute later, would answer the later time and the gift's wait would never get
// shorter.
TEST_F(PlayerDataTest, TheTimedGiftTimeIsWrittenOnItsFirstRead) {
    auto first = clock->now();
    EXPECT_EQ(profile().GetLastCollectTimeBonusDateTime(), first);
    clock->advanceSeconds(60);
    EXPECT_EQ(profile().GetLastCollectTimeBonusDateTime(), first);
    profile().SetLastCollectTimeBonusDateTime(clock->now());
    EXPECT_EQ(profile().GetLastCollectTimeBonusDateTime(), clock->now());
}

TEST_F(PlayerDataTest, LaunchDaysCountWholeDaysAndNothingUnknown) {
    auto now = clock->now().ticks();
    // A time in the future counts as 0 days, not as a negative number. Two days and one tick ago
    // gives 2, as the started third day is not counted.
    const std::vector<std::pair<std::string, int>> cases{
        {"", 0},
        {"tomorrow", 0},
        {std::to_string(now + 1000), 0},
        {std::to_string(now), 0},
        {std::to_string(now - 2 * platform::DateTime::ticksPerDay - 1), 2}};
    EXPECT_EQ(profile().LaunchDaysCnt(), 0) << "absent";
    for (auto& [stored, days] : cases) {
        prefs().setString("FirstLaunchForAdmob", stored);
        EXPECT_EQ(profile().LaunchDaysCnt(), days) << stored;
    }
}

TEST_F(PlayerDataTest, TheSoundSwitchIsReportedThenAnnounced) {
    prefs().setInt("sound", 7);
    EXPECT_TRUE(profile().SoundOn()) << "any non-zero value is on";
    int heard = 0;
    profile().SoundSettingChange.add([&] {
        ++heard;
        // The new state must be stored before listeners are called, since they read it back from
        // the profile.
        EXPECT_FALSE(profile().SoundOn());
    });
    EXPECT_EQ(linesOf([&] { profile().SoundOn(false); }), Lines{R"(analytics design "Sound:Off")"});
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(prefs().getInt("sound"), 0);
}

TEST_F(PlayerDataTest, SmallQueriesReadTheStore) {
    // 49,999 and 1,499 lie one coin below the two thresholds, the values most likely to be judged
    // wrongly.
    profile().Money(49'999);
    EXPECT_FALSE(profile().MoneyOverFiftyThousand());
    EXPECT_TRUE(profile().MoneyOver1500());
    profile().Money(1'499);
    EXPECT_FALSE(profile().MoneyOver1500());
    EXPECT_TRUE(profile().isEventEmpty());
    profile().updatePlayerData.add([] {});
    EXPECT_FALSE(profile().isEventEmpty());
    profile().IAPCount(2);
    profile().JackpotHitCnt(3);
    profile().NotificationSetting(false);
    EXPECT_EQ(prefs().getInt("PlayerIAPCount"), 2);
    EXPECT_EQ(prefs().getInt("JackpotHitCnt"), 3);
    // Again -1 stands for a missing key, so the 0 proves that switching off was really stored.
    EXPECT_EQ(prefs().getInt("key_notification_setting", -1), 0);
    EXPECT_FALSE(profile().NotificationSetting());
}

// Completing a level-up must go by the level in the store. Writing back a remembered 5, or 5 + 1,
// would replace the 7 and cost the player levels already reached.
TEST_F(PlayerDataTest, AMachineLevelUpNeverStoresALevelItDidNotRead) {
    startAt(5, 0);
    prefs().setInt("level", 7); // written behind the profile's back: its cache still says 5 or nothing
    profile().levelup();
    EXPECT_EQ(prefs().getInt("level"), 7) << "the player is never demoted";
}

} // namespace

} // namespace frame
