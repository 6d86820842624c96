#pragma once

#include <array>
#include <cstdint>

namespace toolkit {

// The pace of the jackpot score board's count-up for each win level, set by the machine after every
// spin (level 5 for a jackpot).
//
// Levels 0 to 4 take 1, 2, 3, 5 and 7 seconds, counted in 24 steps a second: 24, 48, 72, 120 and
// 168 steps. Level 5 and above count in about two seconds' worth of frames at the frame rate of the
// moment; a frame of no length (a paused scene) gives 120. A negative level changes nothing.
class RewardTimeController {
public:
    static constexpr std::array<float, 5> rewardTime{1, 2, 3, 5, 7};

    static std::int32_t rewardLevel() { return rl; }
    static void setRewardLevel(std::int32_t value);

    // The length chosen for the current level, seconds.
    static inline float lastTime = 0;
    // Count-up steps for the current level; 0 until a level is set.
    static inline std::int32_t heartbeatRate = 0;

    // Back to the state of a fresh start (no level yet), for a new game world.
    static void reset();

private:
    static inline std::int32_t rl = 0;
};

} // namespace toolkit
