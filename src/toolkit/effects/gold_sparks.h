#pragma once

#include "engine/scene/particles.h"

namespace toolkit {

// The game's spark look on a node: gold sparkles, from pale to deep gold, fading out over their
// lives, drawn among the UI. The caller sets how they are emitted and how they move.
//
//   auto sparks = addGoldSparks(node);
//   sparks->rateOverTime = 12;
//   sparks->shape = {.type = engine::EmitterShape::Circle, .radius = 56};
engine::Ref<engine::ParticleSystem> addGoldSparks(const engine::Ref<engine::Node>& node);

} // namespace toolkit
