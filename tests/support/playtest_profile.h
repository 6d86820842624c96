#pragma once

#include "platform/preferences.h"

#include <string>

namespace playtest {

// The part of a stored profile that a kill must never split: the coins, the purchases the store
// handed over and the game has not yet confirmed (by transaction), the uncollected mail (source
// and amount of each), the coins that rounds cut short owe (by round) and the number of won features
// held for later, as one line:
//     money=1234500 pending=[t1,t2] mail=[Tournament:353] owed=[Classic.Win:2000] held=0
// Two profiles that give the same line hold the same coins, purchases and mail.
std::string profileLine(const platform::Preferences& prefs);

} // namespace playtest
