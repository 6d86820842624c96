// A base-game respin chain cut before its last respin is drawn, on both respin machines: the next
// launch (or the machine going, for the way back) pays the spin drawn so far and plays the chain's
// respins left by the machine's rules, once.
#include "classic/config/symbol_manager.h"
#include "classic/machine/held_respins.h"
#include "classic/machine/round_debts.h"
#include "classic/rules/classic_round.h"
#include "classic/rules/win_evaluation.h"
#include "classic_scene_fixture.h"
#include "frame/owed_coins.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace classic {
namespace {

using namespace testing;

constexpr int leprechaun = 8, luckyAndWinnie = 9;

int heldCells(const SymbolGrid& held) {
    int count = 0;
    for (int row = 0; row < held.rows(); ++row)
        for (int reel = 0; reel < held.reels(); ++reel)
            count += held.at(row, reel) != 0;
    return count;
}

// How the round ends: a kill, the way back mid-chain, or played to its end.
enum class Cut { Kill, WayBack, None };
constexpr const char* cutNames[] = {"Kill", "WayBack", "Uncut"};

class CutRespinChain : public ClassicMachine, public ::testing::WithParamInterface<std::tuple<int, Cut>> {
protected:
    CutRespinChain() { sceneTypeToPlay = std::get<0>(GetParam()); }
    void SetUp() override {
        ClassicMachine::SetUp();
        registerBonusSettlers();
    }
    bool heldWilds() const { return std::get<0>(GetParam()) == luckyAndWinnie; }
    bool nothingOwed() { return prefs().keysStartingWith("owed.").empty(); }
    std::optional<HeldRespins> heldChain() {
        return readHeldRespins(frame::OwedCoins(respinChainRound).heldFeature());
    }

    // Cuts the run: a kill leaves what the last step committed for the next launch to open and pay;
    // the way back has the machine pay as it goes. Returns what either paid.
    std::int64_t cut() {
        if (std::get<1>(GetParam()) == Cut::Kill) {
            services->preferences = platform::Preferences::openInFolder(folder.path()).value();
            return frame::payUnfinishedRounds(world.random());
        }
        const auto coins = profile->Money();
        machine->node()->destroy();
        steps(1);
        return profile->Money() - coins;
    }
};

// Held-wild: the paid spin holds a wild on each of reels 2 to 5, the first respin fills those reels
// with wilds and so goes on; cut as it is drawn, the chain holds all twelve. Wild stack: the fifth reel
// of wilds starts a stack that every winning respin moves left; cut as the second respin is drawn, its
// win is owed and the next respin starts the stack at the third reel. Played to its end, the chain
// leaves nothing held.
TEST_P(CutRespinChain, TheRespinsLeftArePlayedOutAndPaidOnce) {
    if (heldWilds()) {
        baseStrips({{2, 3, 4}, {wild, 5, 6}});
        respinStrips({{2, 3, 4}, {wild}});
    } else {
        baseStrips({{2, 3, 4}, {5, 6, 7}, {2, 3, 4}, {5, 6, 7}, {wild}});
        wildStreakStrips({{best}});
    }
    const auto before = profile->Money();
    machine->spinPanels();
    ASSERT_TRUE(playUntil([&] { return machine->reSpinOn; }, 20)) << "the spin starts a respin";
    const int cutStack = heldWilds() ? noWildStack : 2;
    ASSERT_TRUE(playUntil(
        [&] {
            const auto held = heldChain();
            return held && (heldWilds() ? heldCells(held->chain.held) == 12 : held->chain.stack == cutStack);
        },
        40))
        << "the chain is held as its respins draw";

    if (std::get<1>(GetParam()) == Cut::None) {
        ASSERT_TRUE(playUntilNormal(60));
        EXPECT_FALSE(machine->reSpinOn);
        EXPECT_TRUE(nothingOwed());
        return;
    }
    const auto held = heldChain();
    const auto symbols = SymbolManager::Instance();
    EXPECT_EQ(held->machine, symbols->loadedScene);
    EXPECT_EQ(held->set, symbols->selectedSetIndex);
    EXPECT_EQ(held->lines, BetController::StaticPlayedLines);
    EXPECT_EQ(held->betPerLine, BetController::StaticBetPerLine);
    EXPECT_EQ(held->chain.stack, cutStack);
    const auto owed = frame::OwedCoins(lineWinRound).amount();
    if (!heldWilds()) {
        EXPECT_GT(owed, 0) << "the second respin's win is owed from its draw";
    }
    const auto coins = profile->Money();

    // The rest of the chain is played on the machine's own tables from the world's generator.
    auto random = world.random();
    const auto own = readMachineTables(held->machine, held->set);
    ASSERT_TRUE(own);
    const auto rest =
        playRestOfRespins(own->tables, own->set, held->chain, held->lines, held->betPerLine, random)
            .featureWin();
    ASSERT_GT(rest, 0) << "the respins left win, so a launch that skips them is caught";
    EXPECT_EQ(cut(), owed + rest);
    EXPECT_EQ(profile->Money(), coins + owed + rest);
    EXPECT_GE(profile->Money(), before - bets->betMoney());
    EXPECT_TRUE(nothingOwed());
    EXPECT_EQ(frame::payUnfinishedRounds(world.random()), 0) << "paid once";
}

INSTANTIATE_TEST_SUITE_P(BothMachines, CutRespinChain,
                         ::testing::Combine(::testing::Values(luckyAndWinnie, leprechaun),
                                            ::testing::Values(Cut::Kill, Cut::WayBack, Cut::None)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == luckyAndWinnie ? "HeldWild"
                                                                                          : "WildStack") +
                                    cutNames[std::size_t(std::get<1>(info.param))];
                         });

// Leprechaun's free spins: a spin whose wins use a wild holds that reel wild and spins the others
// again while each respin's wins add a wild reel, all within the one free spin. Every spin here shows
// the same window: the free spin wins with the wild of the third reel, its first respin with wilds on
// the last two, and its second with no new one, which ends the chain. Cut as the first respin is drawn,
// the bonus holds the chain beside the spins left, so that what was owed and the held state played out
// on the machine's tables make the uncut bonus; the next launch plays that state once.
class CutFreeSpinRespins : public ClassicMachine {
protected:
    CutFreeSpinRespins() { sceneTypeToPlay = leprechaun; }
    void SetUp() override {
        ClassicMachine::SetUp();
        registerBonusSettlers();
    }
};

TEST_F(CutFreeSpinRespins, TheChainLeftIsPlayedBeforeTheSpinsLeft) {
    baseStrips({{scatter}, {scatter}, {scatter}, {2, 3, 4}, {5, 6, 7}});
    freeStrips({{best}, {best}, {wild}, {cheap}, {cheap}});
    respinStrips({{best}, {best}, {cheap}, {wild}});
    machine->spinPanels();
    ASSERT_TRUE(playUntil([this] { return startPanelShown(); }, 30));
    handler->startFreeSpinAndDismissFreeSpinStartPanel();
    const auto coins = profile->Money();
    frame::OwedCoins debt(freeSpinsRound);
    ASSERT_TRUE(playUntil([&] { return machine->reSpinOn; }, 30)) << "the first free spin starts a respin";
    const auto firstSpin = debt.amount();
    ASSERT_GT(firstSpin, 0);
    ASSERT_TRUE(playUntil([&] { return debt.amount() > firstSpin; }, 30)) << "the first respin wins";
    const auto owed = debt.amount();
    const auto held = readHeldBonus(debt.heldFeature());
    ASSERT_TRUE(held);
    EXPECT_EQ(held->bonus.played, 1) << "the respins are part of the first spin";
    EXPECT_EQ(held->bonus.wildReels, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(readHeldBonus(heldBonusText(*held)), held);

    // On this machine's strips every draw is the same, so the generator plays no part.
    engine::Random any(1);
    const auto& shown = SymbolManager::Instance()->selectedWheel;
    const auto whole = playRestOfFreeSpins(
        tables(), shown, FreeSpinBonus{held->bonus.repeatTimes, 0, held->bonus.multiplier, {}}, held->lines,
        held->betPerLine, any);
    EXPECT_EQ(owed + playRestOfFreeSpins(tables(), shown, held->bonus, held->lines, held->betPerLine, any),
              whole);

    // The launch plays the held state on the machine's own tables from the world's generator.
    auto random = world.random();
    const auto own = readMachineTables(held->machine, held->set);
    ASSERT_TRUE(own);
    const auto rest =
        playRestOfFreeSpins(own->tables, own->set, held->bonus, held->lines, held->betPerLine, random);
    services->preferences = platform::Preferences::openInFolder(folder.path()).value();
    EXPECT_EQ(frame::payUnfinishedRounds(world.random()), owed + rest);
    EXPECT_EQ(profile->Money(), coins + owed + rest);
    EXPECT_TRUE(prefs().keysStartingWith("owed.").empty());
}

// The launch plays the chain as the odds do: from the paid spin that starts it, the rest of a chain is
// the uncut round's respins and the bonus they win, draw for draw.
class RestOfRespins : public testsupport::GameTest {};

TEST_F(RestOfRespins, PlaysTheChainAsTheRoundDoes) {
    for (const char* name : {"luckyandwinnie", "leprechaun"}) {
        const auto own = readMachineTables(name, 0);
        ASSERT_TRUE(own) << name;
        const bool heldWild = own->set.kind == WheelKind::ReSpinWheel;
        SymbolGrid window(own->tables.windowHeight, 5);
        for (int row = 0; row < window.rows(); ++row)
            for (int reel = 0; reel < 5; ++reel)
                window.at(row, reel) =
                    heldWild ? (row == 1 && reel > 0 ? wild : 2 + reel) : (reel == 4 ? wild : 2 + reel);
        RespinChain chain{SymbolGrid(window.rows(), 5), heldWild ? noWildStack : 4};
        if (heldWild) holdLandedWilds(own->tables, window, chain.held, false);
        std::int64_t won = 0;
        for (int seed = 1; seed <= 40; ++seed) {
            engine::Random forRound(seed), forRest(seed);
            const auto round = playRoundFrom(own->tables, own->set, window, 20, 50, forRound);
            ASSERT_GT(round.respins, 0) << name;
            const auto rest = playRestOfRespins(own->tables, own->set, chain, 20, 50, forRest);
            EXPECT_EQ(rest.featureWin(), round.featureWin()) << name << " " << seed;
            EXPECT_EQ(rest.respins, round.respins) << name << " " << seed;
            won += rest.featureWin();
        }
        EXPECT_GT(won, 0) << name << ": some chains win, so a rest that plays nothing is caught";
    }
}

// A chain that does not read is played as none: a stack past the reels would spin reels the window
// does not have.
TEST_F(RestOfRespins, AHeldChainPastTheReelsDoesNotRead) {
    const HeldRespins sound{"leprechaun", 0, 20, 50, RespinChain{SymbolGrid(3, 5), 3}};
    EXPECT_EQ(readHeldRespins(heldRespinsText(sound)), sound);
    for (int stack : {0, -1, 6, 1 << 20}) {
        auto held = sound;
        held.chain.stack = stack;
        EXPECT_FALSE(readHeldRespins(heldRespinsText(held))) << stack;
    }
    EXPECT_FALSE(readHeldRespins(heldBonusText(HeldBonus{"leprechaun", 0, 20, 50, FreeSpinBonus{}})))
        << "a held bonus is no chain";
    engine::Random random(1);
    EXPECT_EQ(settleHeldRespins("{\"stack\": 9}", random), 0);
}

} // namespace
} // namespace classic
