#pragma once

#include "support/playtest_script.h"

namespace playtest {

// `simulate ...`: the developer simulation of the classic machine being played (see
// docs/devtools.md). No control of the game reaches it.
void simulateWord(Driver& driver, const Args& args, std::ostream& out);

} // namespace playtest
