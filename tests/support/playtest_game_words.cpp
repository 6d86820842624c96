#include "frame/lobby/lobby_scene.h"
#include "support/playtest.h"
#include "support/playtest_script.h"

namespace playtest {

// Each screen of the game that needs words of its own (entering a machine, a table, scripting a
// stand-in service) adds them here with addWord, and may set hooks() for what counts as launched
// and what closes its popups.
void installGameHooks() {
    // The game counts as launched once the start-up has reached the lobby; a run started in another
    // scene on purpose counts once that scene is up.
    hooks().launched = [](Driver& driver) {
        const auto& first = driver.options().firstScene;
        return driver.sceneName() == (first.empty() ? std::string(frame::homePageScene) : first);
    };
}

void addGameWords() {
    installGameHooks();
}

} // namespace playtest
