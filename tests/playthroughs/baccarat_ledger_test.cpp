// A long seeded monkey at the baccarat table, with a ledger kept beside the table: whatever order of
// taps, drags and opened views it plays, the coins end at the start, less every stake taken, plus
// every return the dealt hands owed to the bets standing at their deals.
#include "engine/scene/component.h"
#include "frame/player_data.h"
#include "support/playtest.h"
#include "support/playtest_script.h"
#include "tables/baccarat/bet_rules.h"
#include "tables/baccarat/bjl_game_controller.h"
#include "tables/baccarat/hand_rules.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

using tables::BJLGameController;

// Watches the table every frame; at each deal it books the stake and what the hand will owe.
class Ledger : public engine::Component {
public:
    std::int64_t stakes = 0, returns = 0;
    int rounds = 0;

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

TEST(BaccaratLedgerTest, AMonkeyAtTheTableNeverMakesOrLosesACoin) {
    for (std::uint64_t seed : {3u, 11u}) {
        playtest::Options options;
        options.seed = seed;
        playtest::Driver driver(options);
        driver.launch();
        std::ostringstream out;
        (*playtest::findWord("table"))(driver, {"baccarat"}, out);
        auto& world = driver.world();
        // The way back to the lobby is another screen's; the monkey stays at the table.
        world.find("Canvas")->find("TopBar/Back")->setActive(false);
        auto ledger = world.find("GameController")->add<Ledger>();
        auto profile = frame::PlayerData::Instance();
        const auto start = profile->Money();

        driver.monkey(240);
        driver.wait(10); // a round still running closes
        ASSERT_FALSE(BJLGameController::Instance()->roundRunning());
        EXPECT_GT(ledger->rounds, 3) << "seed " << seed;
        EXPECT_EQ(profile->Money(), start - ledger->stakes + ledger->returns) << "seed " << seed;
        driver.quit();
    }
}

} // namespace
