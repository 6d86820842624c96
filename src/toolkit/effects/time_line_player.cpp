/*
 * Steps one routine round the list of waits, counting a pass each time the index wraps.
 */
#include "toolkit/effects/time_line_player.h"

namespace toolkit {

void TimeLinePlayer::onStart() {
    running_ = run(ControlTimeLine());
}

void TimeLinePlayer::onDisable() {
    stopRoutine(running_);
}

engine::Routine TimeLinePlayer::ControlTimeLine() {
    co_await engine::wait(startDelay);
    std::size_t i = 0;
    std::int32_t passes = 0;
    while (!timeLine.empty()) {
        // Tested before acting, so a loop of 0 ends without a single act.
        if (loop != -1 && passes >= loop) co_return;
        act();
        co_await engine::wait(timeLine[i]);
        if (++i == timeLine.size()) {
            i = 0;
            ++passes;
        }
    }
}

} // namespace toolkit
