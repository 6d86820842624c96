#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/line_renderer.h"
#include "engine/scene/particles.h"
#include "engine/timing/tween.h"

namespace toolkit {

// The colours of both ends of a line.
struct LineColors {
    engine::Color start;
    engine::Color end;
};

// The flash of a payline: the whole line pulses from its colour to a fade colour and back, each way
// in `stayDuration`, until stopped; its particles take the fade colour.
//
//   LineStyle style;
//   style.Builder1(display, line, sparks, 0.2f);
//   style.SetColor(gold, gold.withAlpha(0.2f));
//   style.Flash();
//   ...
//   style.Stop();
//
// The loop dies with the line. A second Flash starts a new loop and forgets the first without
// stopping it, so callers Stop before they flash again.
struct LineStyle {
    engine::Ref<engine::Component> monoCtx;
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::ParticleSystem> particleSystem;
    float stayDuration = 0.2f;
    engine::Color color;
    engine::Tween tweenColor;
    LineColors startColor;
    LineColors endEndColor;

    void Builder1(engine::Ref<engine::Component> host, engine::Ref<engine::LineRenderer> line,
                  engine::Ref<engine::ParticleSystem> particles, float stay);
    // The line's colour and the colour it fades to (also the particles' start colour).
    void SetColor(engine::Color lineColor, engine::Color fadeColor);
    // Colours the line and starts the endless pulse.
    void Flash();
    // Ends the pulse where it is; the line keeps its present colour.
    void Stop();
};

} // namespace toolkit
