#pragma once

#include "engine/scene/component.h"

namespace toolkit {

// Shrinks its node away (to scale 0 in 0.5 s, InBack) `delay` s after it starts; the node stays.
class autoDismiss : public engine::Component {
public:
    engine::Ref<engine::Node> rt;
    float delay = 0;

protected:
    void onStart() override;
};

} // namespace toolkit
