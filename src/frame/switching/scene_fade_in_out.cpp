/*
 * Lays a black image over the canvas and clears it a little each frame, then disables it; EndScene
 * enables it again for the way back to black.
 */
#include "frame/switching/scene_fade_in_out.h"

#include "engine/scene/node.h"

namespace frame {

engine::Ref<SceneFadeInOut> buildSceneFade(engine::Ref<engine::Node> canvas) {
    auto cover = canvas->addChild("SceneFade");
    cover->stretch();
    auto image = cover->add<engine::Image>();
    image->setColor(engine::colors::black);
    image->raycastTarget = false;
    return cover->add<SceneFadeInOut>();
}

void SceneFadeInOut::onStart() {
    rawImage = get<engine::Image>();
}

void SceneFadeInOut::onUpdate() {
    if (!sceneStarting || !rawImage) return;
    // Each step covers a share of what is left: at 60 frames a second 1.5 / 60 = 0.025, so alpha
    // falls to 0.05 after about 119 frames, two seconds. It would never reach zero, hence the
    // cut-off below.
    rawImage->setColor(
        engine::Color::lerp(rawImage->color(), engine::colors::clear, fadeSpeed * time().deltaTime));
    if (rawImage->alpha() > doneAlpha) return;
    rawImage->setColor(engine::colors::clear);
    rawImage->setEnabled(false);
    sceneStarting = false;
}

void SceneFadeInOut::EndScene() {
    if (!rawImage) return;
    rawImage->setEnabled(true);
    rawImage->setColor(
        engine::Color::lerp(rawImage->color(), engine::colors::black, fadeSpeed * time().deltaTime));
}

} // namespace frame
