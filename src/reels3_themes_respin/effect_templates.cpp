/*
 * Builds the picture nodes of the themes' effects, still or animated, from a sprite name and a
 * size.
 */
#include "reels3_themes_respin/effect_templates.h"

#include "engine/scene/world.h"
#include "toolkit/animation/image_sprite_frame_animation.h"
#include "toolkit/widgets/widget.h"

namespace reels3::respin {

engine::Ref<engine::Image> decorationImage(engine::Ref<engine::Node> parent, std::string name,
                                           std::string_view sprite, engine::Vec2 size) {
    auto image = widgets::image(parent, std::move(name), sprite, size);
    image->raycastTarget = false;
    return image;
}

engine::Ref<engine::Node> frameEffect(engine::Ref<engine::Node> parent, std::string name,
                                      const FrameEffect& effect, engine::Vec2 size, engine::Vec2 position) {
    // Opened before the first node is made and closed on return, when the animation has all its
    // fields.
    engine::World::BuildScope scope(parent->world());
    auto image = decorationImage(parent, std::move(name), effect.frames + "(1)", size);
    auto root = image->node();
    root->setAnchoredPosition(position);
    auto animation = root->add<toolkit::ImageSpriteFrameAnimation>();
    animation->image = image;
    // The path goes in without a number: with a count of 8 the picture starts as frame (1) and the
    // animation numbers its frames from 1 to 8.
    animation->imagePath = effect.frames;
    animation->animationStartIndex = 1;
    animation->totalFramesCnt = effect.count;
    animation->FPS = effect.fps;
    animation->loop = effect.loop;
    animation->autoDestroy = effect.autoDestroy;
    animation->fadeOut = effect.fadeOut;
    return root;
}

} // namespace reels3::respin
