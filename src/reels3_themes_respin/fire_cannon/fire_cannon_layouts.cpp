/*
 * Registers, under the paths FireCannonAnimation declares, a builder for each of the feature's
 * effects and for its tips panel, then enters the theme's managers in the engine's tables under
 * the scene name. Each builder takes a parent node and returns the root of what it made. The four
 * frame effects and the shell come back inactive, so they do not show before they are placed; the
 * tips panel is left as built.
 */
#include "reels3_themes_respin/fire_cannon/fire_cannon_layouts.h"

#include "reels3_themes_respin/effect_templates.h"
#include "reels3_themes_respin/fire_cannon/fire_cannon_animation.h"
#include "reels3_themes_respin/fire_cannon/fire_cannon_reels.h"
#include "reels3_themes_respin/fire_cannon/fire_cannon_rules.h"
#include "reels3_themes_respin/fire_cannon/fire_cannon_settle.h"
#include "reels3_themes_respin/fire_cannon/fire_cannon_symbol_entity_manager.h"

#include "engine/assets/resources.h"
#include "toolkit/animation/gui_move_animation.h"
#include "toolkit/widgets/widget.h"

namespace reels3::fire_cannon {

using engine::Ref;
using engine::Vec2;

namespace {

constexpr const char* fxPath = "fire_cannon/FireCannon/fx/";
// Every effect is eight frames at 24 a second: a third of a second.
constexpr int effectFrames = 8;
constexpr float effectFps = 24;
// A shell drops from above the machine onto its point in 0.6 s.
constexpr Vec2 shellStart{0, 560};
// FireCannonAnimation's `explodeAt` of 0.8, taken as a share of this time, is 0.48 s into the
// fall.
constexpr float shellSeconds = 0.6f;

// A self-ending frame animation of the frames "<fx>/<frames>(1)" to "(8)", inactive until placed.
Ref<engine::Node> frameEffect(Ref<engine::Node> parent, const char* name, const char* frames, Vec2 size,
                              Vec2 position) {
    respin::FrameEffect effect;
    effect.frames = std::string(fxPath) + frames;
    // The four frame effects share this count and rate, so every picture set needs all eight
    // frames.
    effect.count = effectFrames;
    effect.fps = effectFps;
    auto root = respin::frameEffect(parent, name, effect, size, position);
    root->setActive(false);
    return root;
}

Ref<engine::Node> buildShell(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(parent->world());
    auto image = respin::decorationImage(parent, "炮弹飞行", std::string(fxPath) + "shell", {64, 96});
    auto root = image->node();
    auto move = root->add<toolkit::GUIMoveAnimation>();
    move->rt = root;
    move->img = image;
    move->FormPosition = shellStart;
    move->duration = shellSeconds;
    // Left inactive like the roots of frameEffect, so no shell shows at its build position before
    // it is launched.
    root->setActive(false);
    return root;
}

// The panel that rises under the reels while the cannon fires.
Ref<engine::Node> buildTips(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(parent->world());
    auto image =
        respin::decorationImage(parent, "FireCannon_tips", "fire_cannon/FireCannon/tips", {600, 128});
    auto root = image->node();
    // Anchors and pivot both sit at the bottom centre, so the panel's y is the height of its lower
    // edge over the parent's. At the rest y of -138 the 128 high panel has its top at -10, out of
    // view below that edge; at the shown y of 0 it stands on it.
    root->setAnchors({0.5f, 0}, {0.5f, 0});
    root->setPivot({0.5f, 0});
    return root;
}

} // namespace

void registerFireCannon(engine::World& world) {
    auto& resources = engine::resources(world);
    using A = FireCannonAnimation;
    resources.registerTemplate(A::templatePath(A::FireCannon), [](Ref<engine::Node> parent) {
        return frameEffect(parent, "开炮动画", "fire", {300, 300}, {0, 40});
    });
    resources.registerTemplate(A::templatePath(A::Shell), buildShell);
    resources.registerTemplate(A::templatePath(A::Explosion), [](Ref<engine::Node> parent) {
        return frameEffect(parent, "爆炸动画", "boom", {240, 240}, {0, 0});
    });
    resources.registerTemplate(A::templatePath(A::WildChange), [](Ref<engine::Node> parent) {
        return frameEffect(parent, "wild变化动画", "wild_burst", {320, 320}, {0, 0});
    });
    resources.registerTemplate(A::templatePath(A::CannonChange), [](Ref<engine::Node> parent) {
        return frameEffect(parent, "火炮变化动画", "cannon_burst", {320, 320}, {0, 0});
    });
    resources.registerTemplate(A::tipsPath, buildTips);
    // All six roles share the key `sceneName`, which settleHeldUpgrades also hands to heldMachine
    // to find the configuration, so a new name affects both.
    SymbolEntityManager::themes().add<FireCannonSymbolEntityManager>(sceneName);
    SlotLineManager::themes().add<FireCannonLineManager>(sceneName);
    SlotTileManager::themes().add<FireCannonTileManager>(sceneName);
    SettleFSMManager::themes().add<FireCannonSettelFSMManager>(sceneName);
    SceneViewAppearence::themes().add<FireCannonAppearence>(sceneName);
    GUIAnimationFactory::themes().add<FireCannonAnimation>(sceneName);
}

} // namespace reels3::fire_cannon
