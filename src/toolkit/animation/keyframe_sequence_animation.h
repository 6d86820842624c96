#pragma once

#include "engine/scene/component.h"
#include "engine/timing/tween.h"

#include <functional>

namespace toolkit {

// The shared part of the keyframe sequence components: each keyframe becomes one tween appended to a
// new sequence, and with `isLoop` a tail (a pause or a return to the start) closes every pass, which
// then repeats `loops` times (-1 without end).
//
// "Play" is scheduled by name `delay` s after the component starts (unless it plays on enable) or is
// enabled (when it plays on enable). Play builds a new sequence and leaves a running one alone.
class KeyframeSequenceAnimation : public engine::Component {
public:
    bool PlayOnEnable = false;
    float delay = 0;
    bool isLoop = false;
    float interval = 0;
    int loops = 0;
    engine::Sequence sq; // the last sequence built

    void Play();
    // Makes `stopAction` the sequence's kill callback and kills it with completion: the node jumps to
    // the end values (an endless loop stays where it is), then `stopAction` runs. On a sequence that
    // already finished, or was never built, nothing happens and `stopAction` does not run.
    void Stop(std::function<void()> stopAction);

protected:
    void onStart() override;
    void onEnable() override;

    // Fetches the node's image or rect when not yet cached.
    virtual void cacheTarget() = 0;
    // Whether starting schedules "Play" (when the component does not play on enable).
    virtual bool playsOnStart() const { return true; }
    // Appends the keyframes' tweens, and the loop tail when `isLoop`.
    virtual void build(engine::Sequence& sequence) = 0;
    virtual engine::LoopType loopKind() const { return engine::LoopType::Restart; }

    void schedulePlay();
};

} // namespace toolkit
