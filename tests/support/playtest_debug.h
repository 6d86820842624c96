#pragma once

#include "support/playtest_script.h"

namespace playtest {

// `debug ...`: places the developers' debug components in the active scene and drives them (see
// docs/devtools.md). The game places none of them.
void debugWord(Driver& driver, const Args& args, std::ostream& out);

} // namespace playtest
