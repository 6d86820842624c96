/*
 * Builds the node trees for the sliding machines' arrows, pay animations, pictures and side
 * lights. Each builder makes a root box under the given parent, hangs its images on it and returns
 * the root. The arrow and the pay animation start on activation, so callers replay them by
 * switching the root off and on.
 */
#include "reels3_themes_respin/sliding/sliding_templates.h"

#include "toolkit/animation/gui_alpha_seqence_animation.h"
#include "toolkit/animation/gui_anchor_move_sequence_animation.h"
#include "toolkit/animation/gui_image_array_alpha_animation.h"
#include "toolkit/animation/gui_scale_animation.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/widget.h"

#include <fmt/format.h>

namespace reels3::sliding {

using engine::Ref;

namespace {

Ref<engine::Image> art(Ref<engine::Node> parent, std::string name, std::string_view sprite,
                       engine::Vec2 size) {
    auto image = widgets::image(parent, std::move(name), sprite, size);
    // These images are decoration, so they must not catch touches meant for controls beneath them.
    image->raycastTarget = false;
    return image;
}

} // namespace

Ref<engine::Node> buildSlidingArrow(Ref<engine::Node> parent, std::string_view sprite) {
    engine::World::BuildScope scope(parent->world());
    auto root = widgets::box(parent, "SlidingArrow", {120, 300});
    auto image = art(root, "arrow", sprite, {110, 150});
    // Invisible until the fade runs, so no still arrow shows first.
    image->setAlpha(0);
    auto fade = image->node()->add<toolkit::GUIAlphaSeqenceAnimation>();
    // Rises to full in 0.08 s, holds for 0.2 s and fades in 0.25 s, 0.53 s in all.
    fade->allSequence = {{1, 0.08f}, {1, 0.2f}, {0, 0.25f}};
    fade->PlayOnEnable = true;
    fade->PlayOnStart = false;
    // Down in the arrow's own frame: the up arrows are the same turned round.
    auto drift = image->node()->add<toolkit::GUIAnchorMoveSequenceAnimation>();
    // The zero-length first step puts the arrow back at 40, so a restart does not continue from
    // where the last drift ended at -60.
    drift->allSequence = {{{0, 40}, 0}, {{0, -60}, 0.5f}};
    drift->PlayOnEnable = true;
    return root;
}

Ref<engine::Node> buildPayAnimation(Ref<engine::Node> parent, std::string_view name,
                                    std::string_view sprite) {
    engine::World::BuildScope scope(parent->world());
    auto root = widgets::box(parent, std::string(name), {260, 260});
    auto glow = widgets::glow(root, "glow", {300, 300});
    glow->raycastTarget = false;
    auto shine = glow->node()->add<toolkit::GUIAlphaSeqenceAnimation>();
    // The glow takes 0.6 s per cycle and the picture's pulse 0.5 s, so the two drift in and out of
    // step.
    shine->allSequence = {{0.9f, 0.3f}, {0.3f, 0.3f}};
    shine->isLoop = true;
    shine->loops = -1;
    shine->PlayOnEnable = true;
    shine->PlayOnStart = false;
    auto picture = art(root, "picture", sprite, {230, 230});
    auto pulse = picture->node()->add<toolkit::GUIScaleAnimation>();
    pulse->allSequence = {{{1.15f, 1.15f, 1}, 0.25f}, {{1, 1, 1}, 0.25f}};
    pulse->isLoop = true;
    pulse->loops = -1;
    pulse->PlayOnEnable = true;
    return root;
}

Ref<engine::Node> buildPicture(Ref<engine::Node> parent, std::string_view name, std::string_view sprite,
                               engine::Vec2 size) {
    engine::World::BuildScope scope(parent->world());
    auto root = widgets::box(parent, std::string(name), size);
    art(root, "picture", sprite, size);
    return root;
}

Ref<engine::Node> buildSideLights(Ref<engine::Node> parent, std::string_view bulbSprite) {
    engine::World::BuildScope scope(parent->world());
    auto root = widgets::box(parent, "sideLight", {980, 423});
    // The root is 980 wide, so its edges lie at 490 either side; a 22-wide column centred at 505
    // spans 494 to 516, just outside.
    for (float x : {-505.f, 505.f}) {
        auto column = widgets::box(root, fmt::format("lights{}", int(x)), {22, 420});
        column->setAnchoredPosition({x, 0});
        auto chase = column->add<toolkit::GUIImageArrayAlphaAnimation>();
        for (int k = 0; k < 8; ++k) {
            auto bulb = art(column, fmt::format("bulb{}", k), bulbSprite, {22, 22});
            // Bulbs run from 180 down to 180 - 51.4 * 7 = -179.8, which keeps the column centred.
            // They join the chase list in the same order, top to bottom.
            bulb->node()->setAnchoredPosition({0, 180 - 51.4f * float(k)});
            chase->allImages.push_back(bulb);
        }
        chase->eachImageDelay = 0.08f;
        chase->loopInterval = 0.2f;
    }
    return root;
}

} // namespace reels3::sliding
