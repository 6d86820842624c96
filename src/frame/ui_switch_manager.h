#pragma once

#include "frame/mono_singletion.h"

namespace frame {

// The scene and page switcher on the service root (placed in the first scene, never added). It
// remembers which machine is being played.
class UISwitchManager : public engine::Component {
public:
    static engine::Ref<UISwitchManager> Instance() { return findRootService<UISwitchManager>(); }

    // The scene type of the machine entered last, 1 to 21; it selects the machine's row of the scene
    // table.
    int sceneType = 0;
};

} // namespace frame
