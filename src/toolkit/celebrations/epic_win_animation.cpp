/*
 * Pops the title's letters in one after another and then swells the whole title, repeating every 3
 * s through `invokeRepeating` while the node is shown.
 */
#include "toolkit/celebrations/epic_win_animation.h"

#include "engine/timing/tween_node.h"

namespace toolkit {

namespace tween = engine::tween;

namespace {

constexpr const char* brightness = "_Brightness";
constexpr float period = 3;
constexpr float swellScale = 1.3f;

} // namespace

void EpicWinAnimation::onEnable() {
    if (!self) self = node();
    TriggerAnimation();
}

void EpicWinAnimation::TriggerAnimation() {
    // Without this, triggering a running title would leave two repeats going.
    cancelInvoke();
    invokeRepeating("AnimateTitle", 0, period, &EpicWinAnimation::AnimateTitle);
}

void EpicWinAnimation::AnimateTitle() {
    // Undoes the swell of the run before.
    self->setLocalScale(1);
    const engine::Ref<EpicWinAnimation> me(this);
    for (std::size_t i = 0; i < titleRects.size(); ++i) {
        titleRects[i]->setLocalScale(0);
        titleImages.at(i)->setAlpha(0);
        readyShadow(i);
        titleImageMaterials.at(i)->setFloat(brightness, 1);
        std::function<void()> shown;
        // With the default timings the seventh letter has faded in 0.9 s after the start, and the
        // swell ends 1.3 s later, at 2.2 s, before the next run at 3 s.
        if (i + 1 == titleRects.size())
            shown = [me] {
                if (me) me->scaleImageTogether();
            };
        popLetter(i, brightness, nullptr, std::move(shown));
    }
}

void EpicWinAnimation::scaleImageTogether() {
    tween::scale(self, swellScale, 1.f).delay(0.3f);
}

} // namespace toolkit
