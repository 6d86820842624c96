#pragma once

// What the respin machines' playthroughs share: entering a machine that plays a downloaded file, and
// the long seeded run of spins, quick stops, auto-spin series, bet changes and re-entries from the
// lobby, with the books of every visit kept and checked.
#include "support/lobby_entry.h"
#include "support/three_reel_play.h"

#include <gtest/gtest.h>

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
                                                           unsigned seed) {
    playtest::installGameHooks();
    std::ofstream(folder / (scene + "_online.json")) << file;
    playtest::Options options;
    options.seed = seed;
    options.dataFolder = folder;
    auto driver = std::make_unique<playtest::Driver>(options);
    driver->setInt("level", 40);
    driver->launch();
    passLobbyEntry(*driver);
    EXPECT_EQ(enterMachine(*driver, scene), "Slot33_2\n");
    return driver;
}

// Plays `wanted` paid spins of the machine with plenty of coins, from a fresh game of that seed.
// After every action, with the machine waiting again, `atRest` checks what must hold between rounds.
// `freeSpins` counts the respins played.
inline void respinLongRun(const std::string& machineName, unsigned seed, int wanted,
                          const std::function<void()>& atRest, int& freeSpins) {
    playtest::installGameHooks();
    playtest::Options options;
    options.seed = seed;
    playtest::Driver driver(options);
    driver.setInt("level", 40);
    driver.setText("money", "900000000");
    driver.launch();
    testsupport::passLobbyEntry(driver);
    std::mt19937 random(seed);
    int finished = 0;
    int entries = 0;
    engine::Ref<ThreeReelBooks> books;
    std::int64_t drift = 0;
    freeSpins = 0;
    auto countFree = [&freeSpins](std::int64_t) {
        if (!reels3::GUISlotMachine::Instance()->Settle().ShouldAddEx()) ++freeSpins;
    };
    while (finished + (books ? books->rounds : 0) < wanted) {
        if (!books) {
            ASSERT_EQ(enterMachine(driver, machineName), "Slot33_2\n");
            ++entries;
            auto controller = driver.world().find(reels3::GUISlotMachine::nodeName);
            books = controller->add<ThreeReelBooks>();
            reels3::GameEventHandler::Instance()->onSlotResultFixed.addFor(*books, countFree);
            driver.steps(1);
        }
        closeCovers(driver);
        const int action = int(random() % 20);
        auto machine = reels3::GUISlotMachine::Instance();
        if (action < 2) {
            driver.tap(action == 0 ? "Buttom/BetPlus" : "Buttom/BetMinus");
        } else if (action == 2) {
            driver.hold("Buttom/Spin", 0.7);
            driver.wait(6 + double(random() % 10));
            // A hold ends the series only during a paid roll of it.
            for (int tries = 0; tries < 20 && machine->AutoSpin().ShouldContinue; ++tries) {
                for (int step = 0;
                     step < 60 * 120 && !(machine->CurrentState() == &machine->Spin() &&
                                          machine->Spin().cameFrom(reels3::ProcessState::AutoSpin));
                     ++step) {
                    helpAlong(driver, step);
                    driver.steps(1);
                }
                closeCovers(driver);
                driver.hold("Buttom/Spin", 0.7);
            }
            ASSERT_TRUE(playOut(driver, respinRoundSeconds * 2)) << "auto spin did not end";
        } else {
            driver.tap("Buttom/Spin");
            if (action < 10) {
                driver.wait(0.05 * double(random() % 12));
                closeCovers(driver);
                driver.tap("Buttom/Spin");
            }
            ASSERT_TRUE(playOut(driver, respinRoundSeconds)) << "a round did not end";
        }
        atRest();
        if (books->rounds >= wanted / 5) {
            // Back to the lobby and in again: the books of this visit must add up.
            drift += frame::PlayerData::Instance()->Money() - books->expected;
            EXPECT_EQ(books->mismatches, 0) << books->firstMismatch;
            finished += books->rounds;
            driver.wait(0.3);
            driver.tap("TopBar/Back");
            for (int step = 0; step < 60 * 20 && driver.sceneName() != "HomePage"; ++step) {
                helpAlong(driver, step);
                driver.steps(1);
            }
            driver.settleScreen();
            books = {};
        }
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

} // namespace testsupport
