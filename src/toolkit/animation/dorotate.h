#pragma once

#include "engine/scene/component.h"
#include "engine/timing/tween.h"

namespace toolkit {

// An endless spin about z, one turn in 4.5 s (linear); disabling pauses it and enabling goes on
// from where it stopped.
class Dorotate : public engine::Component {
public:
    engine::Ref<engine::Node> rt;
    engine::Sequence sq; // built on the first enabling

protected:
    void onEnable() override;
    void onDisable() override { sq.pause(); }
};

} // namespace toolkit
