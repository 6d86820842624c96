// SuperComboRespin played from the lobby as a player would: a downloaded file whose normal stops
// always show red sevens and whose respin stops always show blue sevens forces a whole chain of
// five respins, by hand and in auto spin, with exact coins and an ordinary paid spin after it; and
// a long seeded run of spins, quick stops, auto spins, bet changes and re-entries in which every
// round ends and the coins always add up.
#include "reels3_themes_respin/super_combo_respin/super_combo_respin_rules.h"
#include "reels3_themes_respin/super_combo_respin/super_combo_respin_settle.h"

#include "frame/player_data.h"
#include "playthroughs/respin_long_run.h"
#include "reels3/game_event_handler.h"
#include "reels3/gui_slot_machine.h"
#include "reels3/line_halo_mask.h"
#include "support/lobby_entry.h"
#include "support/long_runs.h"
#include "support/playtest.h"
#include "support/three_reel_play.h"

#include <gtest/gtest.h>

namespace {

using reels3::GUISlotMachine;
using reels3::super_combo_respin::SuperComboRespinSettleFSMManager;

// Red sevens pay 7 total bets on paid spins; every respin shows blue sevens, 3 total bets times the
// multiplier. A chain: 7 + 3 x (1 + 2 + 3 + 4 + 5) = 52 total bets for one bet.
constexpr const char* alwaysSevens = R"({
 "symbols": [{"id": 0, "type": "normal", "category": ["ghost"]},
             {"id": 1, "type": "wild", "category": ["wild"], "wildMultiplier": 1},
             {"id": 2, "type": "normal", "category": ["seven", "red"]},
             {"id": 3, "type": "normal", "category": ["seven", "blue"]}],
 "paylines": [[1, 1, 1]], "payways": [[2, 2, 2], [3, 3, 3]], "paybacks": [7, 3],
 "payways_multiply_wild_multiplier": [0, 0],
 "allWheels": [{"wheels": {"base_wheel": [[2, 0, 3, 0], [2, 0, 3, 0], [2, 0, 3, 0]]}}],
 "allMaps": [{"probability": 1, "wheels": {"base_map": [[1, 0, 0, 0], [1, 0, 0, 0], [1, 0, 0, 0]],
                                          "freespin_map": [[0, 0, 1, 0], [0, 0, 1, 0], [0, 0, 1, 0]]}}],
 "window": {"width": 3, "height": 3}
})";
constexpr std::int64_t chainBets = 52;
constexpr int redSeven = 2;
constexpr int blueSeven = 3;
// A chain with the third reel anticipating every stop lasts some 50 s.
constexpr double chainSeconds = 120;

// Records every settled spin: whether it was paid, the centre symbol of the first reel and the
// multiplier it was settled at.
class SpinLog : public engine::Component {
public:
    struct Spin {
        bool paid;
        int centre;
        int multiplier;
    };
    std::vector<Spin> spins;

protected:
    void onStart() override {
        reels3::GameEventHandler::Instance()->onSlotResultFixed.addFor(*this, [this](std::int64_t) {
            auto machine = GUISlotMachine::Instance();
            const auto& window = machine->Settle().result.raw_outcome_matrix;
            spins.push_back({machine->Settle().ShouldAddEx(), window.at(0).at(1),
                             SuperComboRespinSettleFSMManager::Instance()->rewardMultiplier()});
        });
    }
};

// The spins of one chain, as the log must show them from `first` on.
void expectChain(const std::vector<SpinLog::Spin>& spins, std::size_t first) {
    ASSERT_GE(spins.size(), first + 6);
    EXPECT_TRUE(spins[first].paid);
    EXPECT_EQ(spins[first].centre, redSeven);
    EXPECT_EQ(spins[first].multiplier, 0);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_FALSE(spins[first + std::size_t(k)].paid) << "respin " << k;
        EXPECT_EQ(spins[first + std::size_t(k)].centre, blueSeven) << "respin " << k;
        EXPECT_EQ(spins[first + std::size_t(k)].multiplier, k) << "respin " << k;
    }
}

class SuperComboRespinPlaythrough : public testsupport::DownloadedMachinePlaythrough<SpinLog> {
protected:
    void SetUp() override { enter("SuperComboRespin", alwaysSevens, 8); }
};

TEST_F(SuperComboRespinPlaythrough,
       AForcedChainPaysEachRespinTimesItsMultiplierAndTheNextPaidSpinIsOrdinary) {
    auto profile = frame::PlayerData::Instance();
    for (int round = 0; round < 2; ++round) {
        const std::int64_t before = profile->Money();
        driver->tap("Buttom/Spin");
        if (round == 0) {
            // The multiplied count-up of the second respin, over the reels.
            for (int step = 0; step < 60 * 60 && !driver->findOrNone("superComboRespinWinText(Clone)/Text");
                 ++step)
                driver->steps(1);
            ASSERT_TRUE(driver->findOrNone("superComboRespinWinText(Clone)/Text"));
            driver->shot("super_combo_respin_count_up.png");
            // The big halo keeps its picture's aspect in its rectangle: both pictures (the chain's
            // and the normal one) must have the rectangle's shape, or the halo stands narrower than
            // the reels.
            auto halos = reels3::LineHaloMask::Instance();
            ASSERT_TRUE(halos->bigImage && halos->bigImage->preserveAspect);
            const auto frame = halos->bigImage->node()->size();
            ASSERT_EQ(halos->bigSpriteLists.size(), 2u);
            for (const auto& picture : halos->bigSpriteLists)
                EXPECT_NEAR(picture->size.x / picture->size.y, frame.x / frame.y, 0.05);
        }
        ASSERT_TRUE(testsupport::playOut(*driver, chainSeconds)) << "round " << round;
        EXPECT_EQ(profile->Money(), before + (chainBets - 1) * bet) << "round " << round;
        EXPECT_EQ(SuperComboRespinSettleFSMManager::Instance()->rewardMultiplier(), 0);
        expectChain(log->spins, std::size_t(round) * 6);
    }
    driver->check();
    driver->quit();
}

// The game closed while the second respin counts up to twice its line win: the extra, one more line
// win of 3 bets, and the rest of the chain are paid at the next launch, once.
TEST_F(SuperComboRespinPlaythrough, AnExtraCutDuringItsCountUpIsPaidOnceAtTheNextLaunch) {
    auto profile = frame::PlayerData::Instance();
    const std::int64_t before = profile->Money();
    driver->tap("Buttom/Spin");
    for (int step = 0; step < 60 * 60 && !driver->findOrNone("superComboRespinWinText(Clone)/Text"); ++step)
        driver->steps(1);
    ASSERT_TRUE(driver->findOrNone("superComboRespinWinText(Clone)/Text"));
    driver->wait(1);
    // Paid so far: the spin's 7 bets, the first respin's 3 and the second's line win of 3.
    ASSERT_EQ(profile->Money(), before + (7 + 3 + 3 - 1) * bet);
    // Owed: the second respin's extra of 3, and the chain's three respins to come, 3 bets at 3, 4, 5.
    testsupport::expectCoinsAtEachRelaunch(*driver, before + (chainBets - 1) * bet);
}

// The game closed or killed while the second respin's reels roll: the next launch pays the respin's
// drawn win and extra, and plays the chain's last three respins out, every one a win at its
// multiplier: 7 bets and 3 times 1 + 2 + 3 + 4 + 5.
TEST_F(SuperComboRespinPlaythrough, AChainCutWhileARespinRollsIsPlayedOutOnceAtTheNextLaunch) {
    const std::int64_t before = frame::PlayerData::Instance()->Money();
    ASSERT_TRUE(testsupport::playUntilHeld(*driver, reels3::super_combo_respin::respinsRound, [] {
        auto machine = GUISlotMachine::Instance();
        auto settle = SuperComboRespinSettleFSMManager::Instance();
        return machine->CurrentState() == &machine->Spin() && settle->rewardMultiplier() == 2;
    }));
    driver->steps(60);
    testsupport::expectCoinsAtEachRelaunch(*driver, before - bet + chainBets * bet);
}

// The back control taken right after a spin that starts a chain, before it greys out: the spin's
// 7 bets and its whole chain are paid when the machine is entered again, before a new spin could
// replace what that visit left.
TEST_F(SuperComboRespinPlaythrough, AChainLeftByTheBackControlIsPaidWhenTheMachineIsEnteredAgain) {
    const std::int64_t before = frame::PlayerData::Instance()->Money();
    const frame::OwedCoins chain(reels3::super_combo_respin::respinsRound);
    driver->tap("Buttom/Spin");
    for (int step = 0; step < 10 && !chain.holdsFeature(); ++step)
        driver->steps(1);
    ASSERT_TRUE(chain.holdsFeature());
    driver->tap("TopBar/Back");
    for (int step = 0; step < 60 * 20 && driver->sceneName() != "HomePage"; ++step) {
        testsupport::helpAlong(*driver, step);
        driver->steps(1);
    }
    ASSERT_EQ(driver->sceneName(), "HomePage");
    ASSERT_EQ(testsupport::enterMachine(*driver, "SuperComboRespin"), "Slot33_2\n");
    EXPECT_EQ(frame::PlayerData::Instance()->Money(), before - bet + chainBets * bet);
    testsupport::expectNothingOwed("SuperComboRespin");
}

TEST_F(SuperComboRespinPlaythrough, AutoSpinPlaysWholeChainsBetweenPaidSpins) {
    auto profile = frame::PlayerData::Instance();
    const std::int64_t before = profile->Money();
    auto books = startAutoSpin();
    auto machine = GUISlotMachine::Instance();
    // The second paid spin of the series is charged as its roll starts; a hold during it ends the
    // series after its chain.
    for (int step = 0; step < 60 * 240 && books->rounds < 2; ++step)
        driver->steps(1);
    ASSERT_EQ(books->rounds, 2);
    ASSERT_EQ(machine->CurrentState(), &machine->Spin());
    driver->hold("Buttom/Spin", 0.7);
    ASSERT_TRUE(testsupport::playOut(*driver, chainSeconds * 2));
    ASSERT_EQ(books->rounds, 2);
    EXPECT_EQ(profile->Money(), before + 2 * (chainBets - 1) * bet);
    EXPECT_EQ(profile->Money(), books->expected);
    EXPECT_EQ(books->mismatches, 0) << books->firstMismatch;
    for (std::size_t chain = 0; chain < 2; ++chain)
        expectChain(log->spins, chain * 6);
    EXPECT_EQ(log->spins.size(), 12u);
    driver->check();
    driver->quit();
}

TEST(SuperComboRespinLongRun, TwoThousandSeededSpinsWithQuickStopsAutoSpinBetChangesAndReentryAllEnd) {
    const int wanted = testsupport::longRun(2000, 10);
    int respins = 0;
    // No chain outlives its round: back at rest the multiplier is 0 and the reels draw normally.
    testsupport::respinLongRun(
        "SuperComboRespin", 33, wanted,
        [] {
            EXPECT_EQ(SuperComboRespinSettleFSMManager::Instance()->rewardMultiplier(), 0);
            EXPECT_FALSE(reels3::super_combo_respin::SuperComboRespinBonusFSMManager::Instance()->isInRespin);
        },
        respins);
    // Chains came: about one paid spin in eight starts one.
    EXPECT_GT(respins, wanted / 20);
}

} // namespace
