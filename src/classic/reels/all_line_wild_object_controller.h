#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace classic {

// The overlay that turns a whole reel wild: it fills in over `appearInterval` with a particle
// sweeping down, holds, and on `Disappear` empties the same way before it switches itself off.
class AllLineWildObjectController : public engine::Component {
public:
    float appearInterval = 1;
    engine::Ref<engine::Node> appear;
    engine::Ref<engine::Node> display;
    engine::Ref<engine::Node> disappear;
    engine::Ref<engine::Image> appearImage;
    engine::Ref<engine::Image> disappearImage;
    engine::Ref<engine::Node> appearParticle;
    engine::Ref<engine::Node> disappearParticle;
    bool didStartDisappear = false;

    // Plays the disappearance once; a call while it plays does nothing.
    void Disappear();

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace classic
