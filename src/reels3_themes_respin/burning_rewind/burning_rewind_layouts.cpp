/*
 * Builds the scene nodes of the burning_rewind theme and enters its classes in the engine's role
 * tables. registerBurningRewind files builder functions under the paths that
 * BurningRewindAnimation and BurningRewindAppearence declare, so both sides share the same
 * constants instead of copied strings. The five fire effects go through one helper, while the
 * tips, the wild burst and the resting flame each get a component that holds their pictures or
 * drives their motion. The roles are all entered under sceneName.
 */
#include "reels3_themes_respin/burning_rewind/burning_rewind_layouts.h"

#include "reels3_themes_bonus/brightness_tile_view.h"
#include "reels3_themes_respin/burning_rewind/burning_rewind_animation.h"
#include "reels3_themes_respin/burning_rewind/burning_rewind_reels.h"
#include "reels3_themes_respin/burning_rewind/burning_rewind_rules.h"
#include "reels3_themes_respin/burning_rewind/burning_rewind_settle.h"
#include "reels3_themes_respin/burning_rewind/burning_rewind_symbol_entity_manager.h"
#include "reels3_themes_respin/effect_templates.h"
#include "reels3_themes_respin/respin_layout_kit.h"

#include "engine/assets/resources.h"
#include "toolkit/widgets/widget.h"

namespace reels3::burning_rewind {

using engine::Ref;
using engine::Vec2;

namespace {

constexpr const char* fxPath = "fire_cannon/BurningRewind/fx/";
constexpr int effectFrames = 8;
// Eight frames at 16 a second make one pass last half a second, for looping and one-shot effects
// alike.
constexpr float effectFps = 16;

// A frame animation of "<fx><frames>(1)" to "(8)" that stays for the scene: looping ones run while
// shown, the others play once and fade each time they are switched on.
Ref<engine::Node> effect(Ref<engine::Node> parent, const char* name, const char* frames, Vec2 size,
                         Vec2 position, bool loop) {
    respin::FrameEffect effect;
    effect.frames = std::string(fxPath) + frames;
    effect.count = effectFrames;
    effect.fps = effectFps;
    effect.loop = loop;
    effect.autoDestroy = false;
    // The loop flag also picks the ending: the flame and the frame flame pass true and get no
    // fade, while the glow, the jet and the blow-up pass false and fade after their single pass.
    effect.fadeOut = !loop;
    return respin::frameEffect(parent, name, effect, size, position);
}

// The rewind tips: the package's picture on a plaque in the gap left of the reels, where it hides
// none of the symbols the rewind is about to change.
Ref<engine::Node> buildTips(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(parent->world());
    auto root = leftEdgeTipsRoot(parent, "BurningRewind_tips");
    auto tips = root->add<BurningRewindTips>();
    auto plaque = respin::decorationImage(root, "plaque", "fire_cannon/BurningRewind/tips_frame", {200, 108});
    // The subtraction cancels the root's own offset: with the root at tipsPosition, {115, 0}, the
    // plaque lands on tipsPlaqueCentre. Changing tipsPosition alone therefore does not move the
    // plaque on screen.
    plaque->node()->setAnchoredPosition(tipsPlaqueCentre - BurningRewindAnimation::tipsPosition);
    root->add<TipsInGap>()->plaque = plaque->node();
    // The picture is a child of the plaque and so moves with it. At 181 by 87 inside 200 by 108 it
    // leaves a rim of about ten units. It starts with the plaque's own art, and the handle kept in
    // BurningRewindTips is the way to the package's picture.
    tips->tipsImage =
        respin::decorationImage(plaque->node(), "tips", "fire_cannon/BurningRewind/tips_frame", {181, 87});
    return root;
}

// The burst's motion hangs on WildSymbolBurst::onEnable, so a node that is left switched on does
// not play again: it has to be switched off and on for each burst.
Ref<engine::Node> buildWildSymbol(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(parent->world());
    auto image = respin::decorationImage(parent, "WildSymbolPrefab", "fire_cannon/BurningRewind/fx/blowup(1)",
                                         {230, 230});
    image->node()->add<WildSymbolBurst>();
    return image->node();
}

// The resting flame under the reels' tops: the package's fire above and below a glow.
Ref<engine::Node> buildStillFlame(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(parent->world());
    auto root = widgets::box(parent, "flame", {980, 440});
    auto decoration = root->add<BurningRewindDecoration>();
    // Both strips start with the same flame frame and are kept as handles in the decoration, which
    // dresses them from the package. Their centres at 215 and -215 lie just inside the box's half
    // height of 220, so each 90-unit strip straddles an edge of the box.
    decoration->fireImageTop =
        respin::decorationImage(root, "fireTop", "fire_cannon/BurningRewind/fx/flame(1)", {900, 90});
    decoration->fireImageTop->node()->setAnchoredPosition({0, 215});
    decoration->fireImageBottom =
        respin::decorationImage(root, "fireBottom", "fire_cannon/BurningRewind/fx/flame(1)", {900, 90});
    decoration->fireImageBottom->node()->setAnchoredPosition({0, -215});
    return root;
}

} // namespace

// The builders capture nothing and carry their sizes and positions as constants, so they can run
// after this function has returned and under whatever parent they are given.
void registerBurningRewind(engine::World& world) {
    auto& resources = engine::resources(world);
    using A = BurningRewindAnimation;
    // Each effect is filed under effectPath of its enum value, and its node name repeats the entry
    // of effectNames at that value. A renamed effect has to change in both places.
    resources.registerTemplate(A::effectPath(A::FlameAnimation), [](Ref<engine::Node> parent) {
        return effect(parent, "flameAnimation", "flame", {1000, 220}, {0, 200}, true);
    });
    resources.registerTemplate(A::effectPath(A::FrameFlame), [](Ref<engine::Node> parent) {
        return effect(parent, "frame_flame_animation", "frame_flame", {270, 380}, {0, 0}, true);
    });
    resources.registerTemplate(A::effectPath(A::Glowing), [](Ref<engine::Node> parent) {
        return effect(parent, "发光", "glow", {1000, 420}, {0, 0}, false);
    });
    resources.registerTemplate(A::effectPath(A::JetOutFire), [](Ref<engine::Node> parent) {
        return effect(parent, "喷火", "jet", {1000, 300}, {0, -60}, false);
    });
    resources.registerTemplate(A::effectPath(A::BlowUp), [](Ref<engine::Node> parent) {
        return effect(parent, "爆炸", "blowup", {300, 300}, {0, 0}, false);
    });
    resources.registerTemplate(A::tipsPath, buildTips);
    resources.registerTemplate(A::wildSymbolPath, buildWildSymbol);
    // Despite its name, paylineNumberIndicator is the path of the resting flame.
    resources.registerTemplate(BurningRewindAppearence::paylineNumberIndicator, buildStillFlame);
    SymbolEntityManager::themes().add<BurningRewindSymbolEntityManager>(sceneName);
    SlotLineManager::themes().add<BurningRewindLineManager>(sceneName);
    // The line view and the payline symbol manager below belong together: after a backward stop
    // the view leaves the centre symbol on tile 0, and the manager is what reads it from there.
    SlotLineView::themes().add<BurningRewindSlotLineView>(sceneName);
    SlotMachineLineSpinResultController::themes().add<BurningRewindLineResultController>(sceneName);
    SlotPaylineSymbolFactory::themes().add<BurningRewindPaylineSymbolManager>(sceneName);
    SlotTileManager::themes().add<BurningRewindTileManager>(sceneName);
    SlotTileView::themes().add<BrightnessTileView>(sceneName);
    SettleFSMManager::themes().add<BurningRewindSettleFSMManager>(sceneName);
    BonusFSMManager::themes().add<BurningRewindBonusFSMManager>(sceneName);
    SceneViewAppearence::themes().add<BurningRewindAppearence>(sceneName);
    GUIAnimationFactory::themes().add<BurningRewindAnimation>(sceneName);
}

} // namespace reels3::burning_rewind
