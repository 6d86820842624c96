#include "support/playtest.h"
#include "support/playtest_script.h"
#include "tables/baccarat/baccarat_scene.h"

#include <fmt/format.h>

#include <string>

namespace playtest {

namespace {

// `table baccarat`: leaves for the baccarat table with the chip set chosen last (the first room's
// until a room picker chooses another), and runs until the table is up and settled.
void enterTable(Driver& driver, const Args& args, std::ostream& out) {
    if (args.empty()) throw Failure("table needs a game: baccarat");
    const std::string& game = args[0];
    if (game != "baccarat")
        throw Failure(
            fmt::format("\"table\" is not available yet for \"{}\": the game has no screen for it", game));
    if (args.size() > 1 && args[1] != "0")
        throw Failure(
            "rooms other than the first are chosen in the room picker, which the game does not have yet");
    auto& world = driver.world();
    world.loadSceneAsync(tables::baccaratScene);
    for (int step = 0; driver.sceneName() != tables::baccaratScene; ++step) {
        if (step > 60 * 30) throw Failure("the baccarat table did not come up within 30 s");
        driver.steps(1);
    }
    driver.settleScreen();
    out << driver.sceneName() << '\n';
}

} // namespace

// Each screen of the game that needs words of its own (entering a machine, a table, scripting a
// stand-in service) adds them here with addWord, and may set hooks() for what counts as launched
// and what closes its popups. The gallery needs none.
void addGameWords() {
    addWord("table", enterTable);
}

} // namespace playtest
