#include "toolkit/effects/real_time_particles.h"

namespace toolkit {

void advanceByRealTime(const engine::Ref<engine::ParticleSystem>& system) {
    const auto& time = system->world().time();
    for (auto& each : system->owner().getAllInChildren<engine::ParticleSystem>(true)) {
        // A running system moves itself on by its own clock each step; only the rest of the real
        // frame is added, so at time scale 1 it does not run at twice its speed.
        const bool movesItself = each->enabled() && each->owner().activeInHierarchy();
        const double own = !movesItself     ? 0.0
                           : each->unscaled ? double(time.unscaledDeltaTime)
                                            : double(time.deltaTime) * double(each->simulationSpeed);
        const double rest = double(time.unscaledDeltaTime) - own;
        if (rest > 0) each->simulate(float(rest), false);
    }
}

void UnScaleTimeParticle::onUpdate() {
    if (particleSystem) advanceByRealTime(particleSystem);
}

void IgnoreTimeScaleParticle::onUpdate() {
    advanceByRealTime(ps);
}

} // namespace toolkit
