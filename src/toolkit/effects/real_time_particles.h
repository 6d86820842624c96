#pragma once

#include "engine/scene/particles.h"

namespace toolkit {

// Keeps a particle system (and those below it) moving by real time, so an effect on a popup plays on
// while the scene behind is paused at time scale 0.
class UnScaleTimeParticle : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> particleSystem;

protected:
    void onStart() override { particleSystem = get<engine::ParticleSystem>(); }
    // Skips frames while there is no system.
    void onUpdate() override;
};

// The same for a node that is sure to carry a system.
class IgnoreTimeScaleParticle : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> ps;

protected:
    void onStart() override { ps = get<engine::ParticleSystem>(); }
    void onUpdate() override;
};

// Moves the system and every system below it on by the frame's real length, without restarting:
// what its own clock did not already move it this step.
void advanceByRealTime(const engine::Ref<engine::ParticleSystem>& system);

} // namespace toolkit
