#pragma once

#include "engine/scene/component.h"

namespace toolkit {

// Two decorative balls that swing apart when shown, after which a particle node appears; hidden,
// they snap back and the particles go.
class CaiQiuAnimation : public engine::Component {
public:
    engine::Ref<engine::Node> LeftBall, RightBall;
    engine::Ref<engine::Node> particle;

protected:
    void onEnable() override { swing(-30, 0.5f, true); }
    void onDisable() override { swing(30, 0.01f, false); }

private:
    void swing(float leftAngle, float seconds, bool showParticle);
};

} // namespace toolkit
