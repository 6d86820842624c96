#pragma once

#include "engine/scene/component.h"

namespace toolkit {

// Sits on the scene node "Canvas" wherever timed gifts pay out: the top bar and the gift find it,
// activate `RewardAnimateLayer` and hand the amount to `RewardScript`, the reward popup of that layer
// (reach its own type with `RewardScript.as<...>()`). It has no behaviour of its own.
class CanvasScript : public engine::Component {
public:
    engine::Ref<engine::Node> RewardAnimateLayer;
    engine::Ref<engine::Component> RewardScript;
};

} // namespace toolkit
