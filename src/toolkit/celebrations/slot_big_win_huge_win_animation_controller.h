#pragma once

#include "engine/scene/component.h"
#include "engine/scene/particles.h"
#include "engine/ui/graphic.h"
#include "toolkit/animation/image_scale_float.h"

namespace toolkit {

// The three-part title above the jackpot score board: a middle word that pops up and swells as the
// count goes on, and a left and a right part that flash in beside it and fade away.
//
// Enabling the node plays the intro: all three pop to 1.4 in 0.4 `speed` and settle (the middle at
// `middleScale`, the sides at 1.5) in 0.1, `particle` bursts as the middle settles, while the sides flash in
// and out in the colour of the right image. The board calls scaleTextForSize as it counts. ScaleText and
// SingleWordScale are further looks a scene may start.
class SlotBigWinHugeWinAnimationController : public engine::Component {
public:
    // The intro's peak scale of all three parts, and the scale the sides settle at as they flash.
    static constexpr float popScale = 1.4f;
    static constexpr float sideSettleScale = 1.5f;

    float middleScale = 1;
    // Time unit of the intro, seconds.
    float speed = 1;
    // Resting scales of the left and right parts for SingleWordScale.
    ImageScaleFloat Factor;
    engine::Ref<engine::Node> middleRect, leftRect, rightRect;
    engine::Ref<engine::Image> middleImage, leftImage, rightImage;
    // Burst played when the middle word settles; optional.
    engine::Ref<engine::ParticleSystem> particle;

    // Adds `size` to each axis of the middle part's scale.
    void scaleTextForSize(float size);
    // The intro; runs when the node is enabled.
    void AnimateAppear();
    // The middle part breathes between 1.1 and 0.9 of its resting scale, 100 times.
    void ScaleTextImage();
    void ScaleText() { ScaleTextImage(); }
    // The sides settle at their resting scales, take over from the middle, then bounce one by one.
    void SingleWordScale();
    void animateSingleWord();

protected:
    void onEnable() override { AnimateAppear(); }

private:
    // Gives the sides the right image's colour, hidden, and the middle the same colour, shown.
    void takeColours();
    engine::Routine singleWordScale();
};

} // namespace toolkit
