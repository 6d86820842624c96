#pragma once

#include "engine/scene/component.h"

namespace frame {

// Placed on a scene node to keep that node's whole tree alive across scene loads.
class MonoSingle : public engine::Component {
protected:
    void onAwake() override { world().dontDestroyOnLoad(owner()); }
};

} // namespace frame
