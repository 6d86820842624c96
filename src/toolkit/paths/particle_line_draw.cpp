/*
 * Draws a payline whole, or point by point behind a moving node. attach looks up the renderer and
 * particle system and stores the path, and the timed DrawLine starts a tween that rewrites linePos
 * from the mover's position. When the tween completes, it queues the particle stop on stepOps.
 * Hide deals with the queued step first, then the tween, then the line.
 */
#include "toolkit/paths/particle_line_draw.h"

#include "engine/timing/tween_path.h"

namespace toolkit {

void ParticleLineDraw::attach(engine::Ref<engine::Component> display, engine::Ref<engine::Node> lineNode,
                              engine::Ref<engine::Node> mover, std::vector<engine::Vec3> pathPos) {
    stepOps.setMonoCtx(display);
    tfCtx = lineNode;
    particleTf = mover;
    lineRenderer = lineNode ? lineNode->get<engine::LineRenderer>() : engine::Ref<engine::LineRenderer>();
    particleSystem =
        mover ? mover->getInChildren<engine::ParticleSystem>(true) : engine::Ref<engine::ParticleSystem>();
    path = std::move(pathPos);
    // Kept as long as the path, because the update callback writes both by the same index.
    linePos.assign(path.size(), {});
    if (lineRenderer) lineRenderer->setPositions({});
}

void ParticleLineDraw::DrawLine() {
    if (lineRenderer) lineRenderer->setPositions(path);
}

void ParticleLineDraw::DrawLine(float seconds) {
    // The code below reads the first path point, so an empty path has to leave here.
    if (path.empty() || !lineRenderer) return;
    if (particleTf) particleTf->setLocalPosition(path.front());
    if (particleSystem) {
        particleSystem->play();
        particleTf = particleSystem->node()->parent();
    }
    // With every point on the first one, the line has its full count of points but no length until
    // the mover advances.
    linePos.assign(path.size(), path.front());
    lineRenderer->setPositions(linePos);
    if (!particleTf) return;
    auto mover = particleTf;
    auto line = lineRenderer;
    auto particles = particleSystem;
    // The callbacks use this object's path and buffer: its owner kills the tween before it goes.
    tweenMove = engine::tween::path(mover, path, seconds, {.type = engine::PathType::Linear})
                    .ease(engine::Ease::Linear)
                    .onUpdate([this, mover, line] {
                        if (!mover || !line) return;
                        const engine::Vec3 at = mover->localPosition();
                        linePos[0] = path[0];
                        // Reached points are told by x alone, so the path has to run toward rising
                        // x. With points at x 0, 50 and 100 and the mover at 70, the last point is
                        // drawn at 70.
                        for (std::size_t j = 1; j < path.size(); ++j)
                            linePos[j] = at.x > path[j].x ? path[j] : at;
                        line->setPositions(linePos);
                    })
                    .onComplete([this, particles] {
                        // The step holds its own reference to the particle system, so it stops the
                        // one this draw played even if attach has put another in the field.
                        stepOps.NextStep(
                            [particles] {
                                if (particles) particles->stop();
                            },
                            particleStopDelay);
                    });
}

void ParticleLineDraw::Hide() {
    stepOps.ExecNow();
    if (tweenMove.isPlaying()) tweenMove.kill();
    if (lineRenderer) lineRenderer->setPositions({});
}

void ParticleLineDraw::Clear() {
    // Hide works through the references emptied below, so it has to run first.
    Hide();
    tfCtx = {};
    particleTf = {};
    lineRenderer = {};
    particleSystem = {};
    tweenMove = {};
}

} // namespace toolkit
