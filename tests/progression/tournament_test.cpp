/*
 * Tests the tournament from its prize and ranking rules to whole runs with simulated players. A
 * run goes from the result view, through a five-minute tournament, to a prize in the mailbox, with
 * its state kept in preferences. The wall clock and the frames are moved separately:
 * advanceSeconds sets the time the tournament reads, and seconds runs the frames in which it
 * notices. A machine scene has its own copy, which must be told of the scene's start and end so
 * that the persistent instance can take over and hand back.
 */
#include "frame/gui_persistence_data.h"
#include "platform/services_bundle.h"
#include "progression/mailbox/mail_box_center.h"
#include "progression/tournament/tournament.h"
#include "progression/tournament/tournament_layouts.h"
#include "progression/tournament/tournament_rules.h"
#include "progression_test.h"

#include <cmath>

namespace progression {
namespace {

using frame::GUIPersistenceData;

TEST(TournamentRules, TheLadderSharesThePoolAmongTwoHundredPlaces) {
    const PrizeLadder ladder;
    EXPECT_NEAR(ladder.PoolFirstRewardRatio, 4.02083f, 1e-4f);
    float whole = 0;
    // Adding up all 200 places must give back the whole pool. The tolerance of 2 allows for float
    // rounding over the sum.
    for (int rank = 1; rank <= 200; ++rank)
        whole += ladder.checkoutUserReward(1'000'000, rank);
    EXPECT_NEAR(whole, 1'000'000, 2);
    // First place gets the pool divided by the ratio: 1,000,000 / 4.02083 is about 248,704.7, cut
    // to a whole number.
    EXPECT_EQ(int(ladder.checkoutUserReward(1'000'000, 1)), 248'704);
    // Places 4 and 5 lie in one band and get the same share each.
    EXPECT_EQ(ladder.checkoutUserReward(1'000'000, 4), ladder.checkoutUserReward(1'000'000, 5));
    EXPECT_GT(ladder.checkoutUserReward(1'000'000, 200), 0);
    EXPECT_EQ(ladder.checkoutUserReward(1'000'000, 201), 0);
    EXPECT_EQ(int(ladder.checkoutUserReward(3, 150)), 0) << "a tiny pool pays nothing";
    std::vector<std::string> labels;
    for (int band = 0; band < 9; ++band)
        labels.push_back(PrizeLadder::bandLabel(band));
    EXPECT_EQ(labels, (std::vector<std::string>{"#1", "#2", "#3", "#4~#5", "#6~#10", "#11~#20", "#21~#50",
                                                "#51~#100", "#101~#200"}));
}

TEST(TournamentRules, NumbersRanksAndTheRowsAroundThePlayer) {
    for (auto [n, text] : std::vector<std::pair<std::int64_t, std::string>>{
             {999, "999"}, {1000, "1.0K"}, {1240, "1.2K"}, {2'000'000, "2.0M"}, {1'000'000'000, "1.0B"}})
        EXPECT_EQ(FormatNumber(n), text);
    // Four rows start two places above the player, as 38 to 41 for rank 40, and shift to stay
    // inside the list. Rank 1 starts at 1, and rank 321 below 320 others ends at 321.
    EXPECT_EQ(listPlaces(3, 320), (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(listPlaces(1, 320), (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(listPlaces(40, 320), (std::array<int, 4>{38, 39, 40, 41}));
    EXPECT_EQ(listPlaces(321, 320), (std::array<int, 4>{318, 319, 320, 321}));

    TournamentField field;
    field.InitCandidateBets();
    std::vector<std::size_t> sizes;
    for (auto& group : field.CandidateBetsList)
        sizes.push_back(group.size());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{3, 14, 12, 40}));
    // Scores are in ascending order, and the player count is set by hand to match the length of
    // the list.
    field.ChartsList = {0, 100, 500, 500, 900};
    field.AmountOfTotalPlayer = 5;
    // One score is higher and two are equal, so 500 ranks 1 + 3 = 4. In the same way 0 ties with
    // the lowest entry and comes sixth of six.
    EXPECT_EQ(field.rankOf(500), 4) << "ties put the player below both";
    EXPECT_EQ(field.rankOf(0), 6);
    EXPECT_EQ(field.rankOf(901), 1);
    const auto top = topFive(field.ChartsList, 600);
    EXPECT_EQ(top[0].score, 900);
    EXPECT_TRUE(top[1].player);
    EXPECT_EQ(top[2].score, 500);
    // A player with 0 loses the tie for fifth place to the listed 0, so no row of the five is the
    // player's.
    EXPECT_FALSE(topFive(field.ChartsList, 0)[4].player);
}

class TournamentTest : public testing::ProgressionTest {
protected:
    // The machine scene's copy, with a result view to show between tournaments.
    engine::Ref<Tournament> machineCopy() {
        engine::World::BuildScope scope(world);
        auto node = canvas->addChild("Tournament");
        auto tournament = node->add<Tournament>();
        auto result = node->addChild("Result");
        tournament->tournamentResult = result->add<TournamentResult>();
        // Starts hidden, so finding it active later shows that the tournament opened it.
        result->setActive(false);
        return tournament;
    }
};

TEST_F(TournamentTest, ATournamentRunsToItsEndAndItsPrizeReachesTheMailboxAndSurvivesAKill) {
    auto tournament = machineCopy();
    tournament->onMachineSceneStart();
    EXPECT_TRUE(tournament->tournamentResult->owner().activeSelf()) << "between tournaments at first";
    // The field is drawn when the first tournament starts: until then the player is last of 321.
    EXPECT_EQ(tournament->UserRank(), 321);
    EXPECT_EQ(tournament->entrants(), 321);
    tournament->UpdatePlayerGetFromPlayerData(1'000'000);
    EXPECT_EQ(tournament->realUserGet(), 0) << "wins between tournaments do not count";

    // The result view counts to the next full minute; then the tournament starts.
    clock->advanceSeconds(60);
    // The clock has moved on a full minute, but the start is noticed while frames run, hence the
    // extra second or so.
    seconds(1.1);
    ASSERT_TRUE(tournament->tournamentOnProcess);
    EXPECT_TRUE(GUIPersistenceData::HasKey(Tournament::mainKey));
    // The field is drawn now and the player has won nothing yet, so the rank equals the number of
    // entrants.
    EXPECT_EQ(tournament->UserRank(), tournament->entrants());
    // Wins big enough for first place, while the simulated players bet for five minutes.
    for (int tick = 0; tick < 30; ++tick) {
        // Wins add up over the 30 passes to 150,000,000,000, which needs 64 bits. Each pass moves
        // clock and frames by 10 s, 300 s in all.
        tournament->UpdatePlayerGetFromPlayerData(5'000'000'000);
        clock->advanceSeconds(10);
        seconds(10);
    }
    // Two more seconds of frames let the end be noticed and the prize be mailed.
    seconds(2);
    EXPECT_FALSE(tournament->tournamentOnProcess);
    EXPECT_FALSE(GUIPersistenceData::HasKey(Tournament::mainKey));
    EXPECT_EQ(tournament->UserRank(), 1);
    auto mail = MailBoxCenter::Instance();
    ASSERT_EQ(mail->AllReward.size(), 1u);
    const auto prize = mail->AllReward[0].rewardAmount;
    EXPECT_GT(prize, 0);
    EXPECT_EQ(mail->AllReward[0].achievement, 1);
    EXPECT_EQ(mail->AllReward[0].rewardSource, "Tournament");

    // A killed process keeps the mail: the store holds it from the moment it arrived.
    EXPECT_EQ(GUIPersistenceData::GetInt("UnCollectRewardCnt", 0), 1);
    // The first stored entry is decoded again and must hold the same prize as the mail in memory.
    EXPECT_EQ(MailBoxItem::DecodeItemFromPlayerPrefs("MBCUnCollReward0").rewardAmount, prize);
}

TEST_F(TournamentTest, AResumedTournamentWithoutTablesStartsAFreshFieldAndTheLeftTournamentGoesOn) {
    // An unclean exit left a running tournament behind; this run has no NPC tables.
    GUIPersistenceData::SetLong(Tournament::mainKey, clock->now().ticks());
    // Together with the start time stored above, this makes the new copy resume a running
    // tournament in which the player already has 5000.
    GUIPersistenceData::SetLong(Tournament::userCurGetKey, 5000);
    auto tournament = machineCopy();
    tournament->onMachineSceneStart();
    ASSERT_TRUE(tournament->tournamentOnProcess);
    clock->advanceSeconds(20);
    seconds(11.5);
    // The list and the player count must agree, since ranks are worked out from both.
    EXPECT_EQ(int(tournament->field->ChartsList.size()), tournament->field->AmountOfTotalPlayer);
    EXPECT_GE(tournament->field->AmountOfTotalPlayer, 320);

    // Leaving the machine hands the tournament to the persistent instance, which plays on.
    const auto pool = tournament->field->TournamentPrizePool;
    // The scene's end is announced before the node is destroyed, while the copy can still pass on
    // its field and score.
    tournament->onMachineSceneEnd();
    engine::destroy(engine::Ref<engine::Node>(&tournament->owner()));
    clock->advanceSeconds(30);
    seconds(30);
    auto persistent = Tournament::Instance();
    // A pool larger than at the hand-over shows that the simulated players went on betting without
    // a machine scene.
    EXPECT_GT(persistent->field->TournamentPrizePool, pool);
    EXPECT_EQ(persistent->realUserGet(), 5000);

    // Back in a machine: the same field and score, and the time goes on from the stored start.
    auto back = machineCopy();
    back->onMachineSceneStart();
    // Both hold the same field, not a copy, so bets made while the player was away are in it.
    EXPECT_EQ(back->field, persistent->field);
    EXPECT_TRUE(back->tournamentOnProcess);
    back->UpdatePlayerGetFromPlayerData(1000);
    // The new 1000 is added to the 5000 that was carried through the hand-over.
    EXPECT_EQ(back->realUserGet(), 6000);
}

} // namespace
} // namespace progression

namespace progression {
namespace {

TEST_F(TournamentTest, TheResultSpeaksOfAPrizeOnlyWhenOneWasMailed) {
    auto tournament = placeTournament(canvas);
    steps(2);
    // A first visit waits between tournaments with nothing won.
    tournament->onMachineSceneStart();
    auto& result = *tournament->tournamentResult;
    ASSERT_TRUE(result.owner().activeSelf());
    EXPECT_TRUE(result.nowin->activeSelf());
    EXPECT_FALSE(result.haveRewardObject->activeSelf());

    // A tournament ended high up mails its prize, and the result says so.
    clock->advanceSeconds(60);
    seconds(1.1);
    ASSERT_TRUE(tournament->tournamentOnProcess);
    // One win far above what the simulated players reach is enough to stay first until the end.
    tournament->UpdatePlayerGetFromPlayerData(900'000'000'000);
    // 31 passes of 10 s make 310 s, one pass beyond the five minutes, so the end has been handled
    // when the loop is done.
    for (int tick = 0; tick < 31; ++tick) {
        clock->advanceSeconds(10);
        seconds(10);
    }
    ASSERT_FALSE(tournament->tournamentOnProcess);
    ASSERT_EQ(MailBoxCenter::Instance()->AllReward.size(), 1u);
    EXPECT_TRUE(result.win->activeSelf());
    EXPECT_TRUE(result.haveRewardObject->activeSelf());
}

TEST_F(TournamentTest, ATournamentThatEndsAwayLeavesTheNextVisitLastOfTheDefaultField) {
    auto tournament = placeTournament(canvas);
    steps(2);
    tournament->onMachineSceneStart();
    clock->advanceSeconds(60);
    seconds(1.1);
    ASSERT_TRUE(tournament->tournamentOnProcess);
    tournament->onMachineSceneEnd();
    engine::destroy(engine::Ref<engine::Node>(&tournament->owner()));
    // The whole five minutes pass in one jump of the clock, and the persistent instance has to end
    // the tournament in the frames that follow.
    clock->advanceSeconds(300);
    seconds(2);
    ASSERT_FALSE(GUIPersistenceData::HasKey(Tournament::mainKey)) << "it ended away from the machine";
    // The stored rank is put back to last of the default field, 320 others and the player, which
    // the next visit then reads.
    EXPECT_EQ(GUIPersistenceData::GetInt(Tournament::userCurRanKey, 0), 321);

    // The player is last of the default field, with nothing won and no place shown.
    auto back = placeTournament(canvas);
    steps(2);
    back->onMachineSceneStart();
    EXPECT_EQ(back->UserRank(), 321);
    EXPECT_EQ(back->entrants(), 321);
    auto& result = *back->tournamentResult;
    ASSERT_TRUE(result.owner().activeSelf());
    EXPECT_TRUE(result.nowin->activeSelf());
    EXPECT_FALSE(result.win->activeSelf());
}

TEST_F(TournamentTest, ThePanelFollowsEveryTick) {
    auto tournament = placeTournament(canvas);
    ASSERT_TRUE(tournament);
    steps(2);
    tournament->onMachineSceneStart();
    clock->advanceSeconds(60);
    seconds(1.1);
    ASSERT_TRUE(tournament->tournamentOnProcess);
    EXPECT_FALSE(tournament->tournamentResult->owner().activeSelf());
    tournament->UpdatePlayerGetFromPlayerData(900'000'000'000);
    // Clock and frames both move on one 10 s tick, after which rank, rows, side bar and time must
    // all show the win.
    clock->advanceSeconds(10);
    seconds(10);
    EXPECT_EQ(tournament->UserRank(), 1);
    auto row = tournament->tournamentList->listItem[0];
    EXPECT_EQ(row->rankText->text(), "1");
    EXPECT_TRUE(row->YouText->node()->activeSelf());
    EXPECT_EQ(tournament->tournamentTOP->topItems[0]->username->text(), "YOU");
    EXPECT_EQ(tournament->sideBar->userProcessText->text(), "1st");
    // Prize rows are indexed from 0, so index 3 is the fourth band, places 4 and 5.
    EXPECT_EQ(tournament->tournamentPrize->prizeItems[3]->RANKText->text(), "#4~#5");
    // Some ten seconds of the five minutes are gone, so the minutes read 04.
    EXPECT_EQ(tournament->leftTimeText->text().substr(0, 2), "04");

    tournament->ShowDetail();
    // Picks one of the detail pages by index: page 2 is shown and page 0 is hidden.
    tournament->showHideObject(2);
    seconds(1);
    EXPECT_TRUE(tournament->hideObject[2]->activeSelf());
    EXPECT_FALSE(tournament->hideObject[0]->activeSelf());
    tournament->HideDetail();
    seconds(1);
    // Closing the detail hides its panel and brings the side bar back, which is checked after a
    // second of frames.
    EXPECT_FALSE(tournament->detailInfoRT->activeSelf());
    EXPECT_TRUE(tournament->sideBar->node()->activeSelf());

    // Without the internet, as the platform says, the next tick says so; back online it goes.
    platform::services().internetReachable = false;
    // The change of connection is noticed on a tick, so clock and frames are moved by ten seconds
    // before each check.
    clock->advanceSeconds(10);
    seconds(10);
    EXPECT_TRUE(tournament->NetWorkUnavailablePanel->activeSelf());
    platform::services().internetReachable = true;
    clock->advanceSeconds(10);
    seconds(10);
    EXPECT_FALSE(tournament->NetWorkUnavailablePanel->activeSelf());
}

} // namespace
} // namespace progression
