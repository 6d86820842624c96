#include "frame/lobby/lobby_scene.h"
#include "support/playtest.h"
#include "support/playtest_script.h"

namespace playtest {

namespace {

// `open SCENE`: loads a scene by its name and runs until it is up and settled; for screens that
// nothing in the game leads to yet, such as test scenes.
void openScene(Driver& driver, const Args& args, std::ostream&) {
    if (args.size() != 1) throw Failure("open needs one scene name");
    auto& world = driver.world();
    if (!world.hasScene(args[0])) throw Failure("there is no scene named \"" + args[0] + "\"");
    world.loadSceneAsync(args[0]);
    for (int step = 0; world.activeScene().name() != args[0]; ++step) {
        if (step > 600) throw Failure("the scene \"" + args[0] + "\" did not come up in 10 s");
        driver.steps(1);
    }
    driver.settleScreen();
}

} // namespace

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
    addWord("open", openScene);
}

} // namespace playtest
