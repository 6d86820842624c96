#pragma once

#include "engine/scene/particles.h"
#include "toolkit/effects/time_line_player.h"

namespace toolkit {

// Replays a particle system on a time line (its own node's unless set).
class PlanParticlePlay : public TimeLinePlayer {
public:
    engine::Ref<engine::ParticleSystem> particleSystemPlan;

protected:
    void onAwake() override {
        if (!particleSystemPlan) particleSystemPlan = get<engine::ParticleSystem>();
    }
    void act() override { particleSystemPlan->play(); }
};

} // namespace toolkit
