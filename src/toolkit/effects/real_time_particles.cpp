#include "toolkit/effects/real_time_particles.h"

namespace toolkit {

void advanceByRealTime(const engine::Ref<engine::ParticleSystem>& system) {
    const float frame = system->world().time().unscaledDeltaTime;
    for (auto& each : system->owner().getAllInChildren<engine::ParticleSystem>(true))
        each->simulate(frame, false);
}

void UnScaleTimeParticle::onUpdate() {
    if (particleSystem) advanceByRealTime(particleSystem);
}

void IgnoreTimeScaleParticle::onUpdate() {
    advanceByRealTime(ps);
}

} // namespace toolkit
