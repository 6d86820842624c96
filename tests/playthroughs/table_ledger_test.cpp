// Long seeded monkeys at both tables, each with a ledger kept beside the table: whatever order of
// taps, drags and opened views it plays, the coins end at the start, less every stake taken, plus
// every return the drawn result owed to the bets standing when the stake was taken, plus the bonus
// of every level-up on the way. And a level-up at either table: its view pays once, play goes on.
#include "engine/scene/component.h"
#include "frame/player_data.h"
#include "progression/levelup/level_up_controller.h"
#include "support/coin_flight.h"
#include "support/playtest.h"
#include "support/playtest_script.h"
#include "tables/baccarat/bet_rules.h"
#include "tables/baccarat/bjl_game_controller.h"
#include "tables/baccarat/hand_rules.h"
#include "tables/roulette/bet_info.h"
#include "tables/roulette/game_controller.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

using tables::BJLGameController;
using tables::GameController;

// Books the level-up bonuses: the view pays the new level's bonus once for each level-up.
class Ledger : public engine::Component {
public:
    std::int64_t stakes = 0, returns = 0, rewards = 0;
    int rounds = 0, levelUps = 0;

protected:
    void onStart() override { frame::PlayerData::Instance()->OnLevelUp.add(this, &Ledger::bookLevelUp); }
    void onDestroy() override {
        if (auto profile = frame::PlayerData::Instance())
            profile->OnLevelUp.remove(this, &Ledger::bookLevelUp);
    }

private:
    void bookLevelUp() {
        ++levelUps;
        rewards += frame::PlayerData::Instance()->levelUPBonusCoins();
    }
};

// At each deal, the stake and what the dealt hand will owe.
class BaccaratLedger : public Ledger {
protected:
    void onUpdate() override {
        auto table = BJLGameController::Instance();
        if (!table) return;
        bool running = table->roundRunning();
        if (running && !wasRunning_) book(*table);
        wasRunning_ = running;
    }

private:
    void book(const BJLGameController& table) {
        ++rounds;
        stakes += table.TotalBet();
        std::vector<tables::PlacedBet> bets;
        for (const auto& bet : table.AllBetList)
            bets.push_back({bet->selectNumbers, bet->betMoney});
        auto hand = tables::dealHand(table.deck);
        auto outcome =
            tables::decideHand(hand.playerTotal(), hand.bankerTotal(), tables::isPair(hand.playerCards()),
                               tables::isPair(hand.bankerCards()));
        returns += tables::roundReturn(bets, outcome);
    }
    bool wasRunning_ = false;
};

// At each accepted spin, the stake and a copy of the bets; when the spin has finished, what the
// drawn number owed them.
class RouletteLedger : public Ledger {
protected:
    void onUpdate() override {
        auto table = GameController::Instance();
        if (!table) return;
        bool running = table->spinRunning();
        if (running && !wasRunning_) {
            ++rounds;
            stakes += table->TotalBet();
            bets_.clear();
            for (const auto& bet : table->AllBetList)
                bets_.push_back(*bet);
        }
        if (!running && wasRunning_)
            for (const auto& bet : bets_)
                returns += bet.MoneyCanGetFromNumber(table->Result());
        wasRunning_ = running;
    }

private:
    std::vector<tables::BetInfo> bets_;
    bool wasRunning_ = false;
};

bool roundRunning(const BJLGameController& table) {
    return table.roundRunning();
}
bool roundRunning(const GameController& table) {
    return table.spinRunning();
}

template <class TableLedger, class Table>
void playMonkey(const char* table, std::uint64_t seed) {
    playtest::Options options;
    options.seed = seed;
    playtest::Driver driver(options);
    driver.launch();
    std::ostringstream out;
    (*playtest::findWord("table"))(driver, {table}, out);
    auto& world = driver.world();
    // The way back to the lobby is another screen's; the monkey stays at the table.
    world.find("Canvas")->find("TopBar/Back")->setActive(false);
    auto ledger = world.find("GameController")->add<TableLedger>();
    auto profile = frame::PlayerData::Instance();
    // Close to a level, so that level-ups come during play and their bonuses count.
    profile->Experience(profile->LevelupEX() * 0.9f);
    const auto start = profile->Money();

    driver.monkey(240);
    driver.wait(15); // a round still running closes, a level-up view pays and goes
    ASSERT_FALSE(roundRunning(*Table::Instance())) << table << " seed " << seed;
    EXPECT_GT(ledger->rounds, 3) << table << " seed " << seed;
    EXPECT_GT(ledger->levelUps, 0) << table << " seed " << seed;
    EXPECT_EQ(profile->Money(), start - ledger->stakes + ledger->returns + ledger->rewards)
        << table << " seed " << seed << ", " << ledger->levelUps << " level-ups";
    driver.quit();
}

TEST(TableLedgerTest, AMonkeyAtTheBaccaratTableNeverMakesOrLosesACoin) {
    for (std::uint64_t seed : {3u, 11u})
        playMonkey<BaccaratLedger, BJLGameController>("baccarat", seed);
}

TEST(TableLedgerTest, AMonkeyAtTheRouletteTableNeverMakesOrLosesACoin) {
    for (std::uint64_t seed : {5u, 13u})
        playMonkey<RouletteLedger, GameController>("roulette", seed);
}

// One round at a table: a chip dragged onto an area, the round started, and time for it to close.
struct Round {
    const char* table;
    const char* chip;
    const char* area;
    engine::Vec2 fingerOffset;
    const char* start;
    double seconds;
};

template <class TableLedger, class Table>
void levelUpDuringPlay(const Round& round) {
    playtest::Driver driver;
    driver.launch();
    std::ostringstream out;
    (*playtest::findWord("table"))(driver, {round.table}, out);
    auto ledger = driver.world().find("GameController")->add<TableLedger>();
    auto profile = frame::PlayerData::Instance();
    const auto start = profile->Money();
    const int level = profile->Level();
    // Any stake brings the level up.
    profile->Experience(profile->LevelupEX() - 0.01f);

    auto levelUpShown = [&driver] {
        return bool(driver.world().find("Canvas")->getInChildren<progression::LevelUpController>());
    };
    for (int i = 0; i < 2; ++i) {
        driver.drag(round.chip, round.area, round.fingerOffset);
        driver.tap(round.start);
        if (i == 0) {
            for (double t = 0; t < round.seconds && !levelUpShown(); t += 0.1)
                driver.wait(0.1);
            ASSERT_TRUE(levelUpShown()) << round.table;
            // Collected by a tap, its coins fly to the table's own counter; the view then goes.
            driver.tap("Holder/View/Collect");
            testsupport::expectCoinsFlyToTheCounter(driver, round.table);
        }
        driver.wait(round.seconds);
        ASSERT_FALSE(roundRunning(*Table::Instance())) << round.table << " round " << i;
        if (i == 0) driver.wait(10);
    }
    EXPECT_EQ(ledger->rounds, 2) << round.table;
    EXPECT_EQ(ledger->levelUps, 1) << round.table;
    EXPECT_EQ(profile->Level(), level + 1) << round.table;
    EXPECT_EQ(ledger->rewards, profile->levelUPBonusCoins()) << round.table;
    EXPECT_EQ(profile->Money(), start - ledger->stakes + ledger->returns + ledger->rewards) << round.table;
    driver.quit();
}

TEST(TableLevelUpTest, ALevelUpPaysItsBonusOnceAndPlayGoesOnAtBothTables) {
    levelUpDuringPlay<RouletteLedger, GameController>(
        {"roulette", "Chip3", "Areas/Red", {0, -100}, "BottomBar/Spin", 12});
    levelUpDuringPlay<BaccaratLedger, BJLGameController>({"baccarat", "Chip2", "Banker", {0, 0}, "Deal", 10});
}

} // namespace
