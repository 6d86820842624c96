/*
 * Holds a line's colours and runs a looping tween between them. Builder1 supplies the renderer and
 * SetColor the colours, and both come before Flash, which copies them into the tween. A later
 * SetColor therefore reaches a running pulse only through a new Flash.
 */
#include "toolkit/paths/line_style.h"

namespace toolkit {

using engine::Color;

namespace {

engine::Tween fade(const engine::Ref<engine::LineRenderer>& line, LineColors from, LineColors to,
                   float duration) {
    // Both ends move together: one share drives the pair.
    return engine::tween::value(line, 0.f, 1.f, duration, [line, from, to](float share) {
        if (line)
            line->setColors(Color::lerp(from.start, to.start, share), Color::lerp(from.end, to.end, share));
    });
}

} // namespace

void LineStyle::Builder1(engine::Ref<engine::Component> host, engine::Ref<engine::LineRenderer> line,
                         engine::Ref<engine::ParticleSystem> particles, float stay) {
    monoCtx = std::move(host);
    lineRenderer = std::move(line);
    particleSystem = std::move(particles);
    stayDuration = stay;
}

void LineStyle::SetColor(Color lineColor, Color fadeColor) {
    color = lineColor;
    // Applied only to the particle system held at this moment, so Builder1 has to come first.
    if (particleSystem) particleSystem->startColor = engine::ColorRange(fadeColor);
    startColor = {lineColor, lineColor};
    endEndColor = {fadeColor, fadeColor};
}

void LineStyle::Flash() {
    if (!lineRenderer) return;
    lineRenderer->setColors(color, color);
    // One round lasts twice stayDuration, 0.4 s at the default 0.2. It ends on the colour it began
    // with, so the restart shows no jump.
    tweenColor = engine::tween::sequence(lineRenderer)
                     .append(fade(lineRenderer, startColor, endEndColor, stayDuration))
                     .append(fade(lineRenderer, endEndColor, startColor, stayDuration))
                     .loops(-1, engine::LoopType::Restart);
}

void LineStyle::Stop() {
    if (!tweenColor) return;
    tweenColor.kill(false);
    tweenColor = {};
}

} // namespace toolkit
