/*
 * Puts a particle system and the renderer that draws it on the node, sets just colour and sprite,
 * and returns the system for the caller to finish.
 */
#include "toolkit/effects/gold_sparks.h"

#include "engine/ui/effect_graphics.h"

namespace toolkit {

engine::Ref<engine::ParticleSystem> addGoldSparks(const engine::Ref<engine::Node>& node) {
    auto system = node->add<engine::ParticleSystem>();
    system->startColor = engine::ColorRange(engine::Color::hex("#fff3b0"), engine::Color::hex("#ffd64a"));
    system->colorOverLifetime =
        engine::Gradient{{0, engine::colors::white}, {1, engine::colors::white.withAlpha(0)}};
    system->sprite = "fx/sparkle";
    node->add<engine::ParticleRenderer>();
    return system;
}

} // namespace toolkit
