// The sliding machines played from the lobby: downloaded files whose reels stop either on a blank
// under a sliding symbol or on a plain one, so some spins slide and some do not, played by hand and
// in auto spin with every spin's pay checked against what the slide made of the window; and long
// seeded runs of spins, quick stops, auto spins, bet changes and re-entries in which every round
// ends and the coins always add up.
#include "frame/owed_coins.h"
#include "frame/player_data.h"
#include "platform/temp_folder.h"
#include "playthroughs/respin_long_run.h"
#include "reels3/game_event_handler.h"
#include "reels3/gui_slot_machine.h"
#include "reels3/slot_bet_info.h"
#include "reels3/slot_line.h"
#include "reels3_themes_respin/sliding/sliding_animation.h"
#include "reels3_themes_respin/sliding777_respin/sliding777_respin_theme.h"
#include "reels3_themes_respin/sliding_diamond/sliding_diamond_theme.h"
#include "reels3_themes_respin/triple_double_pay_sliding/triple_double_pay_sliding_theme.h"
#include "support/lobby_entry.h"
#include "support/long_runs.h"
#include "support/playtest.h"
#include "support/three_reel_play.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

namespace {

using reels3::GUISlotMachine;
using reels3::SlotBetInfo;

// Reel stops 1 (a blank under the down stone, over a triple bar) and 2 (the triple bar) are equally
// likely: a stop on 1 nudges the stone into the centre. Three stones pay 40, three bars 25, a mix
// nothing.
constexpr const char* diamondNudgeOrNot = R"({
 "symbols": [{"id": 0, "type": "normal", "category": ["ghost"]},
             {"id": 1, "type": "wild", "category": ["wild"]},
             {"id": 2, "type": "normal", "category": ["diamond", "down"]},
             {"id": 3, "type": "normal", "category": ["diamond", "up"]},
             {"id": 4, "type": "normal", "category": ["bar"]}],
 "paylines": [[1, 1, 1]], "payways": [[2, 2, 2], [4, 4, 4]], "paybacks": [40, 25],
 "payways_multiply_wild_multiplier": [0, 0],
 "allWheels": [{"wheels": {"base_wheel": [[2, 0, 4, 0], [2, 0, 4, 0], [2, 0, 4, 0]]}}],
 "allMaps": [{"probability": 1, "wheels": {"base_map": [[0, 1, 1, 0], [0, 1, 1, 0], [0, 1, 1, 0]]}}],
 "window": {"width": 3, "height": 3}
})";

// Reel 0 stops on a blank under a x3 wild or on a seven, reel 1 under a x2 wild, reel 2 under a x5
// wild (which has no pay picture), or on a seven, equally likely; the wilds slide down. Three sevens
// pay 10, times the wilds that stand in for them.
constexpr const char* payWildOrNot = R"({
 "symbols": [{"id": 0, "type": "normal", "category": ["ghost"]},
             {"id": 1, "type": "wild", "category": ["wild"], "wildMultiplier": 3},
             {"id": 2, "type": "wild", "category": ["wild"], "wildMultiplier": 2},
             {"id": 3, "type": "normal", "category": ["seven", "red"]},
             {"id": 4, "type": "wild", "category": ["wild"], "wildMultiplier": 5}],
 "paylines": [[1, 1, 1]], "payways": [[3, 3, 3]], "paybacks": [10], "payways_multiply_wild_multiplier": [1],
 "allWheels": [{"wheels": {"base_wheel": [[1, 0, 3, 0], [2, 0, 3, 0], [4, 0, 3, 0]]}}],
 "allMaps": [{"probability": 1, "wheels": {"base_map": [[0, 1, 1, 0], [0, 1, 1, 0], [0, 1, 1, 0]]}}],
 "window": {"width": 3, "height": 3}
})";

// The middle reel always stops on the triple seven, so every paid spin starts respins; the outer
// reels stop on a blank under a wild (which slides down between blanks) or on a bar, equally likely.
// Wild, seven, wild pays 10 and earns the next respin.
constexpr const char* respinAlways = R"({
 "symbols": [{"id": 0, "type": "normal", "category": ["ghost"]},
             {"id": 1, "type": "wild", "category": ["wild"]},
             {"id": 2, "type": "normal", "category": ["bar"]},
             {"id": 3, "type": "normal", "category": ["seven"]}],
 "paylines": [[1, 1, 1]], "payways": [[3, 3, 3]], "paybacks": [10], "payways_multiply_wild_multiplier": [0],
 "allWheels": [{"wheels": {"base_wheel": [[1, 0, 2, 0], [3, 0, 2, 0], [1, 0, 2, 0]]}}],
 "allMaps": [{"probability": 1, "wheels": {"base_map": [[0, 1, 1, 0], [1, 0, 0, 0], [0, 1, 1, 0]]}}],
 "window": {"width": 3, "height": 3}
})";

// What a checked spin of a fixture must have done: the expected window after the slide and its pay
// in total bets, from the window as the reels stopped.
using Expectation = std::function<std::pair<std::vector<std::vector<int>>, int>(
    const std::vector<std::vector<int>>& stopped)>;

// Checks every settle of the machine against the fixture's expectation: the window scored, the win
// paid, and that a slid spin leaves the slide's counter at rest for the next one.
class SlideChecker : public engine::Component {
public:
    Expectation expectation;
    // Run when the reels of a spin have stopped, before the settle.
    std::function<void()> onStop = [] {};
    engine::Ref<reels3::sliding::SlidingAnimation> animation;
    int spins = 0;
    int slid = 0;
    // Slid spins that paid.
    int slidWins = 0;
    // A spin that followed a slid spin and did not slide itself.
    int plainAfterSlide = 0;
    int mismatches = 0;
    std::string first;

protected:
    void onStart() override {
        auto hub = reels3::GameEventHandler::Instance();
        hub->onGameFinishSpin.add(this, &SlideChecker::stopped);
        hub->onSlotResultFixed.add(this, &SlideChecker::paid);
    }
    void onDestroy() override {
        if (auto hub = reels3::GameEventHandler::Instance()) {
            hub->onGameFinishSpin.removeAll(this);
            hub->onSlotResultFixed.removeAll(this);
        }
    }

private:
    void stopped() {
        onStop();
        window_.clear();
        for (const auto& line : GUISlotMachine::Instance()->AllLines)
            window_.push_back(line->OutCome);
    }
    void paid(std::int64_t win) {
        ++spins;
        const auto [after, multiple] = expectation(window_);
        const bool slide = after != window_;
        const auto& scored = GUISlotMachine::Instance()->Settle().result.raw_outcome_matrix;
        if (scored != after) note("spin " + std::to_string(spins) + ": another window was scored");
        if (win != multiple * SlotBetInfo::TotalBet())
            note("spin " + std::to_string(spins) + ": paid " + std::to_string(win));
        if (animation && (animation->SpinProcess() != 0 || !animation->FinishAction.empty()))
            note("spin " + std::to_string(spins) + ": the slide did not come to rest");
        if (!slide && lastSlid_) ++plainAfterSlide;
        if (slide) ++slid;
        if (slide && multiple > 0) ++slidWins;
        lastSlid_ = slide;
    }
    void note(std::string what) {
        if (mismatches++ == 0) first = std::move(what);
    }
    std::vector<std::vector<int>> window_;
    bool lastSlid_ = false;
};

void endAutoSpin(playtest::Driver& driver);

struct Fixture {
    const char* scene;
    const char* file;
    Expectation expectation;
    std::function<engine::Ref<reels3::sliding::SlidingAnimation>()> animation;
    // Checks of what the machine shows after a round played by hand and just after the next spin
    // has started.
    std::function<void()> afterRound = [] {};
    std::function<void()> atNextSpin = [] {};
    std::function<void()> onStop = [] {};
};

// Plays a fixture by hand, then in auto spin; the coins move by exactly the bets and the checked pays.
void playFixture(const Fixture& fixture, int level) {
    playtest::installGameHooks();
    platform::testing::TempFolder folder;
    {
        std::ofstream file(folder.path() / (std::string(fixture.scene) + "_online.json"));
        file << fixture.file;
    }
    playtest::Options options;
    options.seed = 7;
    options.dataFolder = folder.path();
    playtest::Driver driver(options);
    driver.setInt("level", level);
    driver.setText("money", "1000000");
    driver.launch();
    testsupport::passLobbyEntry(driver);
    ASSERT_EQ(testsupport::enterMachine(driver, fixture.scene), "Slot33_2\n");
    auto checker = driver.world().find(GUISlotMachine::nodeName)->add<SlideChecker>();
    checker->expectation = fixture.expectation;
    checker->animation = fixture.animation();
    checker->onStop = fixture.onStop;
    auto books = driver.world().find(GUISlotMachine::nodeName)->add<testsupport::ThreeReelBooks>();
    driver.steps(1);
    // By hand until a slid spin has been followed by an ordinary one twice, and a slide has paid.
    for (int round = 0; round < 200 && (checker->plainAfterSlide < 2 || checker->slidWins < 1); ++round) {
        testsupport::closeCovers(driver);
        driver.tap("Buttom/Spin");
        driver.steps(2);
        fixture.atNextSpin();
        ASSERT_TRUE(testsupport::playOut(driver)) << "round " << round;
        fixture.afterRound();
        if (round == 0) driver.shot(std::string(fixture.scene) + "_slide.png");
    }
    EXPECT_GE(checker->plainAfterSlide, 2);
    EXPECT_GE(checker->slidWins, 1);
    const int byHand = checker->spins;
    // Auto spin for a while, ended by a hold during a roll.
    testsupport::closeCovers(driver);
    driver.hold("Buttom/Spin", 0.7);
    driver.wait(20);
    endAutoSpin(driver);
    ASSERT_TRUE(testsupport::playOut(driver));
    EXPECT_GE(checker->spins - byHand, 4) << "auto spin played too few spins";
    EXPECT_GT(checker->slid, 2);
    EXPECT_EQ(checker->mismatches, 0) << checker->first;
    EXPECT_EQ(books->mismatches, 0) << books->firstMismatch;
    EXPECT_EQ(frame::PlayerData::Instance()->Money(), books->expected);
    driver.check();
    driver.quit();
}

std::pair<std::vector<std::vector<int>>, int> diamondExpectation(std::vector<std::vector<int>> window) {
    int stones = 0;
    int bars = 0;
    for (auto& reel : window) {
        // A blank centre under the down stone: the stone comes to the centre and stays on top.
        if (reel[1] == 0) reel[1] = reel[0];
        stones += reel[1] == 2;
        bars += reel[1] == 4;
    }
    return {window, stones == 3 ? 40 : bars == 3 ? 25 : 0};
}

TEST(SlidingMachinesPlaythrough, SlidingDiamondNudgesByHandAndInAutoSpinPayWhatTheNudgedWindowShows) {
    playFixture({"SlidingDiamond", diamondNudgeOrNot, diamondExpectation,
                 [] {
                     return engine::Ref<reels3::sliding::SlidingAnimation>(
                         reels3::sliding_diamond::SlidingDiamondAnimation::Instance());
                 }},
                16);
}

// Ends an auto-spin series by holding the spin button early in one of its rolls.
void endAutoSpin(playtest::Driver& driver) {
    auto machine = GUISlotMachine::Instance();
    for (int tries = 0; tries < 20 && machine->AutoSpin().ShouldContinue; ++tries) {
        for (int step = 0; step < 60 * 60 && machine->CurrentState() == &machine->Spin(); ++step)
            driver.steps(1);
        for (int step = 0; step < 60 * 60 && machine->CurrentState() != &machine->Spin(); ++step) {
            testsupport::helpAlong(driver, step);
            driver.steps(1);
        }
        testsupport::closeCovers(driver);
        driver.hold("Buttom/Spin", 0.7);
    }
}

// Two thousand seeded spins of the machine mixed with quick stops, auto spin, bet changes and a visit
// to the lobby every fifth of them: every round ends, every visit's coins add up and the reels show
// what was scored.
void mixedLongRun(playtest::Driver& driver, const char* name, std::mt19937& random) {
    int finished = 0;
    engine::Ref<testsupport::ThreeReelBooks> books;
    const int wanted = testsupport::longRun(2000, 10);
    while (finished + (books ? books->rounds : 0) < wanted) {
        if (!books) {
            ASSERT_EQ(testsupport::enterMachine(driver, name), "Slot33_2\n") << name;
            books = driver.world().find(GUISlotMachine::nodeName)->add<testsupport::ThreeReelBooks>();
            driver.steps(1);
        }
        testsupport::closeCovers(driver);
        const int action = int(random() % 20);
        if (action < 2) {
            driver.tap(action == 0 ? "Buttom/BetPlus" : "Buttom/BetMinus");
        } else if (action == 2) {
            driver.hold("Buttom/Spin", 0.7);
            driver.wait(4 + double(random() % 8));
            endAutoSpin(driver);
            ASSERT_TRUE(testsupport::playOut(driver)) << name << ": auto spin did not end";
        } else {
            driver.tap("Buttom/Spin");
            if (action < 10) {
                driver.wait(0.05 * double(random() % 12));
                testsupport::closeCovers(driver);
                driver.tap("Buttom/Spin");
            }
            if (!testsupport::playOut(driver)) {
                driver.shot(std::string(name) + "_stuck.png");
                for (auto& button : driver.buttons())
                    ADD_FAILURE() << "tappable: " << button->path();
                FAIL() << name << ": a round did not end in "
                       << GUISlotMachine::Instance()->CurrentState()->StateTypeString;
            }
        }
        if (books->rounds >= wanted / 5) {
            EXPECT_EQ(frame::PlayerData::Instance()->Money(), books->expected) << name;
            EXPECT_EQ(books->mismatches, 0) << name << ": " << books->firstMismatch;
            finished += books->rounds;
            testsupport::backToLobby(driver);
            books = {};
        }
        driver.check();
    }
    if (books) {
        EXPECT_EQ(frame::PlayerData::Instance()->Money(), books->expected) << name;
        EXPECT_EQ(books->mismatches, 0) << name << ": " << books->firstMismatch;
        testsupport::backToLobby(driver);
    }
}

std::pair<std::vector<std::vector<int>>, int> respinExpectation(std::vector<std::vector<int>> window) {
    bool wilds = true;
    for (auto& reel : window) {
        // A blank under a wild: the wild comes to the centre, blanks above and below it.
        if (reel[1] == 0 && reel[0] == 1) reel = {0, 1, 0};
        if (&reel != &window[1]) wilds = wilds && reel[1] == 1;
    }
    return {window, wilds && window[1][1] == 3 ? 10 : 0};
}

TEST(SlidingMachinesPlaythrough, Sliding777RespinHoldsTheMiddleReelForRespinsWhileTheyWin) {
    namespace r7 = reels3::sliding777_respin;
    int respins = 0;
    int chains = 0;
    std::vector<int> held;
    Fixture fixture{"Sliding777Respin", respinAlways, respinExpectation, [] {
                        return engine::Ref<reels3::sliding::SlidingAnimation>(
                            r7::Sliding777RespinAnimation::Instance());
                    }};
    fixture.onStop = [&] {
        auto machine = GUISlotMachine::Instance();
        auto bonus = r7::Sliding777RespinBonusFSMManager::Instance();
        if (!machine->Spin().cameFrom(reels3::ProcessState::Bonus)) {
            EXPECT_FALSE(bonus->respinOn);
            EXPECT_EQ(machine->Spin().TargetSpinLineNumber, 3);
            return;
        }
        // A respin: two reels stopped, the middle one held, the tips shown beside the reels.
        ++respins;
        EXPECT_TRUE(bonus->respinOn);
        EXPECT_EQ(machine->Spin().TargetSpinLineNumber, 2);
        EXPECT_EQ(machine->AllLines[1]->OutCome, (std::vector<int>{0, 3, 0}));
        EXPECT_TRUE(bonus->RespinTipsObject()->activeInHierarchy());
        EXPECT_FALSE(testsupport::coversTheMachine(*bonus->RespinTipsObject()))
            << "the tips hide the held reel";
    };
    fixture.afterRound = [&] {
        auto machine = GUISlotMachine::Instance();
        auto bonus = r7::Sliding777RespinBonusFSMManager::Instance();
        EXPECT_FALSE(bonus->respinOn);
        EXPECT_EQ(machine->Spin().TargetSpinLineNumber, 3);
        EXPECT_FALSE(bonus->RespinTipsObject()->activeInHierarchy());
        ++chains;
    };
    playFixture(fixture, 40);
    // Every paid spin by hand started respins, and some respins won the next.
    EXPECT_GT(respins, chains);
}

// The game closed or killed while a respin's outer reels roll, where the rest of the chain wins:
// the next launch pays what the chain has drawn and plays its respins to come out by the machine's
// rules.
TEST(SlidingMachinesPlaythrough, A777ChainCutWhileARespinRollsIsPlayedOutOnceAtTheNextLaunch) {
    namespace r7 = reels3::sliding777_respin;
    platform::testing::TempFolder folder;
    constexpr unsigned seed = 5;
    auto driver = testsupport::enterWithDownload(folder.path(), "Sliding777Respin", respinAlways, seed);
    ASSERT_TRUE(testsupport::playUntilHeld(*driver, r7::respinsRound, [] {
        auto machine = GUISlotMachine::Instance();
        engine::Random launch(seed);
        return machine->Spin().isFreeSpin() && machine->CurrentState() == &machine->Spin() &&
               r7::settleHeldRespins(frame::OwedCoins(r7::respinsRound).heldFeature(), launch) > 0;
    }));
    testsupport::expectHeldFeaturePaidAtEachRelaunch(*driver, r7::respinsRound, r7::settleHeldRespins);
}

TEST(SlidingMachinesPlaythrough, ADownloaded777FileWhoseRespinsNeverEndIsReplacedByTheBuiltInOne) {
    namespace r7 = reels3::sliding777_respin;
    playtest::installGameHooks();
    platform::testing::TempFolder folder;
    const auto download = folder.path() / "Sliding777Respin_online.json";
    {
        // Without wilds on the outer reels and with the trigger symbol paying on its own, every respin
        // would win another.
        std::string endless = respinAlways;
        endless.replace(
            endless.find(
                R"("payways": [[3, 3, 3]], "paybacks": [10], "payways_multiply_wild_multiplier": [0])"),
            std::string(
                R"("payways": [[3, 3, 3]], "paybacks": [10], "payways_multiply_wild_multiplier": [0])")
                .size(),
            R"("payways": [[3, 3, 3], [3]], "paybacks": [10, 1], "payways_multiply_wild_multiplier": [0, 0])");
        endless.replace(endless.find("[[1, 0, 2, 0], [3, 0, 2, 0], [1, 0, 2, 0]]"), 42,
                        "[[2, 0, 2, 0], [3, 0, 2, 0], [2, 0, 2, 0]]");
        std::ofstream(download) << endless;
    }
    playtest::Options options;
    options.dataFolder = folder.path();
    playtest::Driver driver(options);
    driver.setInt("level", 40);
    driver.launch();
    testsupport::passLobbyEntry(driver);
    ASSERT_EQ(testsupport::enterMachine(driver, "Sliding777Respin"), "Slot33_2\n");
    // The machine plays the built-in file's ten symbols, and the download is gone to be fetched again.
    EXPECT_EQ(r7::Sliding777RespinSymbolEntityManager::Instance()->symbols.size(), 10u);
    EXPECT_FALSE(std::filesystem::exists(download));
    driver.tap("Buttom/Spin");
    ASSERT_TRUE(testsupport::playOut(driver));
    driver.check();
    driver.quit();
}

// One machine's long run, from a launch of its own.
void longRunOf(const char* name, unsigned seed) {
    playtest::installGameHooks();
    playtest::Options options;
    options.seed = seed;
    playtest::Driver driver(options);
    testsupport::launchWithPurse(driver, 40);
    std::mt19937 random(seed);
    mixedLongRun(driver, name, random);
    if (!::testing::Test::HasFatalFailure()) driver.quit();
}

TEST(SlidingMachinesPlaythrough, TwoThousandMixedSpinsOfSlidingDiamondEndAndAddUp) {
    longRunOf("SlidingDiamond", 41);
}

TEST(SlidingMachinesPlaythrough, TwoThousandMixedSpinsOfTripleDoublePaySlidingEndAndAddUp) {
    longRunOf("TripleDoublePaySliding", 43);
}

TEST(SlidingMachinesPlaythrough, TwoThousandMixedSpinsOfSliding777RespinEndAndAddUp) {
    longRunOf("Sliding777Respin", 47);
}

} // namespace
