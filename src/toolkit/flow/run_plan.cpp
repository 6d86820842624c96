/*
 * Runs a plan as one routine that owns copies of its actions, waits and pass count, so changing
 * `loop` later does not affect a plan under way.
 */
#include "toolkit/flow/run_plan.h"

#include "toolkit/util/float_compare.h"

#include <algorithm>

namespace toolkit {

RunPlan& RunPlan::Builder(engine::Ref<engine::Component> hostComponent, int loops) {
    host = std::move(hostComponent);
    loop = loops;
    return *this;
}

void RunPlan::Start(std::vector<std::function<void()>> actions, std::vector<float> waits) {
    StartRoutine(_Start(std::move(actions), std::move(waits)));
}

engine::Routine RunPlan::_Start(std::vector<std::function<void()>> actions, std::vector<float> waits) const {
    return play(std::move(actions), std::move(waits), loop);
}

engine::Routine RunPlan::play(std::vector<std::function<void()>> actions, std::vector<float> waits,
                              int passes) {
    std::vector<bool> waitAt(waits.size());
    for (std::size_t k = 0; k < waits.size(); ++k)
        waitAt[k] = !approximately(waits[k], 0);
    // The longer list sets the pass: two actions with three waits make three steps, the last one
    // just waiting.
    std::size_t steps = std::max(actions.size(), waits.size());
    int remaining = passes;
    while (remaining != 0) {
        for (std::size_t i = 0; i < steps; ++i) {
            // A wait near zero does not suspend at all, so its action follows the previous one
            // within the same frame.
            if (i < waits.size() && waitAt[i]) co_await engine::wait(waits[i]);
            if (i < actions.size() && actions[i]) actions[i]();
        }
        if (remaining != -1) --remaining;
    }
}

} // namespace toolkit
