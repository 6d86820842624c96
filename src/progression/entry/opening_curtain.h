#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace progression {

// The lobby's opening curtain: two velvet halves that part to the sides and leave the lobby free.
// Enabling it plays it (again); `completion` is raised once per play when the halves are off screen.
// It runs on real time, so a paused game cannot hold the lobby behind it.
class OpeningCurtain : public engine::Component {
public:
    engine::Ref<engine::Node> left;
    engine::Ref<engine::Node> right;
    float seconds = 0.9f;
    float travel = 700;

    engine::Event<> completion;

protected:
    void onEnable() override;
};

} // namespace progression
