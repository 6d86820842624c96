#pragma once

// The long seeded run of a three-reel machine: mixed actions (spins, quick stops, auto-spin series,
// bet changes) with a visit to the lobby every fifth of the run, the books of every visit checked.
#include "support/long_runs.h"
#include "support/three_reel_play.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

namespace testsupport {

struct MixedRun {
    std::string machine;
    unsigned seed = 1;
    // Paid spins in an optimised build; the sanitizers play a tenth.
    int spins = 2000;
    // Whether the books also check that the tiles show the scored window.
    bool checkTiles = true;
    // The longest a round may take, its feature included.
    double roundSeconds = 60;
    // Called on every visit's books when the machine is up (to count a feature, say).
    std::function<void(ThreeReelBooks&)> onEnter;
    // Called after every action, with the machine waiting again.
    std::function<void()> atRest;
};

// Plays the run from the lobby: every round must end and every visit's coins add up.
inline void playMixedRun(playtest::Driver& driver, const MixedRun& run) {
    std::mt19937 random(run.seed);
    int finished = 0;
    engine::Ref<ThreeReelBooks> books;
    const int wanted = longRun(run.spins, 10);
    while (finished + (books ? books->rounds : 0) < wanted) {
        if (!books) {
            // Back in the lobby the day's wheel may open again: close it, then swipe the grid near.
            driver.wait(1.5);
            driver.settle();
            driver.drag("Content/Machine6", "Content/Machine6", {-400, 0});
            driver.wait(1);
            ASSERT_EQ(enterMachine(driver, run.machine), "Slot33_2\n") << run.machine;
            books = driver.world().find(reels3::GUISlotMachine::nodeName)->add<ThreeReelBooks>();
            books->checkTiles = run.checkTiles;
            if (run.onEnter) run.onEnter(*books);
            driver.steps(1);
        }
        std::string why;
        ASSERT_TRUE(playMixedAction(driver, random, why, run.roundSeconds))
            << why << ", spin " << finished + books->rounds;
        if (run.atRest) run.atRest();
        if (books->rounds >= wanted / 5) {
            EXPECT_EQ(frame::PlayerData::Instance()->Money(), books->expected) << run.machine;
            EXPECT_EQ(books->mismatches, 0) << books->firstMismatch;
            finished += books->rounds;
            backToLobby(driver);
            books = {};
        }
        driver.check();
    }
    if (books) {
        EXPECT_EQ(frame::PlayerData::Instance()->Money(), books->expected) << run.machine;
        EXPECT_EQ(books->mismatches, 0) << books->firstMismatch;
    }
}

} // namespace testsupport
