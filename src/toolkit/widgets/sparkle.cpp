/*
 * Drives a glint with an endless coroutine that starts tweens and then waits out their length by
 * time, not by their completion. The builder wires the image inside a build scope, before the
 * component starts.
 */
#include "toolkit/widgets/sparkle.h"

#include "engine/scene/world.h"
#include "engine/timing/tween.h"
#include "engine/timing/tween_node.h"
#include "toolkit/widgets/pictures.h"

namespace widgets {

using namespace engine;

void Sparkle::onStart() {
    // Hidden from the start, so nothing shows during the random first delay.
    owner().setLocalScale(0.f);
    if (auto i = image.get()) i->setAlpha(0);
    run(twinkle(world().random().rangeFloat(0.f, maxPause)));
}

Routine Sparkle::twinkle(float firstDelay) {
    co_await wait(firstDelay);
    const float half = twinkleSeconds / 2;
    while (true) {
        auto self = node();
        auto img = image;
        // Undoes the last twinkle's quarter turn while the glint is at scale 0, so the jump is not
        // seen.
        self->setLocalEulerAngles({0, 0, 0});
        tween::scale(self, peakScale, half).ease(Ease::OutBack);
        tween::rotate(self, {0, 0, 90}, twinkleSeconds, RotateMode::FastBeyond360).ease(Ease::Linear);
        tween::to(
            img, [img] { return img->alpha(); }, [img](float a) { img->setAlpha(a); }, 1.f, half * 0.6f);
        co_await wait(half);
        tween::scale(self, 0.f, half).ease(Ease::InQuad);
        tween::to(
            img, [img] { return img->alpha(); }, [img](float a) { img->setAlpha(a); }, 0.f, half)
            .ease(Ease::InQuad);
        // Covers the shrinking half as well as the pause: 0.35 s plus 0.6 to 2.2 s by default.
        co_await wait(half + world().random().rangeFloat(minPause, maxPause));
    }
}

Ref<Sparkle> sparkle(Ref<Node> parent, std::string name, float size) {
    World::BuildScope scope(parent->world());
    auto img = picture(parent, std::move(name), "fx/sparkle", size);
    auto s = img->node()->add<Sparkle>();
    s->image = img;
    return s;
}

} // namespace widgets
