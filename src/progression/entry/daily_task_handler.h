#pragma once

namespace progression {

// The lobby's new-day test runs once per process, on the lobby's first start, and leaves its answer
// here for everyone who hands out daily things: the task centre draws a new day's tasks when it is
// set, the wheels offer themselves when it is set.
struct DailyTaskHandler {
    static inline bool isNewDay = false;
};

} // namespace progression
