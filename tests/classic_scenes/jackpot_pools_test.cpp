/*
 * Checks the jackpot pools with no slot machine involved: a registry of managers is built, the bet
 * is set through BetController's static fields, and bets are then made on a manager directly. A
 * bet feeds the pools and may draw for them, so tests fix the hit chances first to make the
 * outcome predictable, then read the events, the pool totals and the player's coins. Totals
 * outlive a registry through GUIPersistenceData, stored under the pool's name. The bet fields are
 * shared by the managers and must be set before a call that depends on them.
 */
#include "classic/bets/bet_controller.h"
#include "classic_scenes/jackpot/all_jackpot_controller.h"
#include "classic_scenes/jackpot/machine_jackpot_managers.h"
#include "frame/game_test.h"
#include "frame/gui_persistence_data.h"
#include "frame/player_data.h"

#include <gtest/gtest.h>

#include <limits>

namespace classic {
namespace {

// Used as a hit chance, where n means a draw at 1 in n, so the largest int is a miss for all
// practical purposes.
constexpr int never = std::numeric_limits<int>::max();

// The lobby's registry with the four managers over the shipped "json/jkp", and a player at a bet.
class JackpotPools : public testsupport::GameTest {
protected:
    engine::Ref<AllJackpotController> registry;
    engine::Ref<frame::PlayerData> player;

    void SetUp() override {
        GameTest::SetUp();
        player = frame::PlayerData::Instance();
        player->Money(1'000);
        build();
        bet(20, 10);
    }

    // Kept apart from SetUp so that a test can build a second registry over the totals the first
    // one left in storage.
    void build() {
        engine::World::BuildScope scope(world);
        registry = buildJackpotRegistry(world);
    }

    engine::Ref<JackPotManager> manager(const char* name) {
        engine::Ref<JackPotManager> found;
        EXPECT_TRUE(registry->haveJackpotInThisScene(name, found)) << name;
        return found;
    }

    // These are static fields and keep their values between managers, so a test that needs another
    // bet must set it before asking for chances, shares or joins. SetUp leaves 20 x 10, a total of
    // 200.
    static void bet(int lines, std::int64_t perLine) {
        BetController::MaxPayLinesNumbers = 20;
        BetController::StaticPlayedLines = lines;
        BetController::StaticBetPerLine = perLine;
    }

    // Fixes every pool's draw: the listed pools always hit, the others never.
    static void drawsHit(JackPotManager& m, std::initializer_list<int> hitting) {
        for (auto& pot : m.AllJackPots) {
            // With the dynamic chance off, the pool's own baseHitChance decides the draw instead
            // of a chance worked out from the bet.
            pot->dynamicHitChance = false;
            pot->baseHitChance = never;
        }
        // Runs after the loop because it overwrites the value just given to the listed pools; an
        // empty list closes them all.
        for (int i : hitting)
            m.AllJackPots[std::size_t(i)]->baseHitChance = 1;
    }

    struct Announcements {
        int win = 0, lose = 0;
    };
    // The counts are read through heard, which points at those of the latest call. The handlers
    // share ownership of their own counts, so listening again on the same manager starts from zero
    // and leaves the older handlers harmless.
    Announcements listen(JackPotManager& m) {
        auto counts = std::make_shared<Announcements>();
        m.PlayerWillWinsJackpotEvent.add([counts] { ++counts->win; });
        m.PlayerWillNotWinJackpotEvent.add([counts] { ++counts->lose; });
        heard = counts;
        return {};
    }
    std::shared_ptr<Announcements> heard;
};

TEST_F(JackpotPools, PoolsStartAtTheirBaseAndRestoreStoredTotalsBeyond32Bits) {
    auto ocean = manager("ocean world");
    ASSERT_EQ(ocean->AllJackPots.size(), 3u);
    EXPECT_TRUE(ocean->MultipleJackpots);
    // The pool's name, which is also its storage key, is the manager's scene name followed by the
    // pool's index.
    EXPECT_EQ(ocean->AllJackPots[0]->jackpotName, "ocean world0");
    EXPECT_EQ(ocean->AllJackPots[0]->TotalPotMoney(), 50 * JackPot::MAX_BET);
    EXPECT_EQ(frame::GUIPersistenceData::GetLong("ocean world0", 0), 50 * JackPot::MAX_BET)
        << "the base is stored";
    auto gems = manager("gems world");
    ASSERT_EQ(gems->AllJackPots.size(), 1u);
    EXPECT_FALSE(gems->MultipleJackpots);
    EXPECT_EQ(gems->AllJackPots[0]->TotalPotMoney(), 50'000) << "a fixed pool starts at its own amount";

    // 5,000,000,000 is above 4,294,967,295, so it would be cut if any step between storage and
    // pool held it in 32 bits.
    frame::GUIPersistenceData::SetLong("ocean world1", 5'000'000'000);
    frame::GUIPersistenceData::SetString("ocean world2", "lots");
    // The old registry goes, and a frame passes, before the rebuild, so the totals seen next come
    // from storage and not from the old pools.
    engine::destroy(registry->node());
    steps(1);
    build();
    ocean = manager("ocean world");
    EXPECT_EQ(ocean->AllJackPots[1]->TotalPotMoney(), 5'000'000'000);
    EXPECT_EQ(ocean->AllJackPots[2]->TotalPotMoney(), 1000 * JackPot::MAX_BET)
        << "an unreadable total is absent";
    EXPECT_EQ(frame::GUIPersistenceData::GetLong("ocean world2", 0), 1000 * JackPot::MAX_BET);
}

TEST_F(JackpotPools, EverySpinFeedsEveryPoolButOnlyAJoiningBetDraws) {
    struct Case {
        const char* machine;
        int lines;
        std::int64_t perLine;
        bool joins;
    };
    // The cases sit on both sides of the joining rule. Ocean world refuses 20 x 9 for the bet per
    // line and 19 x 100 for the missing line, although 1,900 is more than the 200 that joins at 20
    // x 10. Dragon legend asks for 25 per line.
    const Case cases[] = {
        {"ocean world", 20, 9, false},    {"ocean world", 19, 100, false}, {"ocean world", 20, 10, true},
        {"dragon legend", 20, 24, false}, {"dragon legend", 20, 25, true}, {"gems world", 20, 10, true},
        {"leprechaun", 20, 2'000, true},
    };
    for (const auto& c : cases) {
        auto m = manager(c.machine);
        bet(c.lines, c.perLine);
        drawsHit(*m, {});
        listen(*m);
        std::vector<std::int64_t> before;
        for (auto& pot : m->AllJackPots)
            before.push_back(pot->TotalPotMoney());
        const std::int64_t total = c.lines * c.perLine;
        m->PlayerMakeBet(total);
        // Gems world and leprechaun count at most 15,000 of a bet: 20 x 2,000 is 40,000 but feeds
        // the pools as 15,000, while 20 x 10 counts in full as 200.
        const std::int64_t counted = std::min<std::int64_t>(
            total, std::string(c.machine) == "gems world" || std::string(c.machine) == "leprechaun" ? 15'000
                                                                                                    : total);
        for (std::size_t i = 0; i < before.size(); ++i) {
            auto& pot = *m->AllJackPots[i];
            // The expected growth is multiplied in float and then cut to a whole number, in that
            // order; another rounding could differ by a coin.
            EXPECT_EQ(pot.TotalPotMoney() - before[i], std::int64_t(pot.DeductRatio * float(counted)))
                << c.machine << " pool " << i;
        }
        EXPECT_EQ(heard->win, 0) << c.machine;
        EXPECT_EQ(heard->lose, c.joins ? 1 : 0) << c.machine << " at " << c.lines << " x " << c.perLine;
        // The lobby asks about a total bet only: at least the minimum bet per line on every line.
        const std::int64_t minimum = std::string(c.machine) == "dragon legend" ? 25 : 10;
        // The two questions can disagree: 19 x 100 on ocean world does not join the draw, yet its
        // total of 1,900 passes this check.
        EXPECT_EQ(m->MacthForThisBet(total), total >= minimum * 20) << c.machine;
    }
}

TEST_F(JackpotPools, TheDrawTriesTheHighestPoolFirstAndStopsAtTheFirstHit) {
    auto ocean = manager("ocean world"); // draws a second pass when the first misses
    auto dragon = manager("dragon legend");
    bet(20, 100);
    // Pools 0 and 1 would both hit and pool 2 misses, so the draw goes 2, then 1, and ends there.
    drawsHit(*dragon, {0, 1});
    listen(*dragon);
    dragon->PlayerMakeBet(2'000);
    EXPECT_EQ(dragon->wonIndex, 1);
    EXPECT_EQ(heard->win, 1);
    EXPECT_FALSE(dragon->AllJackPots[2]->win);
    EXPECT_TRUE(dragon->AllJackPots[1]->win);
    EXPECT_FALSE(dragon->AllJackPots[0]->win) << "pool 0 is never drawn after a hit";

    // With every pool closed a simulated draw never touches the player's pool.
    drawsHit(*ocean, {});
    // Set by hand to a value the simulated draw would disturb if it wrote to the player's result.
    ocean->wonIndex = 2;
    EXPECT_FALSE(ocean->CheckShouldJackpotHitResult(false));
    EXPECT_EQ(ocean->wonIndex, 2);
    // Hit chances by bet: gems and leprechaun draw more often at higher bets.
    auto gems = manager("gems world");
    bet(20, 800);
    EXPECT_EQ(gems->UpdateJackPotHitChance(true), 100);
    bet(20, 300);
    EXPECT_EQ(gems->UpdateJackPotHitChance(true), 300);
    EXPECT_EQ(gems->UpdateJackPotHitChance(false), 900);
    EXPECT_EQ(ocean->UpdateJackPotHitChance(true), 333) << "a player who never won draws at 1 in 333";
    EXPECT_EQ(ocean->UpdateJackPotHitChance(false), 1000);
}

TEST_F(JackpotPools, ThePlayerIsPaidWhatTheDisplayPromisedIn64Bits) {
    struct Case {
        const char* machine;
        int pool;
        std::int64_t total;
        std::int64_t perLine;
        std::int64_t paid;
        std::int64_t left;
    };
    // The share follows the total bet. A bet of 200 on ocean world takes one millionth of the
    // pool, 1,000 of 1,000,000,000. Gems world pays all of its 80,000, so the pool is empty and
    // goes back to 50,000.
    const Case cases[] = {
        {"ocean world", 0, 1'000'000'000, 10, 1'000, 999'999'000},
        {"gems world", 0, 80'000, 10, 80'000, 50'000},
    };
    for (const auto& c : cases) {
        auto m = manager(c.machine);
        bet(20, c.perLine);
        auto& pot = *m->AllJackPots[std::size_t(c.pool)];
        pot.TotalPotMoney(c.total);
        // Stands in for a draw, as the payout goes to the pool that wonIndex names.
        m->wonIndex = c.pool;
        player->Money(1'000);
        // Asked before the payout, because paying lowers the total from which the share is taken.
        EXPECT_EQ(m->AmountForPlayer(c.pool), c.paid) << c.machine;
        m->GiveRewardToWinner(true);
        EXPECT_EQ(player->Money(), 1'000 + c.paid) << c.machine;
        EXPECT_EQ(pot.TotalPotMoney(), c.left) << c.machine << ": an emptied pool starts again at its base";
    }

    // The top bet, 100,000,000 a spin over 20 lines, on a pool near its largest: the share is taken
    // in single precision, so it is near half the pool, far beyond 32 bits, and exactly what is paid.
    auto dragon = manager("dragon legend");
    bet(20, 5'000'000);
    auto& pot = *dragon->AllJackPots[2];
    const std::int64_t total = 1'600'000'000'000;
    pot.TotalPotMoney(total);
    dragon->wonIndex = 2;
    player->Money(1'000);
    const std::int64_t promised = dragon->AmountForPlayer(2);
    EXPECT_GT(promised, std::int64_t{std::numeric_limits<std::int32_t>::max()});
    // Floats near 800,000,000,000 lie 65,536 apart, so the half is met only roughly; the tolerance
    // is one millionth of it.
    EXPECT_NEAR(double(promised), 800'000'000'000.0, 800'000.0);
    dragon->GiveRewardToWinner(true);
    EXPECT_EQ(player->Money(), 1'000 + promised);
    EXPECT_EQ(pot.TotalPotMoney(), total - promised);
}

TEST_F(JackpotPools, ASimulatedWinnerTakesTheWholePoolAndItRestartsAtItsBase) {
    auto ocean = manager("ocean world");
    std::vector<std::tuple<std::int64_t, int, bool, std::string>> wins;
    ocean->OthersWinEvent.add([&](std::int64_t money, int index, bool multiple, std::string name) {
        wins.emplace_back(money, index, multiple, name);
    });
    drawsHit(*ocean, {1});
    auto& pot = *ocean->AllJackPots[1];
    const std::int64_t base = pot.basePotMoney;
    player->Money(1'000);
    // The simulated bet is added to the pool five times over before the draw, so the winner also
    // takes what this bet brought in.
    ocean->OthersMakeBet(200'000'000);
    const std::int64_t grown = base + std::int64_t(pot.DeductRatio * 200'000'000.f * 5.f);
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(std::get<0>(wins[0]), grown) << "the whole pool, not a share scaled to a bet";
    EXPECT_EQ(std::get<1>(wins[0]), 1);
    EXPECT_TRUE(std::get<2>(wins[0]));
    EXPECT_EQ(std::get<3>(wins[0]), "ocean world");
    EXPECT_EQ(pot.TotalPotMoney(), base);
    EXPECT_EQ(player->Money(), 1'000) << "a simulated win pays no one real";
}

TEST_F(JackpotPools, OneDisplayCycleAndOneSetOfSimulatedPlayersPerManager) {
    auto ocean = manager("ocean world");
    drawsHit(*ocean, {});
    std::vector<int> ticks;
    ocean->DisplayEvent.add([&](std::int64_t, int index, bool, std::int64_t) { ticks.push_back(index); });
    ocean->DisplayJackpot();
    ocean->startFakeUserPlaying();
    EXPECT_EQ(ticks, (std::vector<int>{0})) << "the first tick comes at once";
    // A second card joining the running cycle gets its tick now, but no second cycle starts.
    ocean->DisplayJackpot();
    ocean->startFakeUserPlaying();
    EXPECT_EQ(ticks, (std::vector<int>{0, 0}));
    const std::int64_t before = ocean->AllJackPots[0]->TotalPotMoney();
    world.setTimeScale(0); // real time still passes under a paused game
    // Just past the third 2 s mark: the display moves to pools 1, 2 and 0 at about 2, 4 and 6 s. A
    // second cycle running alongside would double these ticks and the simulated bets.
    seconds(6.05);
    EXPECT_EQ(ticks, (std::vector<int>{0, 0, 1, 2, 0}));
    // The growth of one bet is cut to a whole number before it is multiplied by three, as each bet
    // is added on its own.
    EXPECT_EQ(ocean->AllJackPots[0]->TotalPotMoney() - before,
              3 * std::int64_t(ocean->AllJackPots[0]->DeductRatio * 200'000'000.f * 5.f))
        << "one simulated bet every 2 s";
}

} // namespace
} // namespace classic
