#pragma once

namespace testsupport {

// How many rounds a long seeded run plays: all of them in an optimised build, a fifth under the
// sanitizers, whose debug build plays some twenty times slower, so the run still ends well inside
// the test time limit while covering the same roads.
constexpr int longRun(int rounds) {
#ifdef SLOTS_SANITIZED
    return rounds / 5;
#else
    return rounds;
#endif
}

} // namespace testsupport
