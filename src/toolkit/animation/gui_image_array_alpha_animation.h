#pragma once

#include "engine/scene/component.h"
#include "engine/timing/tween.h"
#include "engine/ui/graphic.h"

#include <vector>

namespace toolkit {

// A chase of flashes over a row of images: one after another each jumps to `StartAlpha`, lights up
// to `targetAlpha` in `targetAlphaDuration`, and `eachImageDelay` s later fades back to
// `completeAlpha`; with `isLoop` the chase repeats after `loopInterval` s. With the defaults the
// lights run every 0.05 s and the chase repeats every pass plus 1 s without end.
class GUIImageArrayAlphaAnimation : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> allImages;
    engine::Sequence sequence;
    bool isLoop = true;
    int loops = -1;
    float loopInterval = 1;
    bool PlayOnEnable = false;
    bool playOnStart = true;
    float StartAlpha = 0.3f;
    float targetAlpha = 1;
    float eachImageDelay = 0.3f;
    float targetAlphaDuration = 0.05f;
    float completeAlpha = 0.3f;
    float completeAlphaDuraion = 0.1f;

    void Play();
    // Kills the chase where it is and sets every image to `completeAlpha` at once.
    void Stop();
    // Kills the chase (jumping to its end with `UntilComplete`); once killed, every image is set to
    // `completeAlpha`.
    void StopUntilComplete(bool UntilComplete);

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override { Stop(); }

private:
    void dimAll();
};

} // namespace toolkit
