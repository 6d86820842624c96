#pragma once

#include "engine/ui/graphic.h"
#include "toolkit/animation/gui_keyframes.h"
#include "toolkit/animation/keyframe_sequence_animation.h"

#include <vector>

namespace toolkit {

// Fades the node's image through alpha keyframes (OutQuad each); with `isLoop` a pause of `interval`
// closes every pass. Disabling it kills the sequence where it is.
//
//   auto fade = title->add<GUIAlphaSeqenceAnimation>();
//   fade->allSequence = {{1, 0.3f}, {0.2f, 0.3f}};
//   fade->isLoop = true, fade->loops = -1;
class GUIAlphaSeqenceAnimation : public KeyframeSequenceAnimation {
public:
    std::vector<GUIAlpha> allSequence;
    bool PlayOnStart = true;
    engine::Ref<engine::Image> self;

    // Kills the sequence with completion and, once it is killed, fades the alpha to 0 over `time` s.
    void StopWithOriginAlpha(float time);

protected:
    void onDisable() override;
    void cacheTarget() override;
    bool playsOnStart() const override { return PlayOnStart; }
    void build(engine::Sequence& sequence) override;
};

} // namespace toolkit
