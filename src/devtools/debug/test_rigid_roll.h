#pragma once

#include "engine/scene/component.h"
#include "engine/scene/physics.h"
#include "engine/timing/routine.h"

namespace devtools {

// A prototype of a reel symbol rolled by a body: it rises, falls after a delay of a fifth of a second
// for each unit of its parent's name (a parent "3" waits 0.6 s), jumps back to the top each time it
// enters the trigger "tri", and from the fourth entry on brakes to a stop. Its node carries the body
// and a collider.
class TestRigidRoll : public engine::Component, public engine::TriggerListener {
public:
    engine::Ref<engine::Rigidbody2D> rb;
    float delay = 0;
    float speed = 3;
    bool start = false;
    int count = 0;

    // The delay of a parent's name, a decimal number; 0 (and a warning) for a name that is none.
    static float delayOf(std::string_view parentName);

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(engine::Ref<engine::Collider> other) override;

private:
    engine::Routine fall();
};

} // namespace devtools
