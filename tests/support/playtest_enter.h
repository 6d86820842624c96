#pragma once

#include "support/playtest_script.h"

namespace playtest {

// `enter MACHINE`: from the lobby, as a player would: swipes the machine grid until the machine's
// tile shows, taps it, taps the first bet of its card, and runs until the machine's scene is up and
// settled; prints the scene's name. MACHINE is the lobby's or the scene table's name, with case and
// spaces ignored ("HotSeven", "hot seven", "magic paradise").
void enterMachine(Driver& driver, const Args& args, std::ostream& out);

} // namespace playtest
