#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/line_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/particles.h"
#include "engine/timing/tween.h"
#include "toolkit/flow/flow_step_ops.h"
#include "toolkit/paths/line_style.h"

#include <vector>

namespace toolkit {

// One payline of a particle display: a glowing particle runs the payline's path and a line renderer
// grows behind it, in the line's flashing style. The displays set it up on a line node whose first
// child carries the particle system (directly or below it); the path is in the line node's space.
struct ParticleLineDraw {
    static constexpr float particleStopDelay = 0.2f;

    // The line node, carrying the line renderer.
    engine::Ref<engine::Node> tfCtx;
    // The node that moves: the particle system's parent once a draw has started.
    engine::Ref<engine::Node> particleTf;
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::ParticleSystem> particleSystem;
    std::vector<engine::Vec3> path;
    // The points drawn now, as many as `path`.
    std::vector<engine::Vec3> linePos;
    LineStyle lineStyle;
    engine::Tween tweenMove;
    // The pending stop of the particles, run on the display.
    FlowStepOps stepOps;

    bool Drawing() const { return tweenMove.isPlaying(); }
    // Takes the line node, its moving child and the path, with the display that runs the delayed
    // steps; empties the line.
    void attach(engine::Ref<engine::Component> display, engine::Ref<engine::Node> lineNode,
                engine::Ref<engine::Node> mover, std::vector<engine::Vec3> pathPos);
    // The whole path at once.
    void DrawLine();
    // The particle runs the path in `seconds` at an even pace along straight segments and the line
    // grows behind it from the first point, the points not reached yet sitting on the particle. The
    // particles stop a moment after it arrives.
    void DrawLine(float seconds);
    // Ends a running draw and empties the line; a pending particle stop happens now.
    void Hide();
    void Clear();
};

} // namespace toolkit
