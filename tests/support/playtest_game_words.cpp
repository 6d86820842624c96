#include "support/playtest.h"
#include "support/playtest_script.h"

namespace playtest {

// Each screen of the game that needs words of its own (entering a machine, a table, scripting a
// stand-in service) adds them here with addWord, and may set hooks() for what counts as launched
// and what closes its popups. The gallery needs none.
void addGameWords() {
    // `open SCENE`: switches to a scene by its name and lets it settle, for screens that no road of
    // the game reaches yet.
    addWord("open", [](Driver& driver, const Args& args, std::ostream&) {
        if (args.size() != 1) throw Failure("open wants one scene name");
        if (!driver.world().hasScene(args[0])) throw Failure("there is no scene named " + args[0]);
        driver.world().loadSceneNow(args[0]);
        driver.settleScreen();
    });
}

} // namespace playtest
