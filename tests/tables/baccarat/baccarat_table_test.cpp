#include "engine/assets/resources.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"
#include "frame/game_test.h"
#include "frame/player_data.h"
#include "frame/ui_switch_manager.h"
#include "progression/levelup/level_up_layouts.h"
#include "tables/baccarat/baccarat_scene.h"
#include "tables/baccarat/bjl_bet_button.h"
#include "tables/baccarat/bjl_bet_panel_setting.h"
#include "tables/baccarat/bjl_game_controller.h"
#include "tables/baccarat/bjl_move_trigger.h"
#include "tables/baccarat/card_aera.h"
#include "tables/baccarat/card_image.h"
#include "tables/baccarat/deck.h"
#include "tables/baccarat/road_paper.h"
#include "tables/baccarat/road_paper_ui.h"
#include "tables/baccarat/select_colleder.h"
#include "tables/common/task_log.h"

#include <array>
#include <vector>

namespace tables {
namespace {

using engine::Ref;
using engine::Vec2;

// A shoe whose first six cards have these ranks (0 is a king), the rest filler.
std::vector<int> shoeOfRanks(std::array<int, 6> ranks) {
    std::vector<int> shoe(shoeSize, 13);
    for (std::size_t i = 0; i < ranks.size(); ++i)
        shoe[i] = ranks[i] == 0 ? 13 : ranks[i];
    return shoe;
}

// Player 5 against a banker natural 8: nobody draws, the banker wins.
const auto bankerNatural = shoeOfRanks({2, 3, 3, 5, 1, 1});
// Player 3 + 2 draws a 4; banker 7 stands: player 9 wins.
const auto playerDrawsToNine = shoeOfRanks({3, 3, 2, 4, 4, 1});
// Player 4 + 4 against banker 4 + 4 (both pairs), natural 8 each: a tie.
const auto tieOfPairs = shoeOfRanks({4, 4, 30, 30, 1, 1});

class BaccaratTableTest : public testsupport::GameTest {
protected:
    Ref<frame::UISwitchManager> switcher;
    Ref<frame::PlayerData> profile;
    Ref<BJLGameController> table;
    Ref<engine::Node> page;

    void SetUp() override {
        GameTest::SetUp();
        switcher = root->add<frame::UISwitchManager>();
        profile = frame::PlayerData::Instance();
        profile->Money(15'000);
        BJLBetPanelSetting::BetButtonInfo() = {50, 100, 500, 1000, 10'000};
        registerBaccarat(world);
        progression::registerLevelUpTemplates(world);
        world.loadSceneNow(baccaratScene);
        steps(2);
        table = BJLGameController::Instance();
        ASSERT_TRUE(table);
        page = world.find("Canvas")->addChild("SomePage");
        page->setActive(false);
    }

    Ref<engine::Node> areaNode(const char* name) {
        return world.find("Canvas")->find(std::string("Table/Areas/") + name);
    }
    Ref<engine::Node> chipButton(int i) {
        return world.find("Canvas")->find("BottomBar/ChipPanel/Chip" + std::to_string(i + 1));
    }
    // Selects a chip button and presses an area, as a player betting by taps does.
    void bet(int chip, const char* areaName) {
        tap(chipButton(chip), 2);
        tap(areaNode(areaName), 2);
    }
    void deal(const std::vector<int>& shoe) {
        table->deck = shoe;
        table->TryToPlayGame();
        dealtAt = world.time().scaledTime;
    }
    // Runs until this many seconds of game time have passed since the deal.
    void at(double secondsAfterDeal) {
        while (world.time().scaledTime - dealtAt < secondsAfterDeal - 1e-6)
            steps(1);
    }
    double dealtAt = 0;
    std::vector<Ref<BJLMoveTrigger>> chipsOnTable() {
        std::vector<Ref<BJLMoveTrigger>> chips;
        for (auto& child : table->canvasRect->children())
            if (auto chip = child->get<BJLMoveTrigger>()) chips.push_back(chip);
        return chips;
    }
    void showAndHidePage() {
        switcher->ShowUI(page);
        steps(2);
        switcher->HideUI(page);
        steps(1);
    }
};

TEST_F(BaccaratTableTest, ARoundTakesTheStakeOncePaysOnceAndNothingReopensTheTableBeforeItCloses) {
    bet(1, "Banker");
    EXPECT_EQ(table->TotalBet(), 100);
    ASSERT_EQ(table->AllTriggers.size(), 1u);
    EXPECT_EQ(table->cleanButtonTitle->text(), "CLEAN");

    deal(bankerNatural);
    EXPECT_EQ(profile->Money(), 14'900);
    EXPECT_EQ(table->cleanButtonTitle->text(), "REPEAT");

    // During the round: a second deal, a page opened and closed, the road button, another chip, a
    // clean or repeat. None of it may start anything or change the bets.
    seconds(1);
    table->TryToPlayGame();
    showAndHidePage();
    EXPECT_FALSE(BJLGameController::canTouchUI);
    table->ShowRoadView();
    EXPECT_FALSE(table->RoadView->activeSelf());
    bet(0, "Tie");
    table->CleanOrRepeat();
    EXPECT_EQ(table->TotalBet(), 100);
    EXPECT_EQ(profile->Money(), 14'900);

    // The first deal has nothing to sweep: the payout comes at 4.8 s, 1.95 x 100.
    at(4.85);
    EXPECT_EQ(profile->Money(), 14'900 + 195);
    EXPECT_EQ(table->TotalWin(), 195);
    EXPECT_TRUE(table->ResultHighlightMasks[area::banker - 1]->activeSelf());
    EXPECT_EQ(table->ResultText->text(), "BANKER WINS");

    // The chips' departure is 0.7 s old at 5.5 s, the close comes at 5.6 s: in between, touch stays
    // off, also when a page goes away.
    at(5.53);
    EXPECT_FALSE(BJLGameController::canTouchUI);
    showAndHidePage();
    EXPECT_FALSE(BJLGameController::canTouchUI);
    EXPECT_TRUE(table->roundRunning());
    at(5.7);
    EXPECT_FALSE(table->roundRunning());
    EXPECT_TRUE(BJLGameController::canTouchUI);
    EXPECT_EQ(table->TotalBet(), 0);
    EXPECT_TRUE(table->AllTriggers.empty());
    EXPECT_EQ(table->AllBetList.size(), 1u); // kept for a repeat
    EXPECT_EQ(profile->Money(), 15'095);
    EXPECT_EQ(world.find("RoadPaper")->get<RoadPaper>()->roads.bead, (std::vector<int>{8}));
}

TEST_F(BaccaratTableTest, EveryFifthRoundOfTheSharedCounterTriesAnInterstitial) {
    // Four rounds were played before (at machines or tables); no interstitial is ready here.
    prefs().setInt("total_spin_cnt", 4);
    profile->notAdCount = 2;
    bet(1, "Banker");
    deal(bankerNatural);
    at(5.7);
    EXPECT_EQ(prefs().getInt("total_spin_cnt"), 5);
    EXPECT_EQ(profile->notAdCount, 3);
    EXPECT_FALSE(table->roundRunning());
    // The next round is not a fifth one: no attempt.
    table->CleanOrRepeat();
    seconds(0.8);
    deal(bankerNatural);
    at(7);
    EXPECT_EQ(prefs().getInt("total_spin_cnt"), 6);
    EXPECT_EQ(profile->notAdCount, 3);
}

TEST_F(BaccaratTableTest, ARoundReportsItsPlayAndItsWinToTheDailyTasks) {
    using Entries = std::vector<TaskLog::Entry>;
    TaskLog tasks;
    tasks.listen(*table);
    bet(1, "Player");
    deal(playerDrawsToNine);
    EXPECT_EQ(tasks.entries, (Entries{{"playBaccarat", 1}}));
    at(8);
    EXPECT_EQ(tasks.entries,
              (Entries{{"playBaccarat", 1}, {"win9", 1}, {"winBaccarat", 1}, {"totalWinBaccarat", 200}}));

    // A lost round reports its win of 0; a banker's natural 8 is no nine.
    tasks.entries.clear();
    table->CleanOrRepeat();
    seconds(0.8);
    deal(bankerNatural);
    at(8);
    EXPECT_EQ(tasks.entries, (Entries{{"playBaccarat", 1}, {"totalWinBaccarat", 0}}));
}

TEST_F(BaccaratTableTest, RepeatPutsTheSameBetsBackAndCleanKeepsThemForTheNextRepeat) {
    bet(1, "Player");
    bet(0, "Tie");
    EXPECT_EQ(table->TotalBet(), 150);
    deal(playerDrawsToNine);
    seconds(9);
    ASSERT_FALSE(table->roundRunning());
    EXPECT_EQ(profile->Money(), 15'000 - 150 + 200);
    EXPECT_TRUE(chipsOnTable().empty()) << "every chip left at the payout";

    table->CleanOrRepeat(); // REPEAT
    EXPECT_FALSE(BJLGameController::canTouchUI);
    showAndHidePage(); // the repeat's 0.7 s are not cut short
    EXPECT_FALSE(BJLGameController::canTouchUI);
    // In flight the chips count nowhere: an area crossed on the way takes no bet.
    ASSERT_EQ(chipsOnTable().size(), 2u);
    for (auto& chip : chipsOnTable())
        EXPECT_FALSE(chip->cc2d->enabled());
    EXPECT_EQ(table->TotalBet(), 0);
    seconds(0.8);
    EXPECT_TRUE(BJLGameController::canTouchUI);
    EXPECT_EQ(table->TotalBet(), 150);
    EXPECT_EQ(table->AllTriggers.size(), 2u);
    EXPECT_EQ(table->cleanButtonTitle->text(), "CLEAN");

    table->CleanOrRepeat(); // CLEAN
    seconds(0.8);
    EXPECT_EQ(table->TotalBet(), 0);
    EXPECT_TRUE(table->AllTriggers.empty());
    EXPECT_EQ(table->cleanButtonTitle->text(), "REPEAT");
    table->CleanOrRepeat(); // REPEAT again
    seconds(0.8);
    EXPECT_EQ(table->TotalBet(), 150);

    // A new round pays the repeated bets.
    deal(playerDrawsToNine);
    EXPECT_EQ(profile->Money(), 15'050 - 150);
    seconds(9);
    EXPECT_EQ(profile->Money(), 15'050 + 50);
}

TEST_F(BaccaratTableTest, PlayerAndBankerCannotBothBeBetButOldBetsDoNotCount) {
    bet(1, "Player");
    bet(1, "Banker");
    EXPECT_EQ(table->TotalBet(), 100);
    bet(0, "Tie");
    bet(0, "BankerPair");
    EXPECT_EQ(table->TotalBet(), 200);
    ASSERT_EQ(table->AllTriggers.size(), 3u);

    // A counted tie chip pushed onto the banker area keeps its tie bet.
    auto tieChip = table->AllBetList[1]->trigger;
    ASSERT_EQ(tieChip->betInfo->selectNumbers, area::tie);
    areaNode("Banker")->get<SelectColleder>()->onTriggerEnter(tieChip->cc2d);
    EXPECT_EQ(tieChip->betInfo->selectNumbers, area::tie);
    // Onto the player pair it may move.
    areaNode("PlayerPair")->get<SelectColleder>()->onTriggerEnter(tieChip->cc2d);
    EXPECT_EQ(tieChip->betInfo->selectNumbers, area::playerPair);

    deal(tieOfPairs);
    seconds(9);
    // The tie returns the player stake; the banker pair pays 12 x 50; the tie chip, now on the
    // player pair, pays 12 x 50 as well.
    EXPECT_EQ(profile->Money(), 15'000 - 200 + 100 + 600 + 600);
    EXPECT_EQ(world.find("RoadPaper")->get<RoadPaper>()->roads.bead, (std::vector<int>{7}));

    // The last round's player bet no longer stands in the way.
    bet(1, "Banker");
    EXPECT_EQ(table->TotalBet(), 100);
    EXPECT_EQ(table->AllBetList.size(), 1u);
}

TEST_F(BaccaratTableTest, BetsStayWithinTheLimitAndTheCoins) {
    // Room limit 10,000: a 10K chip fits exactly, one more 50 does not.
    bet(4, "Tie");
    EXPECT_EQ(table->TotalBet(), 10'000);
    bet(0, "Tie");
    EXPECT_EQ(table->TotalBet(), 10'000);
    table->CleanOrRepeat();
    seconds(0.8);

    // Coins spent elsewhere after the chips were placed: the deal is refused and nothing moves.
    bet(3, "Player");
    profile->Money(500);
    table->TryToPlayGame();
    EXPECT_TRUE(table->OutOfMoneyView->activeSelf());
    EXPECT_EQ(profile->Money(), 500);
    EXPECT_FALSE(BJLGameController::canTouchUI);
    tap(table->OutOfMoneyView->find("Frame/Close"), 2);
    EXPECT_FALSE(table->OutOfMoneyView->activeSelf());
    EXPECT_TRUE(BJLGameController::canTouchUI);

    // The all-in chip is worth the coins not yet bet; with nothing left it never plays.
    table->CleanOrRepeat();
    seconds(0.8);
    auto allIn = world.find("Canvas")->find("BottomBar/ChipPanel/AllIn");
    steps(40);
    tap(allIn, 2);
    tap(areaNode("Banker"), 2);
    EXPECT_EQ(table->TotalBet(), 500);
    tap(areaNode("Tie"), 2);
    EXPECT_EQ(table->TotalBet(), 500);
}

TEST_F(BaccaratTableTest, CardsLandTurnAndAreSweptBeforeTheNextDeal) {
    bet(0, "Player");
    deal(playerDrawsToNine);
    auto& player = *table->PlayerCardsAera;
    at(1.3);
    ASSERT_EQ(player.CardObjects.size(), 2u);
    EXPECT_EQ(player.CardObjects[0]->anchoredPosition(), (Vec2{-52, 0}));
    EXPECT_EQ(player.CardObjects[1]->anchoredPosition(), (Vec2{52, 0}));
    auto face = [&](std::size_t i) { return player.CardObjects[i]->get<engine::Image>()->sprite; };
    auto& resources = engine::resources(world);
    EXPECT_EQ(face(0), resources.sprite(CardImage::backPath));
    at(2.7); // the totals show at 2.6 s
    EXPECT_EQ(face(0), resources.sprite("Baccarat/cards/3"));
    EXPECT_EQ(player.scoreText->text(), "5");

    at(4.0); // the third card drops at 3.3 s
    ASSERT_EQ(player.CardObjects.size(), 3u);
    EXPECT_EQ(player.CardObjects[0]->anchoredPosition(), (Vec2{-72, 0}));
    EXPECT_EQ(player.CardObjects[1]->anchoredPosition(), (Vec2{0, 0}));
    EXPECT_EQ(player.CardObjects[2]->anchoredPosition(), (Vec2{72, 0}));
    EXPECT_EQ(player.scoreText->text(), "5"); // the third card counts once the result shows
    at(4.65);
    EXPECT_EQ(player.scoreText->text(), "9");
    at(7);

    // The next deal sweeps the old hand and starts half a second later.
    table->CleanOrRepeat();
    seconds(0.8);
    deal(bankerNatural);
    EXPECT_TRUE(player.cards.empty());
    EXPECT_FALSE(player.scoreBadge->activeSelf());
    seconds(0.45);
    EXPECT_TRUE(player.CardObjects.empty());
    seconds(0.1);
    EXPECT_EQ(player.CardObjects.size(), 1u);
}

TEST_F(BaccaratTableTest, ThePreviewStopsAtEightyFourBeadsAndTheViewDrawsThemAll) {
    auto paper = world.find("RoadPaper")->get<RoadPaper>();
    for (int i = 0; i < 90; ++i)
        paper->AddRecord(i % 3 == 0 ? 211 : 400);
    EXPECT_EQ(paper->RecordPreview->childCount(), RoadPaper::previewLimit);
    table->ShowRoadView();
    steps(1);
    ASSERT_TRUE(table->RoadView->activeSelf());
    EXPECT_EQ(paper->UI->ZhuLu->childCount(), 90u);
    EXPECT_EQ(paper->UI->RecordText->text(), "BANKER:60 PLAYER:30 TIE:0");
    // The board shows its newest columns.
    EXPECT_LT(paper->UI->ZhuLu->anchoredPosition().x, 0);
    paper->UI->DismissSelf();
    steps(1);
    EXPECT_TRUE(BJLGameController::canTouchUI);
    EXPECT_TRUE(paper->UI->display.empty());
}

TEST_F(BaccaratTableTest, TheFirstShoeOfARunIsNeverATie) {
    auto deckNode = world.createRoot("Shoe");
    auto deck = deckNode->add<Deck>();
    int ties = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        world.random().seed(seed);
        Deck::firstTime = false;
        deck->initDeck();
        EXPECT_FALSE(Deck::shouldReSuffle(deck->deck)) << seed;
        EXPECT_TRUE(Deck::firstTime);
        world.random().seed(seed);
        deck->initDeck(); // later shoes are used as first shuffled
        ties += Deck::shouldReSuffle(deck->deck);
    }
    EXPECT_GT(ties, 5);
}

} // namespace
} // namespace tables
