// WildCannonFire played from the lobby: a downloaded file that stops every reel on a seven round the
// cannon forces the cannon feature, by hand and in auto spin, whose lucky shells upgrade the centre
// row before it pays; and a long seeded run in which every round ends and the coins add up.
#include "frame/player_data.h"
#include "platform/temp_folder.h"
#include "playthroughs/respin_long_run.h"
#include "reels3/gui_slot_machine.h"
#include "reels3/slot_bet_info.h"
#include "reels3/slot_line.h"
#include "reels3_themes_respin/fire_cannon/fire_cannon_animation.h"
#include "reels3_themes_respin/fire_cannon/fire_cannon_rules.h"
#include "reels3_themes_respin/held_respins.h"
#include "support/lobby_entry.h"
#include "support/long_runs.h"
#include "support/playtest.h"
#include "support/playtest_script.h"
#include "support/three_reel_play.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>

namespace {

using reels3::GUISlotMachine;
using reels3::SlotBetInfo;

// Sevens round the cannon on every spin, and two fires: two lucky shells, each raising a seven to
// the plain wild and on to the x2 wild, or the cannon to x2 and x3.
constexpr const char* cannonAlways = R"({
 "symbols": [{"id": 0, "type": "normal", "category": ["bar"]}, {"id": 1, "type": "normal", "category": ["bar"]},
             {"id": 2, "type": "normal", "category": ["bar"]},
             {"id": 3, "type": "wild", "category": ["cannon"], "wildMultiplier": 1},
             {"id": 4, "type": "wild", "category": ["cannon"], "wildMultiplier": 2},
             {"id": 5, "type": "wild", "category": ["cannon"], "wildMultiplier": 3},
             {"id": 6, "type": "wild", "category": ["wild"], "wildMultiplier": 1},
             {"id": 7, "type": "wild", "category": ["wild"], "wildMultiplier": 2},
             {"id": 8, "type": "wild", "category": ["wild"], "wildMultiplier": 3},
             {"id": 9, "type": "wild", "category": ["wild"], "wildMultiplier": 4},
             {"id": 10, "type": "wild", "category": ["wild"], "wildMultiplier": 5},
             {"id": 11, "type": "wild", "category": ["wild"], "wildMultiplier": 8},
             {"id": 12, "type": "wild", "category": ["wild"], "wildMultiplier": 10},
             {"id": 13, "type": "normal", "category": ["seven"]}, {"id": 14, "type": "normal", "category": ["bar", "seven"]},
             {"id": 15, "type": "any", "category": ["bar"]}, {"id": 16, "type": "any", "category": ["seven"]},
             {"id": 17, "type": "any", "category": ["wild", "cannon"]}, {"id": 18, "type": "normal", "category": ["ghost"]}],
 "paylines": [[1, 1, 1]], "payways": [[13, 13, 13], [17, 17, 17]], "paybacks": [26, 32],
 "payways_multiply_wild_multiplier": [1, 1],
 "allWheels": [{"wheels": {"base_wheel": [[13, 18, 13, 18], [3, 18, 3, 18], [13, 18, 13, 18]]}}],
 "allMaps": [{"probability": 1, "wheels": {"base_map": [[1, 0, 1, 0], [1, 0, 1, 0], [1, 0, 1, 0]]}}],
 "upgradeNumber": [2],
 "window": {"width": 3, "height": 3}
})";

// Levels climbed by one centre symbol of the fixture, and the multiplier it shows then.
const std::map<int, std::pair<int, int>> fixtureLevels{{13, {0, 1}}, {6, {1, 1}}, {7, {2, 2}},
                                                       {3, {0, 1}},  {4, {1, 2}}, {5, {2, 3}}};

// What the fixture's centre row pays, in total bets: sevens with wilds 26, three wilds 32, times
// every multiplier on the line.
std::int64_t fixturePay(const std::vector<int>& centres) {
    bool allWild = true;
    std::int64_t multiplier = 1;
    for (int id : centres) {
        allWild = allWild && id != 13;
        multiplier *= fixtureLevels.at(id).second;
    }
    return (allWild ? 32 : 26) * multiplier;
}

std::vector<int> centreRow() {
    std::vector<int> centres;
    for (const auto& line : GUISlotMachine::Instance()->AllLines)
        centres.push_back(line->OutCome[1]);
    return centres;
}

class FireCannonPlaythrough : public ::testing::Test {
protected:
    void enterWithFixture(playtest::Driver& driver) {
        driver.setInt("level", 14);
        driver.launch();
        testsupport::passLobbyEntry(driver);
        // The machine sits far along the lobby's grid: a swipe brings it near first.
        driver.drag("Content/Machine6", "Content/Machine6", {-400, 0});
        driver.wait(1);
        ASSERT_EQ(testsupport::enterMachine(driver, "wildCannonFire"), "Slot33_2\n");
    }

    // Plays out the round under way and checks what it paid against the centre row it ended on:
    // two upgrade steps in all, paid as the hand table says.
    void expectTwoUpgradesPaid(playtest::Driver& driver, std::int64_t before, std::int64_t bet) {
        ASSERT_TRUE(testsupport::playOut(driver));
        const auto centres = centreRow();
        int steps = 0;
        for (int id : centres) {
            ASSERT_TRUE(fixtureLevels.count(id)) << "centre " << id;
            steps += fixtureLevels.at(id).first;
        }
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(frame::PlayerData::Instance()->Money(), before - bet + fixturePay(centres) * bet);
    }

    platform::testing::TempFolder folder;
};

TEST_F(FireCannonPlaythrough, ADownloadedFileForcesTheCannonWhoseLuckyShellsUpgradeTheCentreRowBeforeItPays) {
    playtest::installGameHooks();
    {
        std::ofstream file(folder.path() / "wildCannonFire_online.json");
        file << cannonAlways;
    }
    playtest::Options options;
    options.seed = 7;
    options.dataFolder = folder.path();
    playtest::Driver driver(options);
    enterWithFixture(driver);
    auto profile = frame::PlayerData::Instance();
    auto machine = GUISlotMachine::Instance();
    auto books = driver.world().find(GUISlotMachine::nodeName)->add<testsupport::ThreeReelBooks>();
    const std::int64_t bet = SlotBetInfo::TotalBet();
    ASSERT_GT(bet, 0);

    // By hand: the tips rise while the cannon fires, and go again before the win is paid.
    std::int64_t before = profile->Money();
    driver.tap("Buttom/Spin");
    for (int step = 0; step < 60 * 10 && machine->CurrentState() != &machine->Settle(); ++step)
        driver.steps(1);
    driver.wait(1.2);
    auto tips = driver.world().find("Canvas/FireCannon_tips(Clone)");
    ASSERT_TRUE(tips);
    EXPECT_FLOAT_EQ(tips->anchoredPosition().y, reels3::fire_cannon::FireCannonAnimation::tipsShownY);
    driver.shot("fire_cannon_feature.png");
    expectTwoUpgradesPaid(driver, before, bet);
    EXPECT_FLOAT_EQ(tips->anchoredPosition().y, reels3::fire_cannon::FireCannonAnimation::tipsRestPosition.y);
    driver.shot("fire_cannon_paid.png");

    // In auto spin: every round fires and pays; a hold during a roll ends the series.
    before = profile->Money();
    const int roundsBefore = books->rounds;
    driver.hold("Buttom/Spin", 0.7);
    for (int step = 0; step < 60 * 90 && books->rounds < roundsBefore + 3; ++step) {
        testsupport::helpAlong(driver, step);
        driver.steps(1);
    }
    for (int step = 0; step < 60 * 60 && machine->CurrentState() != &machine->Spin(); ++step) {
        testsupport::helpAlong(driver, step);
        driver.steps(1);
    }
    driver.hold("Buttom/Spin", 0.7);
    ASSERT_TRUE(testsupport::playOut(driver, 90));
    EXPECT_GE(books->rounds, roundsBefore + 3);
    EXPECT_EQ(profile->Money(), books->expected);
    EXPECT_EQ(books->mismatches, 0) << books->firstMismatch;

    // The next paid spin is an ordinary one: its bet is taken and it plays the cannon again.
    before = profile->Money();
    driver.tap("Buttom/Spin");
    EXPECT_EQ(profile->Money(), before - bet);
    expectTwoUpgradesPaid(driver, before, bet);
    EXPECT_EQ(books->mismatches, 0) << books->firstMismatch;
    driver.check();
    driver.quit();
}

// The game closed or killed after the window that fires the cannon is drawn, while the reels roll or
// while the cannon fires: the next launch pays the window's win as the shells have left it and fires
// the rest of the cannon by the machine's rules.
TEST_F(FireCannonPlaythrough, ACannonCutBeforeOrWhileItFiresIsPlayedOutOnceAtTheNextLaunch) {
    namespace fc = reels3::fire_cannon;
    struct Cut {
        const char* what;
        std::function<bool()> here;
    };
    const Cut cuts[] = {
        {"while the reels roll",
         [] { return GUISlotMachine::Instance()->CurrentState() == &GUISlotMachine::Instance()->Spin(); }},
        {"while the cannon fires",
         [] {
             const auto held = reels3::readHeldRespins(frame::OwedCoins(fc::upgradeRound).heldFeature());
             return held && held->rest.value("fires", -1) >= 0;
         }},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.what);
        platform::testing::TempFolder data;
        playtest::installGameHooks();
        std::ofstream(data.path() / "wildCannonFire_online.json") << cannonAlways;
        playtest::Options options;
        options.seed = 7;
        options.dataFolder = data.path();
        playtest::Driver driver(options);
        enterWithFixture(driver);
        ASSERT_TRUE(testsupport::playUntilHeld(driver, fc::upgradeRound, cut.here));
        driver.steps(90);
        testsupport::expectHeldFeaturePaidAtEachRelaunch(driver, fc::upgradeRound, fc::settleHeldUpgrades);
    }
}

// Two thousand seeded spins of the shipped file mixed with quick stops, auto spin, bet changes and a
// visit to the lobby every 400 spins: every round ends and every visit's coins add up.
TEST_F(FireCannonPlaythrough, TwoThousandMixedSpinsEndAndAddUp) {
    int fired = 0;
    testsupport::MixedRun run;
    run.machine = "wildCannonFire";
    run.swipeToLaterMachines = true;
    // Between rounds the tips are away; a fire since the last look left its shells' draw.
    run.atRest = [&fired] {
        if (auto tips = engine::World::current().find("Canvas/FireCannon_tips(Clone)")) {
            EXPECT_FLOAT_EQ(tips->anchoredPosition().y,
                            reels3::fire_cannon::FireCannonAnimation::tipsRestPosition.y);
        }
        if (auto animation = reels3::fire_cannon::FireCannonAnimation::Instance()) {
            fired += !animation->LuckyDrawBox.empty();
            animation->LuckyDrawBox.clear();
        }
    };
    testsupport::playSeededMixedRun(41, run, testsupport::longRun(2000, 10));
    EXPECT_GT(fired, 0) << "the cannon never fired";
}

} // namespace
