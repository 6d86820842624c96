#include "toolkit/animation/image_sprite_frame_animation.h"

#include "toolkit/animation/graphic_tweens.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"

namespace toolkit {

std::string ImageSpriteFrameAnimation::frameName(int n) const {
    return (spriteFormAssetBundle ? imagePathAtAssetBundle : imagePath) + "(" + std::to_string(n) + ")";
}

engine::SpritePtr ImageSpriteFrameAnimation::loadFrame(const std::string& name) const {
    if (!spriteFormAssetBundle) return engine::resources(world()).sprite(name);
    auto package = scenePackage ? scenePackage() : nullptr;
    if (!package) {
        engine::Log::warning("frame {} asked of the machine package outside a machine scene", name);
        return nullptr;
    }
    return package->sprite(name);
}

void ImageSpriteFrameAnimation::onEnable() {
    if (fadeOut && !autoDestroy) {
        if (!image) image = get<engine::Image>();
        if (image) {
            image->setSprite(loadFrame(frameName(animationStartIndex)));
            image->setAlpha(1);
        }
    }
    invoke("FireAnimation", 0, &ImageSpriteFrameAnimation::FireAnimation);
}

void ImageSpriteFrameAnimation::onDisable() {
    // `cur` stays, so enabling again goes on with the pass.
    cancelInvoke("SpriteConversion");
}

void ImageSpriteFrameAnimation::FireAnimation() {
    if (!image) image = get<engine::Image>();
    invoke("SpriteConversion", 1 / FPS, &ImageSpriteFrameAnimation::SpriteConversion);
}

void ImageSpriteFrameAnimation::SpriteConversion() {
    if (cur == totalFramesCnt) {
        cur = 0;
        if (!loop) return end();
    }
    for (auto& action : actions)
        if (int(action.actionPosition * float(totalFramesCnt)) == cur) action.DoAction();
    if (image) image->setSprite(loadFrame(frameName(animationStartIndex + cur)));
    ++cur;
    invoke("SpriteConversion", 1 / FPS, &ImageSpriteFrameAnimation::SpriteConversion);
}

void ImageSpriteFrameAnimation::end() {
    completion.raise();
    if (autoDestroy && !fadeOut) {
        owner().destroy();
    } else if (fadeOut && image) {
        auto fade = tweenAlpha(image, 0, 0.5f);
        if (autoDestroy)
            fade.onComplete([node = node()] {
                if (node) node->destroy(0.05f);
            });
    } else if (autoDestroy) {
        // No image to fade: the node goes when the fade would have ended.
        owner().destroy(0.55f);
    }
}

} // namespace toolkit
