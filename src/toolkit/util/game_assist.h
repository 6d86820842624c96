#pragma once

#include "engine/scene/component.h"

namespace toolkit {

// An old helper of the lobby with a star node, the profile display and a new-day flag. It has no
// behaviour and nothing reads it; `player` takes the profile display once there is one.
class GameAssist : public engine::Component {
public:
    engine::Ref<engine::Node> star;
    engine::Ref<engine::Component> player;
    static inline bool isNewDay = false;
};

} // namespace toolkit
