#pragma once

namespace progression {

// Forgets what an earlier run of the game decided for its whole run: the day test and the entry work
// done and the task rows counted. The host calls it as a run starts, so a game
// started again in the same process (tests, playthroughs) begins as a fresh process does.
void beginRun();

} // namespace progression
