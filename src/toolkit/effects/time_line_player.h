#pragma once

#include "engine/scene/component.h"

#include <cstdint>
#include <vector>

namespace toolkit {

// Replays an effect on a time line: after `startDelay` it acts, waits timeLine[0], acts, waits
// timeLine[1], and so on round the list, for `loop` passes (-1: for ever). With a time line
// {0.5, 1} and two passes it acts at 0, 0.5, 1.5 and 2 s and ends at 3 s. It starts the first time
// the component starts; disabling stops it for good. Scaled time throughout.
class TimeLinePlayer : public engine::Component {
public:
    float startDelay = 0;
    std::vector<float> timeLine{3};
    std::int32_t loop = -1;

    engine::Routine ControlTimeLine();

protected:
    // What the time line does at each of its points.
    virtual void act() = 0;

    void onStart() override;
    void onDisable() override;

private:
    engine::RoutineId running_{};
};

} // namespace toolkit
