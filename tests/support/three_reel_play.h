#pragma once

// What the long three-reel playthroughs share: the books of a machine visit and the help a player
// gives a round (closing covers and popups) until the machine waits again.
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "frame/owed_coins.h"
#include "frame/player_data.h"
#include "platform/services/outside_services.h"
#include "platform/services_bundle.h"
#include "platform/temp_folder.h"
#include "progression/levelup/slot_upgrade_view_controller.h"
#include "progression/tasks/task_center.h"
#include "reels3/game_event_handler.h"
#include "reels3/gui_slot_machine.h"
#include "reels3/slot_bet_info.h"
#include "reels3/slot_line.h"
#include "support/lobby_entry.h"
#include "support/playtest.h"
#include "support/playtest_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <string>

namespace testsupport {

// Keeps the books of every spin: the coins before it, what it took and what it paid, and the bonus
// of each level-up confirmed on the way.
class ThreeReelBooks : public engine::Component {
public:
    int rounds = 0;
    int mismatches = 0;
    std::int64_t expected = 0;
    std::string firstMismatch;
    // Whether each paid spin also checks that the tiles show the window that was scored (machines
    // whose tiles draw stacks over several cells check that themselves).
    bool checkTiles = true;

protected:
    void onStart() override {
        auto hub = reels3::GameEventHandler::Instance();
        hub->onGamePrepareSpin.add(this, &ThreeReelBooks::charged);
        hub->onSlotResultFixed.add(this, &ThreeReelBooks::paid);
        hub->onWinExtraMoney.add(this, &ThreeReelBooks::paid);
        expected = frame::PlayerData::Instance()->Money();
        // A daily task finished by a spin pays its reward at once.
        progression::TaskCenter::getInstance()->coinsPaid.addFor(
            *this, [this](std::int64_t coins) { expected += coins; });
    }
    void onUpdate() override {
        if (auto view = world().findComponent<progression::SlotUpgradeViewController>();
            view && view != levelUp_) {
            levelUp_ = view;
            counted_ = false;
        }
        if (levelUp_ && levelUp_->didComfirm && !counted_) {
            counted_ = true;
            expected += frame::PlayerData::Instance()->levelUPBonusCoins();
        }
    }
    void onDestroy() override {
        if (auto hub = reels3::GameEventHandler::Instance()) hub->onGamePrepareSpin.removeAll(this);
    }

private:
    void charged() {
        expected -= reels3::SlotBetInfo::TotalBet();
        ++rounds;
    }
    void paid(std::int64_t win) {
        expected += win;
        // The window scored is the one the tiles show.
        auto machine = reels3::GUISlotMachine::Instance();
        if (!checkTiles || !machine) return;
        const auto& scored = machine->Settle().result.raw_outcome_matrix;
        for (std::size_t r = 0; r < machine->AllLines.size() && r < scored.size(); ++r) {
            const auto& line = machine->AllLines[r];
            if (scored[r] != line->OutCome) note("window differs from reel " + std::to_string(r));
            if (line->tiles.size() < 2 || scored[r].size() < 3) continue;
            const bool ghost = scored[r][1] == machine->sceneSymbolManager->ghostIdx;
            const bool shown = ghost ? line->tiles[0]->currentSymbolID == scored[r][0] &&
                                           line->tiles[1]->currentSymbolID == scored[r][2]
                                     : line->tiles[1]->currentSymbolID == scored[r][1];
            if (!shown) note("reel " + std::to_string(r) + " shows another symbol than was scored");
        }
    }
    engine::Ref<progression::SlotUpgradeViewController> levelUp_;
    bool counted_ = false;
    void note(std::string what) {
        if (mismatches++ == 0) firstMismatch = std::move(what);
    }
};

// Helps a machine round along as a player would, every half second: closes an ad or offer cover,
// spins a wheel, picks a gift box, takes a cash offer, collects a view, closes a popup, skips the
// multiplier wheel.
inline void helpAlong(playtest::Driver& driver, int step) {
    auto& covers = platform::outsideServices().covers;
    if (auto top = covers.top())
        for (const auto& button : top->buttons)
            if (button.closes) {
                covers.press(button.name);
                break;
            }
    if (step % 30 != 29) return;
    for (const char* control : {"wheel/panel/SpinWheel", "gift_boxes/Box0", "wheelPage/SpinWheel",
                                "gameview/TakeOffer", "View/Collect", "Close", "Column/Skip"})
        if (driver.findOrNone(control)) {
            // A view still growing in takes the tap itself; the next try reaches the control.
            try {
                driver.tap(control);
            } catch (const playtest::Failure&) {
            }
            return;
        }
}

// Closes the out-of-coins popup that a spin the coins do not cover opened, as a player would; true
// when there was one.
// Whether a picture shown under `node` lies over the running machine's frame (the reels and their
// border), where it would hide symbols (compared as rectangles on screen).
inline bool coversTheMachine(const engine::Node& node) {
    auto bounds = [](const std::array<engine::Vec3, 4>& c) {
        return std::array<float, 4>{std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y),
                                    std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)};
    };
    auto frame = node.world().find("Canvas/slotMachineObject/machineFrame");
    if (!frame || !node.activeInHierarchy()) return false;
    const auto machine = bounds(frame->worldCorners());
    for (const auto& image : node.getAllInChildren<engine::Image>()) {
        if (!image->isActiveAndEnabled() || image->alpha() <= 0) continue;
        const auto picture = bounds(image->node()->worldCorners());
        if (picture[0] < machine[2] && machine[0] < picture[2] && picture[1] < machine[3] &&
            machine[1] < picture[3])
            return true;
    }
    return false;
}

inline bool closeOutOfCoins(playtest::Driver& driver) {
    constexpr const char* close = "OutofMoneyPanel(Clone)/Frame/Close";
    if (!driver.findOrNone(close)) return false;
    // It pops in from nothing in 0.2 s.
    driver.wait(0.3);
    driver.tap(close);
    return true;
}

// Launches the game at a level with a purse for a long run, and passes the day's entry pages.
inline void launchWithPurse(playtest::Driver& driver, int level, const char* money = "900000000") {
    driver.setInt("level", level);
    driver.setText("money", money);
    driver.launch();
    passLobbyEntry(driver);
}

// Cuts a running game's round short both ways and launches each cut twice: each launch must find
// exactly `coins`, what the round owed paid at the first launch and never again. A kill is the data
// folder as it stands between two steps, every step's commit in it and no teardown; a quit is the
// game closed as its window's close button does.
inline void expectCoinsAtEachRelaunch(playtest::Driver& driver, std::int64_t coins) {
    platform::testing::TempFolder killed;
    std::filesystem::copy(driver.options().dataFolder, killed.path(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    driver.quit();
    const auto launchTwice = [coins](playtest::Driver& game, const char* cut) {
        for (int launch = 1; launch <= 2; ++launch) {
            game.launch();
            EXPECT_EQ(frame::PlayerData::Instance()->Money(), coins) << cut << ", launch " << launch;
            game.quit();
        }
    };
    launchTwice(driver, "quit");
    auto options = driver.options();
    options.dataFolder = killed.path();
    playtest::Driver afterKill(options);
    launchTwice(afterKill, "kill");
}

// A machine waiting for the player owes nothing: every round it played has handed its coins over
// and left no record that the next launch would pay a second time.
inline void expectNothingOwed(const std::string& machine) {
    const auto owed = platform::services().preferences.keysStartingWith("owed.");
    EXPECT_TRUE(owed.empty()) << machine << " at rest still owes: " << owed.front();
}

// Enters a machine from the lobby with the playtest word, and returns what it printed: the scene.
inline std::string enterMachine(playtest::Driver& driver, const std::string& machine) {
    std::ostringstream out;
    (*playtest::findWord("enter"))(driver, {machine}, out);
    return out.str();
}

// The machine waits for the player: bets can change and no auto spin is about to start.
inline bool idle() {
    auto machine = reels3::GUISlotMachine::Instance();
    return machine && machine->CanChangeBet() && !machine->Normal().prepareToAutoSpin;
}

// Runs until the machine is idle again, helping along; false after `limit` seconds.
inline bool playOut(playtest::Driver& driver, double limit = 60) {
    for (int step = 0; step < int(limit * 60); ++step) {
        if (idle()) return true;
        helpAlong(driver, step);
        driver.steps(1);
    }
    return idle();
}

// Leaves the machine by its back control, as a player would: an offer or an ad shown on the way
// out is closed.
inline void backToLobby(playtest::Driver& driver) {
    driver.wait(0.3);
    driver.tap("TopBar/Back");
    for (int step = 0; step < 60 * 20 && driver.sceneName() != "HomePage"; ++step) {
        helpAlong(driver, step);
        driver.steps(1);
    }
    driver.settleScreen();
}

// Spins and takes the back control in the first steps after the spin's reels are drawn, before the
// control greys out, once the spin holds its feature under `round`; false when it never holds it or
// the lobby does not come back.
inline bool leaveOnceTheSpinHolds(playtest::Driver& driver, const char* round) {
    const frame::OwedCoins held(round);
    driver.tap("Buttom/Spin");
    for (int step = 0; step < 10 && !held.holdsFeature(); ++step)
        driver.steps(1);
    if (!held.holdsFeature()) return false;
    driver.tap("TopBar/Back");
    for (int step = 0; step < 60 * 20 && driver.sceneName() != "HomePage"; ++step) {
        helpAlong(driver, step);
        driver.steps(1);
    }
    return driver.sceneName() == "HomePage";
}

// Closes an ad or offer cover that came up on its own, so the next tap reaches the game.
inline void closeCovers(playtest::Driver& driver) {
    for (int step = 0; step < 60 && platform::outsideServices().covers.top(); ++step) {
        helpAlong(driver, step);
        driver.steps(1);
    }
}

// One seeded action of a long run on the machine shown: a bet change, a short auto-spin series
// ended by a hold early in a paid roll, or a spin, often stopped early. A spin the coins do not cover
// opens the out-of-coins popup, which is closed as a player would. False (with the reason in `why`)
// when the machine did not come back to waiting within `roundSeconds`.
inline bool playMixedAction(playtest::Driver& driver, std::mt19937& random, std::string& why,
                            double roundSeconds = 60) {
    closeCovers(driver);
    closeOutOfCoins(driver);
    const int action = int(random() % 20);
    if (action < 2) {
        driver.tap(action == 0 ? "Buttom/BetPlus" : "Buttom/BetMinus");
        return true;
    }
    if (action == 2) {
        driver.hold("Buttom/Spin", 0.7);
        driver.wait(5);
        auto machine = reels3::GUISlotMachine::Instance();
        // A hold ends the series only during a paid auto spin's roll, not during free spins.
        for (int tries = 0; tries < 20 && machine->AutoSpin().ShouldContinue; ++tries) {
            for (int step = 0; step < 60 * 60 && machine->CurrentState() == &machine->Spin(); ++step) {
                helpAlong(driver, step);
                driver.steps(1);
            }
            for (int step = 0; step < 60 * 60 && !(machine->CurrentState() == &machine->Spin() &&
                                                   machine->Spin().cameFrom(reels3::ProcessState::AutoSpin));
                 ++step) {
                // A series the coins no longer cover ends by itself: no spin is coming.
                if (idle()) break;
                helpAlong(driver, step);
                driver.steps(1);
            }
            if (idle()) break;
            closeCovers(driver);
            driver.hold("Buttom/Spin", 0.7);
        }
        if (!playOut(driver, roundSeconds)) why = "auto spin did not end";
        return why.empty();
    }
    driver.tap("Buttom/Spin");
    if (action < 10) {
        driver.wait(0.05 * double(random() % 12));
        closeCovers(driver);
        // A refused spin's out-of-coins popup takes the tap instead.
        if (!closeOutOfCoins(driver)) driver.tap("Buttom/Spin");
    }
    if (!playOut(driver, roundSeconds)) why = "a round did not end";
    return why.empty();
}

// Back in the lobby the day's wheel may open again until it is spun: waits for it, closes it, and
// swipes the grid toward the later machines.
inline void swipeToLaterMachines(playtest::Driver& driver) {
    driver.wait(1.5);
    driver.settle();
    driver.drag("Content/Machine6", "Content/Machine6", {-400, 0});
    driver.wait(1);
}

// A long seeded run of one three-reel machine.
struct MixedRun {
    std::string machine;
    // Whether the books also check that the tiles show the scored window (not for machines that
    // draw stacks).
    bool checkTiles = true;
    // The longest a round may take, its feature included.
    double roundSeconds = 60;
    // Each entry follows a swipe to the later machines of the lobby, which brings the machine near.
    bool swipeToLaterMachines = false;
    // Called on every visit's books when the machine is up (to count a feature, say).
    std::function<void(ThreeReelBooks&)> onEnter;
    // Called after every action, with the machine waiting again.
    std::function<void()> atRest;
};

// Plays `wanted` seeded rounds of the machine entered from the lobby, mixed with quick stops, auto
// spin, bet changes and a visit to the lobby after every fifth of them: every round must end and
// every visit's coins add up.
inline void playMixedRun(playtest::Driver& driver, std::mt19937& random, int wanted, const MixedRun& run) {
    int finished = 0;
    engine::Ref<ThreeReelBooks> books;
    // A run whose spins are all refused (no coins left for the lowest bet) must fail, not go on.
    int actions = 0;
    while (finished + (books ? books->rounds : 0) < wanted) {
        ASSERT_LT(++actions, wanted * 10) << run.machine << ": the spins stopped counting";
        if (!books) {
            if (run.swipeToLaterMachines) testsupport::swipeToLaterMachines(driver);
            ASSERT_EQ(enterMachine(driver, run.machine), "Slot33_2\n") << run.machine;
            books = driver.world().find(reels3::GUISlotMachine::nodeName)->add<ThreeReelBooks>();
            books->checkTiles = run.checkTiles;
            if (run.onEnter) run.onEnter(*books);
            driver.steps(1);
        }
        std::string why;
        ASSERT_TRUE(playMixedAction(driver, random, why, run.roundSeconds))
            << run.machine << ": " << why << ", spin " << finished + books->rounds;
        if (run.atRest) run.atRest();
        expectNothingOwed(run.machine);
        EXPECT_EQ(books->mismatches, 0) << run.machine << ": " << books->firstMismatch;
        if (books->rounds >= wanted / 5) {
            EXPECT_EQ(frame::PlayerData::Instance()->Money(), books->expected) << run.machine;
            finished += books->rounds;
            backToLobby(driver);
            books = {};
        }
        driver.check();
    }
    if (books) {
        EXPECT_EQ(frame::PlayerData::Instance()->Money(), books->expected) << run.machine;
        backToLobby(driver);
    }
}

// Plays `wanted` rounds of the run, as `playMixedRun` does, in a fresh game of that seed launched at
// `level` with `purse` coins.
inline void playSeededMixedRun(unsigned seed, const MixedRun& run, int wanted, int level = 30,
                               const char* purse = "900000000") {
    playtest::installGameHooks();
    playtest::Options options;
    options.seed = seed;
    playtest::Driver driver(options);
    launchWithPurse(driver, level, purse);
    std::mt19937 random(seed);
    playMixedRun(driver, random, wanted, run);
    driver.quit();
}

} // namespace testsupport
