#pragma once

#include "frame/mono_singletion.h"

namespace frame {

// The pause switch: the game pauses by setting the global time scale to 0. Only the two rest
// values are switched; any other scale (a slow motion) is left as it is.
class TimeController : public MonoSingletion<TimeController> {
public:
    // 1 becomes 0 and 0 becomes 1.
    static void changeTimeScale();
    // 1 becomes 0.
    static void pauseGame();
    // 0 becomes 1.
    static void resumeGame();
};

} // namespace frame
