#pragma once

#include "engine/scene/particles.h"
#include "engine/scene/physics.h"
#include "engine/ui/graphic.h"
#include "toolkit/util/node_template.h"

namespace toolkit {

// One rocket: it rises for a fifth to three tenths of a second, stops, hides its own picture, bursts
// and removes itself two seconds later. Scaled time.
class Firework : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::Image> image;
    // The burst.
    engine::Ref<engine::ParticleSystem> firework;
    float speed = 20;

    engine::Routine explosive();
    // Eases the climb off with the frame time; nothing calls it.
    void slowDown();

protected:
    void onAwake() override;
    void onStart() override;
};

// A gold rocket with a burst of sparks, for the score board's fireworks.
NodeTemplate fireworkTemplate();

} // namespace toolkit
