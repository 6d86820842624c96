#pragma once

#include "toolkit/animation/gui_keyframes.h"
#include "toolkit/animation/keyframe_sequence_animation.h"

#include <vector>

namespace toolkit {

// Moves the node's anchored position through keyframes; with `isLoop` every pass ends with a move
// back to where the node was when Play was called, over `interval` s, and passes repeat with
// `loopType`. Disabling it completes the sequence, or with `setToCompletePosition` slides the node
// to `completePosition` in 0.05 s once it is killed.
class GUIAnchorMoveSequenceAnimation : public KeyframeSequenceAnimation {
public:
    std::vector<GUIAnchorMove> allSequence;
    engine::LoopType loopType = engine::LoopType::Yoyo;
    bool setToCompletePosition = false;
    engine::Vec2 completePosition{0, 0};
    engine::Ref<engine::Node> self;

protected:
    void onDisable() override;
    void cacheTarget() override;
    void build(engine::Sequence& sequence) override;
    engine::LoopType loopKind() const override { return loopType; }
};

} // namespace toolkit
