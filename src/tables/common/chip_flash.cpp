/*
 * Runs a chip part's flash as a routine with two tweens, one in and one out. The routine ends as
 * the fade-out starts, so the tween callbacks hold their own copies of the target ref and check it
 * at each call.
 */
#include "tables/common/chip_flash.h"

#include "engine/timing/tween.h"

namespace tables {

engine::Routine flashChipPart(engine::Ref<engine::Graphic> target, float alpha, float hold) {
    constexpr float fade = 0.3f;
    if (!target) co_return;
    target->setAlpha(0);
    auto get = [target] { return target ? target->alpha() : 0.f; };
    auto set = [target](float a) {
        if (target) target->setAlpha(a);
    };
    engine::tween::to(target->node(), get, set, alpha, fade);
    // The wait covers the fade-in too: with a hold of 1 s the fade-out starts at 1.3 s and ends at
    // 1.6 s.
    co_await engine::wait(fade + hold);
    if (target) engine::tween::to(target->node(), get, set, 0.f, fade);
}

} // namespace tables
