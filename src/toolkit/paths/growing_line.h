#pragma once

#include "engine/core/math.h"
#include "engine/scene/line_renderer.h"
#include "engine/scene/node.h"
#include "engine/timing/tween.h"

#include <functional>
#include <vector>

namespace toolkit {

// The running draw of a particle payline: `mover` runs `path` (points in its parent's space) in
// `seconds` at an even pace along straight segments, and `line` grows behind it from the first
// point; the points it has not reached yet sit on the mover. `linePos` is the caller's buffer for
// the drawn points and must outlive the returned tween (kill it before the buffer goes). `done`
// runs when the mover arrives.
engine::Tween growLineBehind(engine::Ref<engine::Node> mover, engine::Ref<engine::LineRenderer> line,
                             const std::vector<engine::Vec3>& path, std::vector<engine::Vec3>& linePos,
                             float seconds, std::function<void()> done);

} // namespace toolkit
