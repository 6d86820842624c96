/*
 * Judges a roll and splits a change of the displayed stake into frames, without any state of its
 * own.
 */
#include "classic_scenes/gamble/double_up_rules.h"

namespace classic {

namespace {

constexpr int countFrames = 15;

} // namespace

std::optional<int> doubleUpFactor(int game, int guess, int face) {
    switch (game) {
    case HighOrLow:
        // Integer division gives the half: face 3 gives 2 / 3 = 0, face 4 gives 3 / 3 = 1.
        return guess == (face - 1) / 3 ? 2 : 0;
    case ExactFace:
        return guess == face ? dieFaces : 0;
    default:
        return std::nullopt;
    }
}

std::vector<std::int64_t> countSteps(std::int64_t shown, std::int64_t target) {
    const std::int64_t difference = target - shown;
    // From 100 to 200 the step is 6 and the rest 10: fifteen frames reach 190, a sixteenth shows
    // 200.
    const std::int64_t step = difference / countFrames;
    const std::int64_t rest = difference % countFrames;
    std::vector<std::int64_t> frames;
    frames.reserve(countFrames + 1);
    for (int frame = 0; frame < countFrames; ++frame)
        frames.push_back(shown += step);
    if (rest != 0) frames.push_back(shown += rest);
    return frames;
}

} // namespace classic
