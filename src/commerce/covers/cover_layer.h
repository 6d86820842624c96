#pragma once

#include "engine/core/ref.h"
#include "engine/scene/world.h"

#include <cstdint>

namespace engine {
class Node;
}

namespace commerce {

// The screen of the outside services' cover pages (see platform/services/covers.h): the topmost
// page is drawn over everything, in the game's own art, with a "simulated" notice and its buttons,
// and while any page is up the game is held, so nothing runs beneath an ad or a payment sheet.
class CoverLayer : public engine::System {
public:
    explicit CoverLayer(engine::World& world) : world_(world) {}
    void step(engine::StepPhase phase) override;
    // Before the screen's input, so that a page opened during the last step takes this step's taps.
    int order() const override { return -150; }
    bool holdsGame() const override;

    static constexpr int sortingOrder = 30000;

private:
    void rebuild();

    engine::World& world_;
    engine::Ref<engine::Node> shown_;
    std::uint64_t revision_ = 0;
};

// Puts the cover screen into a world (once).
void registerCovers(engine::World& world);

} // namespace commerce
