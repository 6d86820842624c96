#pragma once

#include "engine/timing/tween.h"

namespace toolkit {

namespace TweenUtils {

// Kills the tween when there is one, first jumping it to its end when `complete` is set. A finished
// or empty handle is inert, so this is safe on any handle.
inline void SafeKill(engine::Tween& tween, bool complete) {
    if (tween) tween.kill(complete);
}

} // namespace TweenUtils
} // namespace toolkit
