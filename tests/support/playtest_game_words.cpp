#include "support/playtest_script.h"

namespace playtest {

// Each screen of the game that needs words of its own (entering a machine, a table, scripting a
// stand-in service) adds them here with addWord, and may set hooks() for what counts as launched
// and what closes its popups. The gallery needs none.
void addGameWords() {}

} // namespace playtest
