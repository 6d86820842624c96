// HotSeven played from the lobby as a player would: a downloaded file that stops every reel on a
// scatter forces the lucky wheel, whose one weighted segment pays a known multiple; and a long
// seeded run of spins, quick stops, auto spins, bet changes and re-entries in which every round
// ends, the coins always add up and the reels show what was scored.
#include "commerce/offers/slot_action_controller.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "frame/player_data.h"
#include "platform/services/outside_services.h"
#include "platform/temp_folder.h"
#include "progression/levelup/slot_upgrade_view_controller.h"
#include "progression/tasks/task_center.h"
#include "reels3/game_event_handler.h"
#include "reels3/gui_slot_machine.h"
#include "reels3/slot_bet_info.h"
#include "reels3/slot_line.h"
#include "reels3/victor_animation_controller.h"
#include "reels3_themes_bonus/hot_seven/hot_seven_rules.h"
#include "support/lobby_entry.h"
#include "support/long_runs.h"
#include "support/playtest.h"
#include "support/playtest_script.h"
#include "support/three_reel_play.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace {

using reels3::GUISlotMachine;
using reels3::SlotBetInfo;

// Every reel stops on a scatter; the wheel, showing the shipped multipliers, can only land on
// segment 2 (x15).
constexpr const char* allScatters = R"({
 "symbols": [{"id": 0, "type": "normal", "category": ["ghost"]},
             {"id": 1, "type": "normal", "category": ["seven", "hot_red", "red"]},
             {"id": 2, "type": "normal", "category": ["seven", "hot_blue", "blue"]},
             {"id": 3, "type": "normal", "category": ["seven", "hot_yellow", "yellow"]},
             {"id": 4, "type": "normal", "category": ["cherry", "red"]},
             {"id": 5, "type": "scatter", "category": ["scatter"]},
             {"id": 6, "type": "any", "category": ["seven"]}],
 "paylines": [[1, 1, 1]], "payways": [[1, 1, 1]], "paybacks": [80], "payways_multiply_wild_multiplier": [0],
 "allWheels": [{"wheels": {"base_wheel": [[5, 0, 5, 0], [5, 0, 5, 0], [5, 0, 5, 0]]}}],
 "allMaps": [{"probability": 1, "wheels": {"base_map": [[1, 0, 1, 0], [1, 0, 1, 0], [1, 0, 1, 0]]}}],
 "luckyWheelMultiplier": [[10, 20, 15, 30, 12, 50, 18, 25, 10, 100, 15, 20, 12, 40, 18, 30, 10, 60, 25, 15]],
 "luckyWheelProbability": [[0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]],
 "window": {"width": 3, "height": 3}
})";

// The same machine with every reel stopping on the red seven: each spin pays its one line, 80 bets.
std::string allSevens() {
    std::string file = allScatters;
    const std::string scatterReels = "[[5, 0, 5, 0], [5, 0, 5, 0], [5, 0, 5, 0]]";
    file.replace(file.find(scatterReels), scatterReels.size(), "[[1, 0, 1, 0], [1, 0, 1, 0], [1, 0, 1, 0]]");
    return file;
}

// A fresh game whose downloaded HotSeven file is `file`.
playtest::Options withMachineFile(const platform::testing::TempFolder& folder, const std::string& file) {
    playtest::installGameHooks();
    std::ofstream(folder.path() / "HotSeven_online.json") << file;
    playtest::Options options;
    options.seed = 5;
    options.dataFolder = folder.path();
    return options;
}

// A fresh game whose downloaded HotSeven file brings the lucky wheel on every spin.
playtest::Options wheelOnEverySpin(const platform::testing::TempFolder& folder) {
    return withMachineFile(folder, allScatters);
}

// Launches at level 5 and enters HotSeven from the lobby; returns the scene entered.
std::string enterAtLevel5(playtest::Driver& driver) {
    driver.setInt("level", 5);
    driver.launch();
    testsupport::passLobbyEntry(driver);
    return testsupport::enterMachine(driver, "hot seven");
}

// Runs until the wheel's spin button shows.
bool waitForTheWheel(playtest::Driver& driver) {
    for (int step = 0; step < 60 * 20 && !driver.findOrNone("wheel/panel/SpinWheel"); ++step)
        driver.steps(1);
    return bool(driver.findOrNone("wheel/panel/SpinWheel"));
}

TEST(HotSevenPlaythrough, ADownloadedFileForcesTheLuckyWheelWhichPaysItsSegmentAndTheNextSpinWorks) {
    platform::testing::TempFolder folder;
    playtest::Driver driver(wheelOnEverySpin(folder));
    EXPECT_EQ(enterAtLevel5(driver), "Slot33_2\n");
    auto profile = frame::PlayerData::Instance();
    const std::int64_t bet = SlotBetInfo::TotalBet();
    ASSERT_GT(bet, 0);
    for (int round = 1; round <= 2; ++round) {
        const std::int64_t before = profile->Money();
        driver.tap("Buttom/Spin");
        // The third reel anticipates the third scatter, so the wheel comes some 8 s later.
        for (int step = 0; step < 60 * 20 && !driver.findOrNone("wheel/panel/SpinWheel"); ++step)
            driver.steps(1);
        ASSERT_TRUE(driver.findOrNone("wheel/panel/SpinWheel")) << "round " << round;
        if (round == 1) driver.shot("hot_seven_wheel.png");
        ASSERT_TRUE(testsupport::playOut(driver));
        EXPECT_EQ(profile->Money(), before - bet + 15 * bet) << "round " << round;
        EXPECT_EQ(GUISlotMachine::Instance()->Settle().extraIncome, 15 * bet);
        EXPECT_FALSE(driver.world().find("Canvas")->findDeep("LuckyWheel(Clone)"));
    }
    driver.check();
    driver.quit();
}

// The wheel, its title and its button stay whole on the screen at every screen shape.
TEST(HotSevenPlaythrough, OnEveryScreenShapeTheLuckyWheelIsWholeOnTheScreen) {
    for (const engine::Vec2 size : {engine::Vec2{1600, 720}, engine::Vec2{1024, 768}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        platform::testing::TempFolder folder;
        auto options = wheelOnEverySpin(folder);
        options.screenSize = size;
        playtest::Driver driver(options);
        driver.setInt("level", 5);
        driver.launch();
        testsupport::passLobbyEntry(driver);
        ASSERT_EQ(testsupport::enterMachine(driver, "hot seven"), "Slot33_2\n");
        driver.tap("Buttom/Spin");
        for (int step = 0; step < 60 * 20 && !driver.findOrNone("wheel/panel/SpinWheel"); ++step)
            driver.steps(1);
        ASSERT_TRUE(driver.findOrNone("wheel/panel/SpinWheel"));
        driver.wait(1);
        for (const char* part : {"wheel/title", "wheel/disc", "wheel/panel/SpinWheel"}) {
            const auto node = driver.find(part);
            const auto rect = node->rect();
            for (const engine::Vec2 corner :
                 {engine::Vec2{rect.x, rect.y}, engine::Vec2{rect.x + rect.width, rect.y + rect.height}}) {
                const engine::Vec2 point = engine::localToScreen(*node, corner);
                EXPECT_TRUE(point.x >= 0 && point.y >= 0 && point.x <= size.x && point.y <= size.y)
                    << part << " reaches (" << point.x << ", " << point.y << ")";
            }
        }
        // The title's plate hides the machine's logo under it, so the logo shows through no letter.
        const auto screenRect = [](const engine::Node& node) {
            const auto r = node.rect();
            const auto low = engine::localToScreen(node, {r.x, r.y});
            const auto high = engine::localToScreen(node, {r.x + r.width, r.y + r.height});
            return std::array{std::min(low.x, high.x), std::min(low.y, high.y), std::max(low.x, high.x),
                              std::max(low.y, high.y)};
        };
        const auto plate = screenRect(*driver.find("wheel/title"));
        auto logo = screenRect(*driver.find("logoBand/logo"));
        // The logo's art keeps a margin over and under its letters.
        const float margin = (logo[3] - logo[1]) * 0.15f;
        logo[1] += margin;
        logo[3] -= margin;
        EXPECT_TRUE(plate[0] <= logo[0] && plate[1] <= logo[1] && plate[2] >= logo[2] && plate[3] >= logo[3])
            << "the logo reaches (" << logo[0] << ", " << logo[1] << ")-(" << logo[2] << ", " << logo[3]
            << ") past the title's plate (" << plate[0] << ", " << plate[1] << ")-(" << plate[2] << ", "
            << plate[3] << ")";
        // The falling coins pass behind the wheel and its panel, never over a multiplier or the win.
        const int coins = driver.find("wheel/coins")->siblingIndex();
        EXPECT_LT(coins, driver.find("wheel/disc")->siblingIndex());
        EXPECT_LT(coins, driver.find("wheel/panel")->siblingIndex());
        driver.tap("wheel/panel/SpinWheel");
        ASSERT_TRUE(testsupport::playOut(driver));
        driver.check();
        driver.quit();
    }
}

// The wheel speaks the player's language: its button, the title while it turns and the win's title.
TEST(HotSevenPlaythrough, TheLuckyWheelsTextsReadInThePlayersLanguage) {
    platform::testing::TempFolder folder;
    auto options = wheelOnEverySpin(folder);
    options.language = "Russian";
    playtest::Driver driver(options);
    EXPECT_EQ(enterAtLevel5(driver), "Slot33_2\n");
    driver.tap("Buttom/Spin");
    ASSERT_TRUE(waitForTheWheel(driver));
    const auto text = [&](const char* path) { return driver.find(path)->get<engine::Text>()->text(); };
    EXPECT_EQ(text("wheel/panel/SpinWheel/Caption"), "КРУТИТЬ");
    driver.tap("wheel/panel/SpinWheel");
    const auto waitFor = [&](const char* path) {
        for (int step = 0; step < 60 * 20 && !driver.findOrNone(path); ++step)
            driver.steps(1);
        return bool(driver.findOrNone(path));
    };
    ASSERT_TRUE(waitFor("wheel/panel/goodluck"));
    EXPECT_EQ(text("wheel/panel/goodluck"), "УДАЧИ!");
    ASSERT_TRUE(waitFor("wheel/panel/winTitle"));
    EXPECT_EQ(text("wheel/panel/winTitle"), "ОБЩИЙ ВЫИГРЫШ");
    ASSERT_TRUE(testsupport::playOut(driver));
    driver.check();
    driver.quit();
}

// The game closed while the wheel shows, before its spin or after it and before the payment: the
// next launch pays it once, the segment's 15 bets, the spin's stake gone.
TEST(HotSevenPlaythrough, AWheelCutBeforeOrAfterItsSpinIsPaidOnceAtTheNextLaunch) {
    for (const bool spun : {false, true}) {
        SCOPED_TRACE(spun ? "after the spin" : "before the spin");
        platform::testing::TempFolder folder;
        playtest::Driver driver(wheelOnEverySpin(folder));
        ASSERT_EQ(enterAtLevel5(driver), "Slot33_2\n");
        const std::int64_t bet = SlotBetInfo::TotalBet();
        const std::int64_t before = frame::PlayerData::Instance()->Money();
        driver.tap("Buttom/Spin");
        ASSERT_TRUE(waitForTheWheel(driver));
        if (spun) {
            driver.wait(2);
            driver.tap("wheel/panel/SpinWheel");
            driver.wait(5);
        }
        EXPECT_EQ(frame::PlayerData::Instance()->Money(), before - bet) << "nothing paid before the cut";
        testsupport::expectCoinsAtEachRelaunch(driver, before - bet + 15 * bet);
    }
}

// The back control taken right after a spin that brings the lucky wheel, before it greys out: the
// wheel's 15 bets are paid when the machine is entered again, before a new spin could replace it.
TEST(HotSevenPlaythrough, AWheelLeftByTheBackControlIsPaidWhenTheMachineIsEnteredAgain) {
    platform::testing::TempFolder folder;
    playtest::Driver driver(wheelOnEverySpin(folder));
    ASSERT_EQ(enterAtLevel5(driver), "Slot33_2\n");
    const std::int64_t bet = SlotBetInfo::TotalBet();
    const std::int64_t before = frame::PlayerData::Instance()->Money();
    ASSERT_TRUE(testsupport::leaveOnceTheSpinHolds(driver, reels3::hot_seven::luckyWheelRound));
    ASSERT_EQ(testsupport::enterMachine(driver, "hot seven"), "Slot33_2\n");
    EXPECT_EQ(frame::PlayerData::Instance()->Money(), before - bet + 15 * bet);
    testsupport::expectNothingOwed("HotSeven");
}

// The game closed or killed while the reels still roll: what their stops decided, a line win or the
// lucky wheel, is paid once at the next launch.
TEST(HotSevenPlaythrough, ASpinCutWhileItsReelsRollIsPaidOnceAtTheNextLaunch) {
    struct Cut {
        const char* what;
        std::string file;
        std::int64_t bets;
    };
    for (const Cut& cut : {Cut{"the lucky wheel", allScatters, 15}, Cut{"a line win", allSevens(), 80}}) {
        SCOPED_TRACE(cut.what);
        platform::testing::TempFolder folder;
        playtest::Driver driver(withMachineFile(folder, cut.file));
        ASSERT_EQ(enterAtLevel5(driver), "Slot33_2\n");
        const std::int64_t bet = SlotBetInfo::TotalBet();
        const std::int64_t before = frame::PlayerData::Instance()->Money();
        driver.tap("Buttom/Spin");
        driver.wait(0.5);
        auto machine = GUISlotMachine::Instance();
        ASSERT_EQ(machine->CurrentState(), &machine->Spin()) << "the reels still roll";
        EXPECT_EQ(frame::PlayerData::Instance()->Money(), before - bet);
        testsupport::expectCoinsAtEachRelaunch(driver, before - bet + cut.bets * bet);
    }
}

TEST(HotSevenPlaythrough, TwoThousandSeededSpinsWithQuickStopsAutoSpinBetChangesAndReentryAllEnd) {
    playtest::installGameHooks();
    playtest::Options options;
    options.seed = 21;
    playtest::Driver driver(options);
    testsupport::launchWithPurse(driver, 30);
    std::mt19937 random(21);
    int spins = 0;
    int finished = 0;
    int entries = 0;
    engine::Ref<testsupport::ThreeReelBooks> books;
    std::int64_t drift = 0;
    const int wanted = testsupport::longRun(2000, 10);
    while (spins < wanted) {
        if (!books) {
            ASSERT_EQ(testsupport::enterMachine(driver, "HotSeven"), "Slot33_2\n");
            ++entries;
            books = driver.world().find(GUISlotMachine::nodeName)->add<testsupport::ThreeReelBooks>();
            driver.steps(1);
        }
        testsupport::closeOutOfCoins(driver);
        const int action = int(random() % 20);
        if (action < 2) {
            driver.tap(action == 0 ? "Buttom/BetPlus" : "Buttom/BetMinus");
        } else if (action == 2) {
            // Auto spin for a while, cancelled by a hold during a roll.
            driver.hold("Buttom/Spin", 0.7);
            driver.wait(6 + double(random() % 10));
            // The hold must come early in a roll: one that ends as the reels stop reaches the
            // settle, which ignores it, and the series goes on.
            auto machine = GUISlotMachine::Instance();
            for (int tries = 0; tries < 5 && machine->AutoSpin().ShouldContinue; ++tries) {
                for (int step = 0; step < 60 * 60 && machine->CurrentState() == &machine->Spin(); ++step)
                    driver.steps(1);
                for (int step = 0; step < 60 * 60 && machine->CurrentState() != &machine->Spin(); ++step) {
                    testsupport::helpAlong(driver, step);
                    driver.steps(1);
                }
                driver.hold("Buttom/Spin", 0.7);
            }
            if (!testsupport::playOut(driver)) {
                for (auto& button : driver.buttons())
                    ADD_FAILURE() << "tappable: " << button->path();
                driver.shot("hot_seven_stuck.png");
                FAIL() << "auto spin did not end, spin " << spins << " in "
                       << machine->CurrentState()->StateTypeString;
            }
        } else {
            driver.tap("Buttom/Spin");
            if (action < 10) {
                driver.wait(0.05 * double(random() % 12));
                // A refused spin's out-of-coins popup takes the tap instead.
                if (!testsupport::closeOutOfCoins(driver)) driver.tap("Buttom/Spin");
            }
            if (!testsupport::playOut(driver)) {
                for (auto& button : driver.buttons())
                    ADD_FAILURE() << "tappable: " << button->path();
                FAIL() << "a round did not end, spin " << spins;
            }
        }
        spins = finished + books->rounds;
        if (books->rounds >= wanted / 5) {
            // Back to the lobby and in again: the books of this visit must add up.
            drift += frame::PlayerData::Instance()->Money() - books->expected;
            EXPECT_EQ(books->mismatches, 0) << books->firstMismatch;
            finished += books->rounds;
            // The bar's buttons light up again 0.2 s after the machine is idle.
            driver.wait(0.3);
            driver.tap("TopBar/Back");
            for (int step = 0; step < 60 * 20 && driver.sceneName() != "HomePage"; ++step) {
                testsupport::helpAlong(driver, step);
                driver.steps(1);
            }
            driver.settleScreen();
            books = {};
        }
        testsupport::expectNothingOwed("HotSeven");
        driver.check();
    }
    if (books) {
        drift += frame::PlayerData::Instance()->Money() - books->expected;
        EXPECT_EQ(books->mismatches, 0) << books->firstMismatch;
    }
    EXPECT_EQ(drift, 0);
    EXPECT_GE(entries, 5);
    driver.quit();
}

} // namespace
