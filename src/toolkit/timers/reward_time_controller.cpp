#include "toolkit/timers/reward_time_controller.h"

#include "engine/scene/world.h"

namespace toolkit {
namespace {

constexpr std::int32_t stepsPerSecond = 24;
constexpr float jackpotSeconds = 2;
// Two seconds at the game's fixed 60 steps, for a frame that has no length.
constexpr std::int32_t stepsWithoutFrameTime = 120;

} // namespace

void RewardTimeController::setRewardLevel(std::int32_t value) {
    if (value < 0) return;
    rl = value;
    if (value < std::int32_t(rewardTime.size())) {
        lastTime = rewardTime[std::size_t(value)];
        heartbeatRate = std::int32_t(lastTime) * stepsPerSecond;
        return;
    }
    const float frame = engine::World::exists() ? engine::World::current().time().deltaTime : 0.f;
    heartbeatRate = frame > 0 ? std::int32_t(jackpotSeconds / frame) : stepsWithoutFrameTime;
}

void RewardTimeController::reset() {
    rl = 0;
    lastTime = 0;
    heartbeatRate = 0;
}

} // namespace toolkit
