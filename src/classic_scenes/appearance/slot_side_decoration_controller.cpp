/*
 * Decides once, at scene start, how the surroundings of the reels look for the current scene type.
 * Both components work on nodes made by buildSceneDecorations and share the two side pictures: one
 * chooses sprites and column offsets, the other the material and the sparkles. Neither changes
 * anything when there is no scene info or it is not playable.
 */
#include "classic_scenes/appearance/slot_side_decoration_controller.h"

#include "classic/reels/reel_scene_types.h"
#include "classic/scene/scene_info_manager.h"
#include "engine/assets/package.h"
#include "engine/assets/resources.h"

namespace classic {

namespace {

constexpr int leprechaunType = 8;
constexpr int luckyAndWinnieType = 9;

// Visibility follows the sprite: a null sprite hides the image, so a missing picture leaves no
// empty box. An image that was not assigned is skipped.
void show(const engine::Ref<engine::Image>& image, engine::SpritePtr sprite) {
    if (!image) return;
    image->sprite = std::move(sprite);
    image->node()->setActive(image->sprite != nullptr);
}

} // namespace

void SlotSideDecorationController::onStart() {
    auto info = SceneInfoManager::Instance();
    if (!info || !info->playable()) return;
    const int type = currentSceneType();
    // The pictures were built inactive, so leaving here keeps them hidden.
    if (type == leprechaunType) return;
    auto& res = engine::resources(world());
    if (type == luckyAndWinnieType) {
        // Without its package the machine keeps the scene's own pictures.
        auto package = info->slotSceneAsset;
        if (!package) return;
        show(leftSideDecoration, package->sprite("leftSideDecoration"));
        show(rightSideDecoration, package->sprite("rightSideDecoration"));
        show(leftSideImage, package->sprite("scenel"));
        show(rightSideImage, package->sprite("scener"));
        return;
    }
    // Type 3 gives "游戏界面/scene3l" for the left picture and "游戏界面/scene3r" for the right.
    const std::string side = "游戏界面/scene" + std::to_string(type);
    show(leftSideImage, res.sprite(side + "l"));
    show(rightSideImage, res.sprite(side + "r"));
    const auto indicators = res.sprites("游戏界面/paylineIndicator/" + info->PayLineIndicatorImage);
    // The first sprite of the set is the left column and the second the right. A set of one hides
    // the right column, an empty set both.
    show(leftSideDecoration, !indicators.empty() ? indicators[0] : nullptr);
    show(rightSideDecoration, indicators.size() > 1 ? indicators[1] : nullptr);
    // The offsets mirror each other and keep each column's height: a paylineX of 12 puts the left
    // holder at -12 and the right at 12.
    if (leftDecorationRT)
        leftDecorationRT->setAnchoredPosition({-info->paylineX, leftDecorationRT->anchoredPosition().y});
    if (rightDecorationRT)
        rightDecorationRT->setAnchoredPosition({info->paylineX, rightDecorationRT->anchoredPosition().y});
}

void SlotBackgroundEffectController::onStart() {
    auto info = SceneInfoManager::Instance();
    if (!info || !info->playable()) return;
    const int type = currentSceneType();
    auto showEffects = [this](bool on) {
        for (auto& ps : {ps1, ps2})
            if (ps) ps->setActive(on);
    };
    if (type == 1) {
        for (auto& image : {left, right})
            if (image) image->material = nullptr;
        showEffects(true);
    } else if (type >= 2 && type <= 7) {
        // Loaded on first need; a material already assigned to the field is kept.
        if (!light) light = engine::resources(world()).material(lightMaterialPath);
        for (auto& image : {left, right})
            if (image) image->material = light;
        showEffects(false);
    } else if (type == 8 || type == 9) {
        // Here the side pictures keep the material they have. Types outside 1 to 9 change nothing
        // at all.
        showEffects(false);
    }
}

} // namespace classic
