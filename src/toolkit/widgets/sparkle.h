#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "toolkit/widgets/widget.h"

namespace widgets {

// A small glint that twinkles on its own: it grows in with a turn, shrinks away and waits a while
// before the next twinkle. Each starts at its own moment, so a few of them never blink together.
class Sparkle : public engine::Component {
public:
    Ref<engine::Image> image;
    // Seconds between twinkles, drawn anew each time from this range.
    float minPause = 0.6f;
    float maxPause = 2.2f;
    float peakScale = 1;

    // Seconds one twinkle takes, in and out.
    static constexpr float twinkleSeconds = 0.7f;

protected:
    void onStart() override;

private:
    engine::Routine twinkle(float firstDelay);
};

// A sparkle of `size` at the parent's centre; tint it with `image->setColor`.
Ref<Sparkle> sparkle(Ref<engine::Node> parent, std::string name, float size);

} // namespace widgets
