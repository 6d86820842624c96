/*
 * Picks points by their distance along the outline, so long edges get more particles than short
 * ones. The measures are taken on enabling, so a later resize shows only after the next one.
 */
#include "toolkit/effects/random_display_particles.h"

namespace toolkit {

void RandomDisplayParticles::onAwake() {
    if (!particle) particle = get<engine::ParticleSystem>();
}

void RandomDisplayParticles::onEnable() {
    preSecond = particle->maxParticles / 2;
    const engine::Vec2 size = owner().size();
    wf = size.x;
    hf = size.y;
    offset = {wf / 2, hf / 2, 0};
    randomLength = 2 * (wf + hf);
    // For a 100 by 50 node these are 100, 150 and 250 of a perimeter of 300, so a draw of 120
    // lands on the right edge.
    type = {wf, wf + hf, 2 * wf + hf};
}

void RandomDisplayParticles::onUpdate() {
    const auto n = std::int32_t(time().deltaTime * float(preSecond));
    for (std::int32_t i = 0; i < n; ++i) {
        // Moves the origin from the corner to the rectangle's centre.
        const engine::Vec3 at = RandPosition() - offset;
        particle->emit(engine::EmitParams{.position = engine::Vec2{at.x, at.y}}, 1);
    }
}

engine::Vec3 RandomDisplayParticles::RandPosition() {
    auto& random = world().random();
    const float r = random.rangeFloat(0, randomLength);
    if (r < type.x) return {random.rangeFloat(0, wf), 0, 0};
    if (r < type.y) return {wf, random.rangeFloat(0, hf), 0};
    if (r < type.z) return {random.rangeFloat(0, wf), hf, 0};
    return {0, random.rangeFloat(0, hf), 0};
}

engine::Vec3 RandomDisplayParticles::RandPosition0() {
    auto& random = world().random();
    const int edge = random.range(0, 4);
    const engine::Vec3 from = rectCorners[std::size_t(edge)];
    // The remainder joins the last corner back to the first.
    const engine::Vec3 to = rectCorners[std::size_t((edge + 1) % 4)];
    return from + (to - from) * random.value();
}

} // namespace toolkit
