/*
 * Tweens a node along a path and redraws the line from the node's position on each update.
 */
#include "toolkit/paths/growing_line.h"

#include "engine/timing/tween_path.h"

namespace toolkit {

engine::Tween growLineBehind(engine::Ref<engine::Node> mover, engine::Ref<engine::LineRenderer> line,
                             const std::vector<engine::Vec3>& path, std::vector<engine::Vec3>& linePos,
                             float seconds, std::function<void()> done) {
    // Filled before the guards, so the buffer has the path's size even when no tween is made; the
    // update callback indexes both by the same number.
    linePos.assign(path.size(), path.empty() ? engine::Vec3{} : path.front());
    if (line) line->setPositions(linePos);
    if (!mover || path.empty()) return {};
    auto* points = &linePos;
    return engine::tween::path(mover, path, seconds, {.type = engine::PathType::Linear})
        .ease(engine::Ease::Linear)
        .onUpdate([mover, line, path, points] {
            if (!mover || !line) return;
            const engine::Vec3 at = mover->localPosition();
            auto& drawn = *points;
            drawn[0] = path[0];
            // A point counts as reached once the mover's x is past it, which relies on x rising
            // along the path. With points at x 0, 100 and 200 and the mover at 150, the line runs
            // through 0, 100 and 150.
            for (std::size_t j = 1; j < path.size(); ++j)
                drawn[j] = at.x > path[j].x ? path[j] : at;
            line->setPositions(drawn);
        })
        .onComplete([done = std::move(done)] {
            if (done) done();
        });
}

} // namespace toolkit
