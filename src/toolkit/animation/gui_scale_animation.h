#pragma once

#include "toolkit/animation/gui_keyframes.h"
#include "toolkit/animation/keyframe_sequence_animation.h"

#include <vector>

namespace toolkit {

// Scales the node through keyframes (OutQuad each); with `isLoop` every pass ends with a scale back
// to the node's scale at Play, over `interval` s. Disabling it completes the sequence: a finite loop
// ends on the starting scale, an endless one stays where it is.
//
//   auto pulse = box->add<GUIScaleAnimation>();
//   pulse->allSequence = {{{1.2f, 1.2f, 1}, 0.2f}, {{1, 1, 1}, 0.2f}};
//   pulse->isLoop = true, pulse->interval = 0.5f, pulse->loops = -1;
class GUIScaleAnimation : public KeyframeSequenceAnimation {
public:
    std::vector<GUIKeyFrame> allSequence;
    engine::Ref<engine::Node> self;

protected:
    void onDisable() override;
    void cacheTarget() override;
    void build(engine::Sequence& sequence) override;
};

} // namespace toolkit
