#pragma once

#include "engine/scene/component.h"

namespace toolkit {

// Destroys its node `delay` s after it starts ("DestroyObject").
class DelayDestroy : public engine::Component {
public:
    float delay = 1;

    void DestroyObject() { owner().destroy(); }

protected:
    void onStart() override { invoke("DestroyObject", delay, &DelayDestroy::DestroyObject); }
};

} // namespace toolkit
