#pragma once

#include "engine/assets/package.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "toolkit/animation/animation_action.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace toolkit {

// A frame-by-frame animation of the node's image, frames loaded by name: `imagePath` followed by the
// frame number in parentheses, "coin(3)" ... Each frame shows 1 / `FPS` s; the first one 1 / `FPS` s
// after the animation fires (the step after it is enabled). After the last frame of a pass that
// does not loop, `completion` runs and the node fades out and/or is destroyed.
//
//   auto box = ResourcesInstantiate::InstantiateTemplate(...)->get<ImageSpriteFrameAnimation>();
//   box->addAction(AnimationAction(0.5f, [mist] { mist->setActive(true); }));
//   box->completion.add([this] { next(); });
class ImageSpriteFrameAnimation : public engine::Component {
public:
    // Where frames come from when `spriteFormAssetBundle` is set: the running machine scene's asset
    // package, which that scene hands in when it opens the package (none outside machine scenes).
    static inline std::function<std::shared_ptr<engine::Package>()> scenePackage;

    bool spriteFormAssetBundle = false;
    std::string imagePathAtAssetBundle;
    std::vector<AnimationAction> actions;
    std::string imagePath;
    int animationStartIndex = 0;
    int totalFramesCnt = 0;
    float FPS = 60;
    bool loop = false;
    bool autoDestroy = true;
    bool fadeOut = true;
    engine::Ref<engine::Image> image;
    int cur = 0; // the next frame within the pass
    engine::Event<> completion;

    void addAction(AnimationAction action) { actions.push_back(std::move(action)); }
    void FireAnimation();
    void SpriteConversion();

    // The name of frame number n.
    std::string frameName(int n) const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::SpritePtr loadFrame(const std::string& name) const;
    void end();
};

} // namespace toolkit
