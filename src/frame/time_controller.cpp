/*
 * Compares the current world's time scale exactly with 0 and 1, so 0.5 passes through unchanged;
 * repeating pauseGame or resumeGame has no further effect, while changeTimeScale flips each time.
 */
#include "frame/time_controller.h"

namespace frame {

void TimeController::changeTimeScale() {
    auto& world = engine::World::current();
    if (world.timeScale() == 1)
        world.setTimeScale(0);
    else if (world.timeScale() == 0)
        world.setTimeScale(1);
}

void TimeController::pauseGame() {
    auto& world = engine::World::current();
    if (world.timeScale() == 1) world.setTimeScale(0);
}

void TimeController::resumeGame() {
    auto& world = engine::World::current();
    if (world.timeScale() == 0) world.setTimeScale(1);
}

} // namespace frame
