/*
 * Flies one rocket through a single routine started with the component: climb, stop, burst,
 * removal. The body and the image are looked up on the node when unset, but the burst has to be
 * assigned, as the template at the end does. That template builds the whole node in code, with the
 * rocket and its burst side by side.
 */
#include "toolkit/effects/firework.h"

#include "engine/assets/resources.h"
#include "engine/ui/effect_graphics.h"

#include <algorithm>

namespace toolkit {

namespace {

constexpr float climb = 20;

} // namespace

void Firework::onAwake() {
    if (!rb) rb = get<engine::Rigidbody2D>();
    if (!image) image = get<engine::Image>();
}

void Firework::onStart() {
    rb->velocity = {0, climb};
    run(explosive());
}

engine::Routine Firework::explosive() {
    co_await engine::wait(world().random().rangeFloat(0.2f, 0.3f));
    rb->velocity = {0, 0};
    co_await engine::wait(0.1f);
    // Made transparent rather than deactivated, because in the template the burst sits on this
    // same node and has to go on drawing.
    image->setColor({0, 0, 0, 0});
    firework->play();
    // Outlasts the template's sparks, which live 1.3 s at most, so they are gone before the node
    // is destroyed.
    co_await engine::wait(2);
    owner().destroy();
}

void Firework::slowDown() {
    // At a speed of 20 a frame of 0.02 s gives 0.4 and a climb of 3; from 0.05 s on the clamp
    // holds it at 0.
    const float t = std::clamp(speed * time().unscaledDeltaTime, 0.f, 1.f);
    rb->velocity.y = 5 * (1 - t);
}

NodeTemplate fireworkTemplate() {
    return NodeTemplate("Firework", [](engine::Ref<engine::Node> parent) {
        auto node = parent->addChild("Firework");
        node->setSizeDelta({28, 28});
        auto head = node->add<engine::Image>();
        head->setSprite(engine::resources(node->world()).sprite("fx/sparkle"));
        head->setColor(engine::Color::hex("#ffd64a"));
        head->raycastTarget = false;
        node->add<engine::Rigidbody2D>();
        auto burst = node->add<engine::ParticleSystem>();
        burst->playOnAwake = false;
        burst->looping = false;
        burst->duration = 0.2f;
        // No steady emission: the sparks all come from the one burst of 48.
        burst->rateOverTime = 0;
        burst->bursts = {{.time = 0, .count = 48}};
        burst->shape = {.type = engine::EmitterShape::Circle, .radius = 6};
        burst->startLifetime = {0.7f, 1.3f};
        burst->startSpeed = {140, 320};
        burst->startSize = {10, 22};
        burst->gravity = {0, -260};
        burst->startColor = engine::ColorRange(engine::Color::hex("#fff3b0"), engine::Color::hex("#ff9d00"));
        burst->colorOverLifetime = engine::Gradient{{0, engine::colors::white},
                                                    {0.7f, engine::colors::white},
                                                    {1, engine::colors::white.withAlpha(0)}};
        burst->sprite = "fx/sparkle";
        node->add<engine::ParticleRenderer>();
        auto rocket = node->add<Firework>();
        rocket->firework = burst;
        return node;
    });
}

} // namespace toolkit
