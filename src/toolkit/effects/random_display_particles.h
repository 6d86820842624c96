#pragma once

#include "engine/scene/particles.h"

#include <array>
#include <cstdint>

namespace toolkit {

// Emits particles along the outline of its node's rectangle, evenly spread along the perimeter, at
// half the system's maximum count a second. The fraction of a particle a frame is dropped, so a
// system allowed fewer than 121 particles emits nothing at 60 frames a second.
class RandomDisplayParticles : public engine::Component {
public:
    // Particles a second; recomputed when enabled.
    std::int32_t preSecond = 100;
    engine::Ref<engine::ParticleSystem> particle;
    float randomLength = 0;
    // Running lengths at the ends of the first three edges.
    engine::Vec3 type{0, 0, 0};
    // Width and height in the particle system's units (the node's own).
    float wf = 0, hf = 0;
    engine::Vec3 offset{0, 0, 0};
    std::array<engine::Vec3, 4> rectCorners{};

    // A random point on the outline, from the lower-left corner.
    engine::Vec3 RandPosition();
    // The same from the recorded corners; nothing calls it.
    engine::Vec3 RandPosition0();

protected:
    void onAwake() override;
    void onEnable() override;
    void onUpdate() override;
};

} // namespace toolkit
