#pragma once

// What the respin machines' playthroughs share: entering a machine that plays a downloaded file, and
// the long seeded run of spins, quick stops, auto-spin series, bet changes and re-entries from the
// lobby, with the books of every visit kept and checked.
#include "frame/owed_coins.h"
#include "frame/player_data.h"
#include "platform/preference_encodings.h"
#include "platform/services_bundle.h"
#include "platform/temp_folder.h"
#include "reels3/gui_slot_machine.h"
#include "reels3/slot_bet_info.h"
#include "support/lobby_entry.h"
#include "support/three_reel_play.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>

namespace testsupport {

// A whole respin chain lasts up to about 50 s (the third reel may anticipate every stop).
inline constexpr double respinRoundSeconds = 120;

// A game launched on a data folder holding the downloaded file "<scene>_online.json", in the machine.
inline std::unique_ptr<playtest::Driver> enterWithDownload(const std::filesystem::path& folder,
                                                           const std::string& scene, const char* file,
                                                           unsigned seed, engine::Vec2 screen = {1280, 720}) {
    std::ofstream(folder / (scene + "_online.json")) << file;
    playtest::Options options;
    options.seed = seed;
    options.dataFolder = folder;
    options.screenSize = screen;
    auto driver = launchAtLobby(options);
    EXPECT_EQ(enterMachine(*driver, scene), "Slot33_2\n");
    return driver;
}

// A playthrough of a machine entered from the lobby on a downloaded file, with a spin log (a
// component recording what the test checks) on the machine's node and the total bet it plays at.
template <class SpinLog>
class DownloadedMachinePlaythrough : public ::testing::Test {
protected:
    platform::testing::TempFolder folder;
    std::unique_ptr<playtest::Driver> driver;
    engine::Ref<SpinLog> log;
    std::int64_t bet = 0;

    void enter(const std::string& scene, const char* file, unsigned seed, engine::Vec2 screen = {1280, 720}) {
        driver = enterWithDownload(folder.path(), scene, file, seed, screen);
        ASSERT_EQ(driver->sceneName(), "Slot33_2");
        log = driver->world().find(reels3::GUISlotMachine::nodeName)->template add<SpinLog>();
        driver->steps(1);
        bet = reels3::SlotBetInfo::TotalBet();
        ASSERT_GT(bet, 0);
    }

    // Keeps the books of the machine from now on and starts auto spin with a long press.
    engine::Ref<ThreeReelBooks> startAutoSpin() {
        auto books = driver->world().find(reels3::GUISlotMachine::nodeName)->template add<ThreeReelBooks>();
        driver->steps(1);
        driver->hold("Buttom/Spin", 0.7);
        return books;
    }
};

// Taps the spin button and plays on, up to `seconds`, until `cutHere` says the machine stands where
// a cut should fall while `round` holds a feature; false when it never does.
inline bool playUntilHeld(playtest::Driver& driver, const char* round, const std::function<bool()>& cutHere,
                          double seconds = respinRoundSeconds) {
    driver.tap("Buttom/Spin");
    for (int step = 0; step < int(seconds * 60); ++step) {
        if (frame::OwedCoins(round).holdsFeature() && cutHere()) return true;
        if (idle()) driver.tap("Buttom/Spin");
        driver.steps(1);
    }
    return false;
}

// Cuts the game where it stands, by a quit and by a kill: each next launch has the coins, paid once,
// plus everything owed at the cut and the feature held under `round` played out by `settler` on the
// launch's generator (seeded as the game is, the settlement its first draw).
inline void expectHeldFeaturePaidAtEachRelaunch(playtest::Driver& driver, const char* round,
                                                const frame::FeatureSettler& settler) {
    auto& preferences = platform::services().preferences;
    std::int64_t coins = frame::PlayerData::Instance()->Money();
    for (const auto& key : preferences.keysStartingWith("owed."))
        if (!key.ends_with(".feature")) coins += platform::getLong(preferences, key, 0);
    engine::Random launch(driver.options().seed);
    const std::int64_t feature = settler(frame::OwedCoins(round).heldFeature(), launch);
    ASSERT_GE(feature, 0) << "the held feature reads";
    expectCoinsAtEachRelaunch(driver, coins + feature);
}

// Plays `wanted` paid spins of the machine with plenty of coins, from a fresh game of that seed.
// After every action, with the machine waiting again, `atRest` checks what must hold between rounds.
// `freeSpins` counts the respins played.
inline void respinLongRun(const std::string& machineName, unsigned seed, int wanted,
                          const std::function<void()>& atRest, int& freeSpins) {
    int entries = 0;
    freeSpins = 0;
    MixedRun run;
    run.machine = machineName;
    run.swipeToLaterMachines = true;
    run.roundSeconds = respinRoundSeconds;
    run.onEnter = [&entries, &freeSpins](ThreeReelBooks& books) {
        ++entries;
        reels3::GameEventHandler::Instance()->onSlotResultFixed.addFor(books, [&freeSpins](std::int64_t) {
            if (!reels3::GUISlotMachine::Instance()->Settle().ShouldAddEx()) ++freeSpins;
        });
    };
    run.atRest = atRest;
    // Respin chains pay well but the top bets of level 40 drain a smaller purse within the run.
    playSeededMixedRun(seed, run, wanted, 40, "900000000000");
    EXPECT_GE(entries, 5);
}

} // namespace testsupport
