// LuckyWild played from the lobby as a player would, with its downloaded package: a downloaded file
// whose third reel nearly always stops on the wild and whose first two show sevens or blanks forces
// wild respins, by hand and in auto spin, with exact coins, the wild reel held without anticipation,
// and an ordinary paid spin of all three reels after the chain; and a long seeded run of spins,
// quick stops, auto spins, bet changes and re-entries in which every round ends and the coins add up.
#include "reels3_themes_respin/lucky_wild/lucky_wild_respin.h"

#include "frame/player_data.h"
#include "playthroughs/respin_long_run.h"
#include "reels3/game_event_handler.h"
#include "reels3/gui_slot_machine.h"
#include "reels3/slot_line.h"
#include "support/lobby_entry.h"
#include "support/long_runs.h"
#include "support/playtest.h"
#include "support/three_reel_play.h"

#include <gtest/gtest.h>

namespace {

using reels3::GUISlotMachine;
using reels3::lucky_wild::LuckyWildBonusFSMManager;

// Three sevens pay 7 total bets, the wild standing in for one; nothing else pays.
constexpr const char* wildOnTheRight = R"({
 "symbols": [{"id": 0, "type": "normal", "category": ["ghost"]},
             {"id": 1, "type": "wild", "category": ["wild"], "wildMultiplier": 1},
             {"id": 2, "type": "normal", "category": ["seven"]}],
 "paylines": [[1, 1, 1]], "payways": [[2, 2, 2]], "paybacks": [7],
 "payways_multiply_wild_multiplier": [0],
 "allWheels": [{"wheels": {"base_wheel": [[1, 0, 2, 0], [1, 0, 2, 0], [1, 0, 2, 0]]}}],
 "allMaps": [{"probability": 1, "wheels": {"base_map": [[0, 1, 3, 0], [0, 1, 3, 0], [1000, 1, 0, 0]]}}],
 "window": {"width": 3, "height": 3}
})";
constexpr std::int64_t winBets = 7;

// Records every spin: whether it was paid, the reels that stopped, the stops the spin state waited
// for, its win and whether the third reel anticipated.
class SpinLog : public engine::Component {
public:
    struct Spin {
        bool paid = true;
        std::vector<int> stopped;
        int awaited = 3;
        std::int64_t win = 0;
        bool anticipated = false;
        bool heldMarkShown = false;
    };
    std::vector<Spin> spins;

protected:
    void onStart() override {
        auto hub = reels3::GameEventHandler::Instance();
        hub->onGameWillSpin.addFor(*this, [this] {
            auto machine = GUISlotMachine::Instance();
            Spin spin;
            spin.paid = !machine->Spin().isFreeSpin();
            spin.awaited = machine->Spin().TargetSpinLineNumber;
            auto bonus = LuckyWildBonusFSMManager::Instance();
            spin.heldMarkShown =
                bonus->heldMarks.size() == 3 && bonus->heldMarks[2] && bonus->heldMarks[2]->activeSelf();
            spins.push_back(spin);
        });
        hub->onSingleLineFinishSpin.addFor(*this, [this](int reel) { spins.back().stopped.push_back(reel); });
        hub->onLineTurnOnAnticipation.addFor(*this, [this](int reel) {
            if (reel == 2) spins.back().anticipated = true;
        });
        hub->onSlotResultFixed.addFor(*this, [this](std::int64_t win) { spins.back().win = win; });
    }
};

class LuckyWildPlaythrough : public testsupport::DownloadedMachinePlaythrough<SpinLog> {
protected:
    void SetUp() override { enter("LuckyWild", wildOnTheRight, 12); }

    // The spins of the log as a player sees them: every respin follows a win, leaves the held wild
    // reel standing (no stop, no anticipation, its lock shown) and waits for two stops; every paid
    // spin rolls all three reels. Returns the number of respins.
    int checkSpins() const {
        int respins = 0;
        for (std::size_t i = 0; i < log->spins.size(); ++i) {
            const auto& spin = log->spins[i];
            if (spin.paid) {
                EXPECT_EQ(spin.stopped, (std::vector<int>{0, 1, 2})) << "paid spin " << i;
                EXPECT_EQ(spin.awaited, 3) << "paid spin " << i;
                continue;
            }
            ++respins;
            EXPECT_TRUE(i > 0 && log->spins[i - 1].win > 0) << "respin " << i << " after a loss";
            EXPECT_EQ(spin.stopped, (std::vector<int>{0, 1})) << "respin " << i;
            EXPECT_EQ(spin.awaited, 2) << "respin " << i;
            EXPECT_FALSE(spin.anticipated) << "respin " << i;
            EXPECT_TRUE(spin.heldMarkShown) << "respin " << i;
        }
        return respins;
    }

    // Respins so far, checking nothing (while a spin still rolls).
    int respinsSoFar() const {
        int count = 0;
        for (const auto& spin : log->spins)
            count += !spin.paid;
        return count;
    }
    std::int64_t wins() const {
        std::int64_t count = 0;
        for (const auto& spin : log->spins)
            count += spin.win > 0;
        return count;
    }
    std::int64_t paidSpins() const {
        std::int64_t count = 0;
        for (const auto& spin : log->spins)
            count += spin.paid;
        return count;
    }
};

TEST_F(LuckyWildPlaythrough, AWinWithTheWildHoldsItsReelWhileTheOthersRespinUntilOneLoses) {
    auto profile = frame::PlayerData::Instance();
    const std::int64_t before = profile->Money();
    bool shot = false;
    // Paid spins until a chain has been played and a paid spin followed it.
    for (int round = 0; round < 12 && !(respinsSoFar() > 0 && log->spins.back().paid); ++round) {
        driver->tap("Buttom/Spin");
        if (!shot)
            for (int step = 0; step < 60 * 30 && !shot; ++step) {
                driver->steps(1);
                if (auto machine = GUISlotMachine::Instance();
                    machine->Spin().isFreeSpin() && machine->CurrentState() == &machine->Spin()) {
                    driver->steps(20);
                    driver->shot("lucky_wild_respin.png");
                    shot = true;
                }
            }
        ASSERT_TRUE(testsupport::playOut(*driver, testsupport::respinRoundSeconds)) << "round " << round;
    }
    EXPECT_GT(checkSpins(), 0);
    EXPECT_TRUE(log->spins.back().paid);
    EXPECT_EQ(profile->Money(), before - paidSpins() * bet + wins() * winBets * bet);
    EXPECT_FALSE(LuckyWildBonusFSMManager::Instance()->wildFreeSpinOn);
    EXPECT_EQ(GUISlotMachine::Instance()->Spin().TargetSpinLineNumber, 3);
    driver->check();
    driver->quit();
}

// The game closed or killed while a respin's reels roll, where the rest of the chain wins: the next
// launch pays what the chain has drawn and plays the rest of it out by the machine's rules.
// A seed whose launch draws win the respin after the cut.
class LuckyWildCutPlaythrough : public LuckyWildPlaythrough {
protected:
    void SetUp() override { enter("LuckyWild", wildOnTheRight, 13); }
};

TEST_F(LuckyWildCutPlaythrough, AChainCutWhileARespinRollsIsPlayedOutOnceAtTheNextLaunch) {
    const auto seed = driver->options().seed;
    ASSERT_TRUE(testsupport::playUntilHeld(*driver, reels3::lucky_wild::respinsRound, [seed] {
        auto machine = GUISlotMachine::Instance();
        engine::Random launch(seed);
        return machine->Spin().isFreeSpin() && machine->CurrentState() == &machine->Spin() &&
               reels3::lucky_wild::settleHeldRespins(
                   frame::OwedCoins(reels3::lucky_wild::respinsRound).heldFeature(), launch) > 0;
    }));
    testsupport::expectHeldFeaturePaidAtEachRelaunch(*driver, reels3::lucky_wild::respinsRound,
                                                     reels3::lucky_wild::settleHeldRespins);
}

TEST_F(LuckyWildPlaythrough, AutoSpinPlaysTheChainsBetweenItsPaidSpins) {
    auto profile = frame::PlayerData::Instance();
    const std::int64_t before = profile->Money();
    auto books = startAutoSpin();
    auto machine = GUISlotMachine::Instance();
    // Some paid spins and a chain into the series, a hold during a paid roll ends it.
    for (int step = 0;
         step < 60 * 600 && !(books->rounds >= 4 && respinsSoFar() > 0 && log->spins.back().paid &&
                              machine->CurrentState() == &machine->Spin());
         ++step)
        driver->steps(1);
    driver->hold("Buttom/Spin", 0.7);
    ASSERT_TRUE(testsupport::playOut(*driver, testsupport::respinRoundSeconds * 2));
    EXPECT_GT(checkSpins(), 0);
    EXPECT_EQ(books->rounds, paidSpins());
    EXPECT_EQ(profile->Money(), before - paidSpins() * bet + wins() * winBets * bet);
    EXPECT_EQ(profile->Money(), books->expected);
    EXPECT_EQ(books->mismatches, 0) << books->firstMismatch;
    driver->check();
    driver->quit();
}

// On a 4:3 screen the gap left of the frame is narrower than the tips: they shrink into it and
// still hide no reel while the chain runs.
class LuckyWildOnANarrowScreen : public testsupport::DownloadedMachinePlaythrough<SpinLog> {
protected:
    void SetUp() override { enter("LuckyWild", wildOnTheRight, 12, {1024, 768}); }
};

TEST_F(LuckyWildOnANarrowScreen, TheChainTipsStandBesideTheReels) {
    bool sawTips = false, tipsOverAReel = false;
    for (int round = 0; round < 12 && !sawTips; ++round) {
        driver->tap("Buttom/Spin");
        for (int step = 0; step < 60 * 60 && !testsupport::idle(); ++step) {
            testsupport::helpAlong(*driver, step);
            driver->steps(1);
            auto tips = LuckyWildBonusFSMManager::Instance()->bonusTipsObject;
            if (tips && tips->activeInHierarchy()) {
                sawTips = true;
                tipsOverAReel |= testsupport::coversTheMachine(*tips);
            }
        }
    }
    EXPECT_TRUE(sawTips);
    EXPECT_FALSE(tipsOverAReel);
    driver->check();
    driver->quit();
}

TEST(LuckyWildLongRun, TwoThousandSeededSpinsWithQuickStopsAutoSpinBetChangesAndReentryAllEnd) {
    const int wanted = testsupport::longRun(2000, 10);
    int respins = 0;
    // No chain outlives its round: back at rest all three reels spin again.
    testsupport::respinLongRun(
        "LuckyWild", 44, wanted,
        [] {
            EXPECT_FALSE(LuckyWildBonusFSMManager::Instance()->wildFreeSpinOn);
            EXPECT_EQ(GUISlotMachine::Instance()->Spin().TargetSpinLineNumber, 3);
        },
        respins);
    EXPECT_GT(respins, wanted / 40);
}

} // namespace
