/*
 * Builds the node templates for the three won-payline displays in code and ties each display style
 * to its component. registerPaylineTemplates stores the builders under the paths that the displays
 * give their pools, so it has to run before a pool makes nodes from them. It also hands the
 * payline control a factory per style, and each of those ends in addPaylineDisplay.
 */
#include "classic_scenes/paylines/payline_layouts.h"

#include "classic_scenes/paylines/oval_line_animation.h"
#include "classic_scenes/paylines/particle_line_animation.h"
#include "classic_scenes/paylines/pipe_line_animation.h"
#include "engine/assets/resources.h"
#include "engine/scene/line_renderer.h"
#include "engine/scene/particles.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"

namespace classic {

namespace {

using engine::Ref;

// Lines draw over the reels and their lit symbols, below the popups' own canvases.
constexpr int lineSortingOrder = 1;

// The particle line: the renderer on the root, the moving node as its first child and the glowing
// particles below that.
Ref<engine::Node> buildGoldenParticleLine(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(parent->world());
    auto root = parent->addChild("GoldenParticleLine");
    auto line = root->add<engine::LineRenderer>();
    line->startWidth = line->endWidth = 9;
    line->cornerVertices = 4;
    line->endCapVertices = 4;
    line->sprite = "paylines/line_soft";
    line->sortingOrder = lineSortingOrder;
    // The particle display passes the root's first child to its line as the moving part, so Head
    // has to stay the first child.
    auto mover = root->addChild("Head");
    auto glow = mover->addChild("Particles");
    auto particles = glow->add<engine::ParticleSystem>();
    // Particles must not start by themselves, since pooled nodes exist before their line is drawn.
    particles->playOnAwake = false;
    particles->looping = true;
    particles->duration = 1;
    // In world space, particles stay where they were emitted, so the moving head leaves a trail
    // instead of dragging its glow along.
    particles->space = engine::SimulationSpace::World;
    particles->startLifetime = {0.25f, 0.5f};
    particles->startSpeed = {10, 40};
    particles->startSize = {18, 34};
    // With lifetimes up to half a second, this rate keeps at most about 45 particles alive per
    // line.
    particles->rateOverTime = 90;
    particles->shape.type = engine::EmitterShape::Circle;
    particles->shape.radius = 6;
    particles->startColor = engine::ColorRange(engine::Color{1, 0.93f, 0.55f, 1}, engine::colors::white);
    // Fading to zero alpha lets particles melt away instead of vanishing at full brightness.
    particles->colorOverLifetime =
        engine::Gradient::between(engine::colors::white, engine::Color{1, 0.8f, 0.3f, 0});
    particles->sprite = "fx/glow_gold";
    particles->sortingOrder = lineSortingOrder;
    return root;
}

// One oval segment: a golden ring image, hidden until its line flashes.
Ref<engine::Node> buildSingleOvalLine(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(parent->world());
    auto root = parent->addChild("singleOvalLine");
    root->setSizeDelta({300, 70});
    auto image = root->add<engine::Image>();
    image->sprite = engine::resources(parent->world()).sprite("paylines/oval_segment");
    // The segments lie over the reels, so they must not catch clicks meant for what is below.
    image->raycastTarget = false;
    image->setEnabled(false);
    return root;
}

// One pipe fragment: a thick warm line with rounded joins.
Ref<engine::Node> buildKittyLineCtx(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(parent->world());
    auto root = parent->addChild("KittyLine_Ctx");
    auto line = root->add<engine::LineRenderer>();
    line->startWidth = line->endWidth = 8;
    line->cornerVertices = 3;
    line->endCapVertices = 3;
    // The pipe display reads these two colours from the renderer as the fully shown state of its
    // fades, so a change here changes the fades too.
    line->setColors(engine::Color{1, 0.45f, 0.7f, 1}, engine::Color{1, 0.8f, 0.35f, 1});
    line->sortingOrder = lineSortingOrder;
    return root;
}

} // namespace

void registerPaylineTemplates(engine::World& world) {
    auto& res = engine::resources(world);
    res.registerTemplate(ParticleLineAnimation::lineTemplatePath, buildGoldenParticleLine);
    res.registerTemplate(OvalLineAnimation::segmentTemplatePath, buildSingleOvalLine);
    res.registerTemplate(PipeLineAnimation::fragmentTemplatePath, buildKittyLineCtx);
    using Style = PaylineControl::DisplayStyle;
    // The lambda copies style, because it is called after the loop variable is gone.
    for (auto style : {Style::Oval, Style::Pipe, Style::Particle})
        PaylineControl::registerDisplay(
            style, [style](Ref<engine::Node> panel) { return addPaylineDisplay(style, panel); });
}

Ref<GUIPaylineAnimation> addPaylineDisplay(PaylineControl::DisplayStyle style, Ref<engine::Node> panel) {
    if (!panel) return {};
    switch (style) {
    case PaylineControl::DisplayStyle::Oval:
        return panel->add<OvalLineAnimation>();
    case PaylineControl::DisplayStyle::Pipe:
        return panel->add<PipeLineAnimation>();
    case PaylineControl::DisplayStyle::Particle:
        // Particle leaves the switch for the last return, which therefore also serves a value
        // outside the enum.
        break;
    }
    return panel->add<ParticleLineAnimation>();
}

} // namespace classic
