#pragma once

#include "toolkit/flow/routine_run.h"

#include <functional>
#include <vector>

namespace toolkit {

// A plan of actions separated by waits (scaled time), played once, several times or without end on
// a host component. Action i runs after wait i; a wait of 0 is no wait at all, extra waits only delay
// the end of a pass.
//
//   RunPlan blink;
//   blink.Builder(host, 1).Start({show, hide, show, hide}, {0, 0.2f, 0.2f, 0.2f});
class RunPlan : public RoutineRun {
public:
    int loop = 1; // passes; -1 without end (then the plan needs a non-zero wait), 0 none

    RunPlan& Builder(engine::Ref<engine::Component> hostComponent, int loops);
    void Start(std::vector<std::function<void()>> actions, std::vector<float> waits);
    // Stops the plan where it is; actions already run stay done.
    void Stop() { SafeStop(); }

    // The plan routine, for callers that start it themselves through StartRoutine. It takes the pass
    // count now and holds nothing of this object.
    engine::Routine _Start(std::vector<std::function<void()>> actions, std::vector<float> waits) const;

private:
    static engine::Routine play(std::vector<std::function<void()>> actions, std::vector<float> waits,
                                int passes);
};

} // namespace toolkit
