#pragma once

#include "toolkit/animation/gui_keyframes.h"
#include "toolkit/animation/keyframe_sequence_animation.h"

#include <vector>

namespace toolkit {

// Turns the node through rotation keyframes, each with its rotation mode; with `isLoop` a pause of
// `interval` closes every pass. Disabling it kills the sequence where it is, and with
// `startFromZero` sets the node's world rotation to zero.
class GUIRotateSeqenceAnimation : public KeyframeSequenceAnimation {
public:
    std::vector<GUIRotate> allSequence;
    bool PlayOnStart = true;
    bool startFromZero = false;
    engine::Ref<engine::Node> self;

protected:
    void onDisable() override;
    void cacheTarget() override;
    bool playsOnStart() const override { return PlayOnStart; }
    void build(engine::Sequence& sequence) override;
};

} // namespace toolkit
