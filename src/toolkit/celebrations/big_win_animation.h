#pragma once

#include "engine/scene/component.h"
#include "engine/timing/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/material.h"

#include <vector>

namespace toolkit {

class MaterialPropertyAnimation;

// The big-win title: its letters spin in and slide 550 units to the left into place, one after
// another, then bounce in a wave with a flash of brightness every 1.2 s until the node is hidden.
//
// Letters are authored 550 units right of their rest. Showing the title again puts every letter back
// where it was first found, turned by (30, 45, 0) degrees, and plays it all again. Each letter has
// its own material (with "_Brightness") and its own pulse animator.
class BigWinAnimation : public engine::Component {
public:
    std::vector<engine::Ref<engine::Node>> rects;
    std::vector<engine::Ref<engine::Image>> images;
    // Each letter's anchored position, recorded the first time the title plays.
    std::vector<engine::Vec2> originPosition;
    float bounceDistance = 30;
    // Twice the slide-in time, seconds.
    float tranformDuration = 1;
    // One bounce half and one brightness pulse, seconds.
    float bounceDuration = 0.25f;
    std::vector<engine::Ref<MaterialPropertyAnimation>> titleMaterialShine;
    std::vector<engine::MaterialPtr> titleImageMaterials;
    engine::AnimationCurve bounceCurve = engine::AnimationCurve::easeInOut();
    std::vector<engine::Sequence> seqs;

    // Plays the title from the start, as showing it does.
    void bigwinAppear();
    void resetToDefault();
    void bigwinTransform();
    // One wave of bounces.
    void bigwinBounce();

protected:
    void onEnable() override { bigwinAppear(); }
    void onDisable() override { cancelInvoke(); }

private:
    void pulse(std::size_t letter, bool again);
};

} // namespace toolkit
