#pragma once

#include "progression/entry/daily_task_handler.h"
#include "support/playtest.h"
#include "support/playtest_script.h"

#include <memory>
#include <sstream>
#include <string>

namespace testsupport {

// As on a later visit the same day: the lobby's entry pages (sign-in, daily wheel) stay shut and
// only the curtain plays, so a test can tap the lobby at once.
inline void skipLobbyEntryPages() {
    progression::DailyTaskHandler::resetProcess();
    progression::DailyTaskHandler::alreadyCheck = progression::DailyTaskHandler::alreadyShow = true;
}

// A first launch of the day opens the sign-in, its sale and the daily wheel in front of the lobby;
// closes them as a player would, until only the lobby is left.
inline void passLobbyEntry(playtest::Driver& driver) {
    // Each page opens the next a little after it closes (the sign-in, its result, the sale, the
    // wheel), so keep closing until a few quiet seconds follow the last page.
    bool closedAny = false;
    for (int round = 0, quiet = 0; round < 30 && !(closedAny && quiet >= 4); ++round) {
        const bool closed = !driver.settle().empty();
        closedAny |= closed;
        quiet = closed ? 0 : quiet + 1;
        driver.wait(1);
    }
}

// A game launched with `options`, at level 40, past the day's entry pages.
inline std::unique_ptr<playtest::Driver> launchAtLobby(const playtest::Options& options) {
    playtest::installGameHooks();
    auto driver = std::make_unique<playtest::Driver>(options);
    driver->setInt("level", 40);
    driver->launch();
    passLobbyEntry(*driver);
    return driver;
}

// The same on a screen of `size` in `language`, seed 3.
inline std::unique_ptr<playtest::Driver> launchAtLobby(engine::Vec2 size, const std::string& language) {
    playtest::Options options;
    options.seed = 3;
    options.screenSize = size;
    options.language = language;
    return launchAtLobby(options);
}

// From now on no spin is followed by offers of the chain, for tests that count a round's coins
// without them (the offers have their own playthroughs).
inline void withoutOffers(playtest::Driver& driver) {
    std::ostringstream out;
    (*playtest::findWord("offers"))(driver, {"none"}, out);
}

} // namespace testsupport
