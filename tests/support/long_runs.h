#pragma once

namespace testsupport {

// How many rounds a long seeded run plays: all of them in an optimised build, a share of them under
// the sanitizers (a fifth unless said otherwise), whose debug build plays some twenty times slower,
// so the run still ends well inside the test time limit while covering the same roads.
constexpr int longRun(int rounds, [[maybe_unused]] int sanitizedShare = 5) {
#ifdef SLOTS_SANITIZED
    return rounds / sanitizedShare;
#else
    return rounds;
#endif
}

} // namespace testsupport
