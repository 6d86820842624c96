/*
 * Shows each roll as a restarted arrow on its reel. Init must look up the reel nodes before it
 * makes the arrows, because the arrows are created as their children. Each later roll picks one
 * arrow by reel and direction. A node or template that is not found leaves an empty slot, which
 * the restart skips.
 */
#include "reels3_themes_respin/sliding/sliding_arrow_animation.h"

#include "engine/assets/resources.h"

#include <fmt/format.h>

namespace reels3::sliding {

void SlidingArrowAnimation::Init() {
    InitAnimationRect();
    InitSlidingArrow();
}

void SlidingArrowAnimation::InitAnimationRect() {
    for (std::size_t i = 0; i < animationRect.size(); ++i)
        animationRect[i] = engine::World::current().find(fmt::format("{}{}", animationRectPath, i + 1));
}

engine::Ref<engine::Node> SlidingArrowAnimation::placeAtReel(std::string_view templatePath, int reel) {
    // `reel` is not range-checked here, so callers pass 0 to 2.
    const auto& parent = animationRect[std::size_t(reel)];
    if (!parent) return {};
    auto made = engine::resources(world()).instantiate(templatePath, parent);
    if (!made) return {};
    made->setActive(false);
    made->setLocalScale(1);
    made->setLocalPosition({0, 0, 0});
    made->setAnchoredPosition({0, 0});
    return made;
}

void SlidingArrowAnimation::InitSlidingArrow() {
    // Once the first down arrow exists, another Init adds no second set on top of it.
    if (SlidingArrowDown[0]) return;
    const std::string path = arrowTemplatePath();
    for (int i = 0; i < 3; ++i)
        SlidingArrowDown[std::size_t(i)] = placeAtReel(path, i);
    for (int i = 0; i < 3; ++i)
        if ((SlidingArrowUp[std::size_t(i)] = placeAtReel(path, i)))
            SlidingArrowUp[std::size_t(i)]->setLocalEulerAngles({0, 0, 180});
}

void SlidingArrowAnimation::restart(const engine::Ref<engine::Node>& arrow) {
    if (!arrow) return;
    // An arrow still active from an earlier roll is switched off first, because its animations
    // start on activation.
    if (arrow->activeSelf()) arrow->setActive(false);
    arrow->setActive(true);
}

void SlidingArrowAnimation::upArrowAnimationAtIdx(int reel) {
    if (reel >= 0 && reel < 3) restart(SlidingArrowUp[std::size_t(reel)]);
}

void SlidingArrowAnimation::downArrowAnimationAtIdx(int reel) {
    if (reel >= 0 && reel < 3) restart(SlidingArrowDown[std::size_t(reel)]);
}

void SlidingArrowAnimation::rollStarts(int reel, SlideMove move) {
    if (move == SlideMove::Down)
        downArrowAnimationAtIdx(reel);
    else
        upArrowAnimationAtIdx(reel);
}

} // namespace reels3::sliding
