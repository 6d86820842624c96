/*
 * Builds the node trees of SuperComboRespin's templates in code and registers them, together with
 * the theme's role classes, in one call. Each builder takes a parent and returns the root of a new
 * tree, and is reached through the path it is registered under. The bar's builder fills the icon
 * list that SuperComboProgress works on; the others make the tips, the chain's notification and
 * glow, and the text, coins, trail and burst that SuperComboRespinAnimation shows. The
 * notification and the burst hide themselves through the same small component.
 */
#include "reels3_themes_respin/super_combo_respin/super_combo_respin_layouts.h"

#include "reels3_themes_respin/respin_layout_kit.h"
#include "reels3_themes_respin/super_combo_respin/super_combo_progress.h"
#include "reels3_themes_respin/super_combo_respin/super_combo_respin_animation.h"
#include "reels3_themes_respin/super_combo_respin/super_combo_respin_reels.h"
#include "reels3_themes_respin/super_combo_respin/super_combo_respin_rules.h"
#include "reels3_themes_respin/super_combo_respin/super_combo_respin_settle.h"
#include "reels3_themes_respin/super_combo_respin/super_combo_respin_symbol_entity_manager.h"

#include "engine/assets/resources.h"
#include "engine/timing/tween_node.h"
#include "engine/ui/canvas.h"
#include "toolkit/animation/graphic_tweens.h"
#include "toolkit/animation/image_sprite_frame_animation.h"
#include "toolkit/numbers/jump_text.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/sparkle.h"
#include "toolkit/widgets/widget.h"

#include <fmt/format.h>

namespace reels3::super_combo_respin {

using engine::Ref;
using engine::Vec2;

namespace {

constexpr const char* artFolder = "fire_cannon/SuperComboRespin/";
// Where the multiplier bar's centre sits below the top of the screen.
constexpr float barBelowTop = -122;
// The sorting order of the chain's notification and glow, above the machine's own canvas.
constexpr int overReelsOrder = 1;

// For example, art("tips") gives "fire_cannon/SuperComboRespin/tips".
std::string art(std::string_view name) {
    return artFolder + std::string(name);
}

// Draws a template that lives in the decoration layer behind the reels over them instead.
void drawOverReels(Ref<engine::Node> root) {
    auto canvas = root->add<engine::Canvas>();
    // A nested canvas follows its parent's sorting unless this is set, and sortingOrder would then
    // have no effect.
    canvas->overrideSorting = true;
    canvas->sortingOrder = overReelsOrder;
}

// Pops its node in when it is shown and takes it away again `holdSeconds` later: the chain's
// notification, the burst on the win board.
class PopInAndOut : public engine::Component {
public:
    float holdSeconds = 1.6f;
    float fromScale = 0.3f;

protected:
    // Runs at each showing, so the effect is replayed by switching the node off and on. The hold
    // counts from the showing and includes the 0.35 s pop-in: with 1.8 s of hold and 0.25 s of
    // shrinking, the notification is inactive after 2.05 s.
    void onEnable() override {
        // A hide still pending from an earlier showing would cut this one short.
        cancelInvoke("Hide");
        auto node = this->node();
        // The last hide left the scale at 0, so each showing sets its own starting size.
        node->setLocalScale(fromScale);
        engine::tween::scale(node, 1, 0.35f).ease(engine::Ease::OutBack);
        invoke("Hide", holdSeconds, [node] {
            // The node may be gone by the time a delayed step runs, so each step tests it first.
            if (!node) return;
            engine::tween::scale(node, 0, 0.25f).ease(engine::Ease::InBack).onComplete([node] {
                if (node) node->setActive(false);
            });
        });
    }
};

Ref<engine::Node> buildTips(Ref<engine::Node> parent) {
    return respinTips(parent, art("tips"), "WIN\nTO\nRESPIN!", "Every win\nraises the\nmultiplier",
                      SuperComboRespinBonusFSMManager::defaultTipsPosition);
}

Ref<engine::Node> buildNotification(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(engine::World::current());
    auto root = templateRoot(parent, "respin_notification", {720, 220});
    drawOverReels(root);
    widgets::glow(root, "glow", {720, 260}, {1, 0.5f, 1, 0.8f});
    artPicture(root, "banner", art("notification"), {640, 170});
    // Six sparkles 120 apart, from x = -300 to x = 300, the even ones below the banner and the odd
    // ones above it.
    for (int k = 0; k < 6; ++k)
        widgets::sparkle(root, fmt::format("sparkle{}", k), 44)
            ->node()
            ->setAnchoredPosition({-300 + 120 * float(k), k % 2 ? 90.f : -90.f});
    root->add<PopInAndOut>()->holdSeconds = 1.8f;
    return root;
}

Ref<engine::Node> buildRollingLight(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(engine::World::current());
    auto root = templateRoot(parent, "rolling_Light", {940, 340});
    drawOverReels(root);
    // Shows frame 0 as a still picture from the outset; imagePath below is the same name without
    // the frame number.
    auto image = artPicture(root, "glow", art("rolling/glow(0)"), {940, 340});
    auto frames = image->node()->add<toolkit::ImageSpriteFrameAnimation>();
    frames->image = image;
    frames->imagePath = art("rolling/glow");
    // Eight frames at 16 per second make a loop of half a second. It neither stops nor destroys
    // itself, so whoever shows the glow has to hide it.
    frames->totalFramesCnt = 8;
    frames->FPS = 16;
    frames->loop = true;
    frames->autoDestroy = false;
    frames->fadeOut = false;
    return root;
}

// SuperComboRespinAnimation looks up the Text and the JumpText by searching under this root, so
// both have to stay within the tree. Where one is not found, its part of the count-up is skipped.
Ref<engine::Node> buildWinText(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(engine::World::current());
    auto root = templateRoot(parent, "superComboRespinWinText", {620, 120});
    artPicture(root, "well", art("win_well"), {620, 120});
    auto text = widgets::displayText(root, "Text", "0", {580, 100}, widgets::goldText(84));
    auto roller = text->node()->add<toolkit::JumpText>();
    roller->textComp = text;
    return root;
}

Ref<engine::Node> buildCoinBackground(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(engine::World::current());
    auto root = templateRoot(parent, "RespinUpgradeCoinBackgroundParticle", {700, 260});
    auto rays = artPicture(root, "rays", "fx/rays", {700, 700});
    rays->setColor({1, 0.75f, 0.3f, 0.55f});
    // A turn to -360 degrees ends where it began, so FastBeyond360 is needed to make it a full
    // turn instead of no movement. Each turn takes 6 s at an even speed and repeats without end.
    engine::tween::rotate(rays->node(), {0, 0, -360}, 6, engine::RotateMode::FastBeyond360)
        .ease(engine::Ease::Linear)
        .loops(-1);
    for (int k = 0; k < 10; ++k) {
        auto coin = widgets::coinIcon(root, fmt::format("coin{}", k), 40);
        coin->raycastTarget = false;
        // x runs from -320 to 319 in steps of 71 while y cycles through -80, 0 and 80, which
        // spreads the ten coins over three rows.
        coin->node()->setAnchoredPosition({-320 + 71 * float(k), (k % 3 - 1) * 80.f});
    }
    return root;
}

Ref<engine::Node> buildTranslation(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(engine::World::current());
    auto root = templateRoot(parent, "translationParticle", {200, 200});
    widgets::glow(root, "glow", {220, 220});
    auto stack = widgets::coinStack(root, "coins", 110);
    stack->raycastTarget = false;
    // k = 0 to 3 gives the corners (-60, 50), (60, 50), (-60, -50) and (60, -50) around the coins.
    for (int k = 0; k < 4; ++k)
        widgets::sparkle(root, fmt::format("sparkle{}", k), 36)
            ->node()
            ->setAnchoredPosition({(k % 2 ? 60.f : -60.f), (k < 2 ? 50.f : -50.f)});
    return root;
}

Ref<engine::Node> buildExplode(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(engine::World::current());
    auto root = templateRoot(parent, "explode", {260, 260});
    artPicture(root, "burst", "fx/rays", {300, 300})->setColor({1, 0.85f, 0.35f, 0.9f});
    widgets::glow(root, "glow", {240, 240});
    for (int k = 0; k < 8; ++k) {
        // An eighth of a full turn in radians, so the eight sparkles form an even ring of radius
        // 100; k = 2 lands at about (0, 100).
        const float angle = float(k) * 0.785398f;
        widgets::sparkle(root, fmt::format("sparkle{}", k), 40)
            ->node()
            ->setAnchoredPosition({100 * std::cos(angle), 100 * std::sin(angle)});
    }
    // With 1.1 s of hold and 0.25 s of shrinking the burst is gone after 1.35 s, inside the 1.5 s
    // that settleAfterBurst leaves before the payment.
    root->add<PopInAndOut>()->holdSeconds = 1.1f;
    return root;
}

} // namespace

Ref<engine::Node> buildWinProgress(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(engine::World::current());
    // The root covers the machine's decoration layer; the plaque hangs below the top bar, over the
    // reel frame's top edge.
    auto root = templateRoot(parent, "win_progress", {0, 0});
    root->stretch();
    auto plaque = widgets::box(root, "plaque", {620, 96});
    // Anchored to the middle of the root's top edge, so the negative barBelowTop keeps the same
    // distance from the top at any screen height.
    plaque->setAnchors({0.5f, 1}, {0.5f, 1});
    plaque->setAnchoredPosition({0, barBelowTop});
    artPicture(plaque, "back", art("win_progress/plaque"), {620, 96});
    auto bar = root->add<SuperComboProgress>();
    constexpr float spacing = 116;
    // The order counts: an icon's index in allMulsIcon is its multiplier minus one, so they are
    // added from x1 to x5. Within an icon, later siblings are drawn over earlier ones, which puts
    // the background at the back and the flash in front.
    for (int k = 0; k < 5; ++k) {
        ComboProgressMulIcon icon;
        auto node = widgets::box(plaque, fmt::format("mul{}", k + 1), {96, 80});
        // Centres the row on the third icon: x = -232, -116, 0, 116 and 232.
        node->setAnchoredPosition({(float(k) - 2) * spacing, -2});
        icon.self = node;
        icon.backgroundImage = artPicture(node, "background", art("win_progress/background"), {100, 84});
        // The same picture as the main one but larger, 118 by 78 against 96 by 64, and created
        // first, so it lies behind and reaches past the edges.
        icon.mainImageDuplicateObject =
            artPicture(node, "duplicate", art(fmt::format("win_progress/x{}", k + 1)), {118, 78})->node();
        icon.mainImage = artPicture(node, "main", art(fmt::format("win_progress/x{}", k + 1)), {96, 64});
        // Each icon has a material of its own, so its brightness changes without touching the
        // others. The main picture and its duplicate share it and brighten together.
        icon.mainImageMaterial =
            std::make_shared<engine::Material>(fmt::format("combo multiplier {}", k + 1));
        icon.mainImage->material = icon.mainImageMaterial;
        icon.mainImageDuplicateObject->get<engine::Image>()->material = icon.mainImageMaterial;
        icon.mainImageMaterialAnimation = node->add<toolkit::MaterialPropertyAnimation>();
        auto effect = widgets::box(node, "effect", {120, 100});
        widgets::glow(effect, "glow", {140, 110}, {1, 0.55f, 0.1f, 0.85f});
        for (int s = 0; s < 3; ++s)
            widgets::sparkle(effect, fmt::format("sparkle{}", s), 30)
                ->node()
                ->setAnchoredPosition({-36 + 36 * float(s), s % 2 ? 34.f : -30.f});
        icon.mulIconEffectParticleObject = effect;
        auto front = artPicture(node, "front", "fx/glow", {110, 90});
        icon.frontImage = front;
        icon.frontRect = front->node();
        // The fifth icon has none to lead on to, so its arrowAnimation stays null and code using
        // it has to allow for that.
        if (k < 4) {
            auto arrows = widgets::box(node, "arrows", {30, 24});
            // Half the spacing, 58, puts the arrows midway to the next icon.
            arrows->setAnchoredPosition({spacing / 2, 0});
            auto chase = arrows->add<toolkit::GUIImageArrayAlphaAnimation>();
            for (int a = 0; a < 2; ++a) {
                auto arrow =
                    artPicture(arrows, fmt::format("arrow{}", a), art("win_progress/arrow"), {12, 20});
                arrow->node()->setAnchoredPosition({-6 + 12 * float(a), 0});
                chase->allImages.push_back(arrow);
            }
            // Playing on enable and not on start lets the chase be restarted by switching the
            // arrows off and on.
            chase->PlayOnEnable = true;
            chase->playOnStart = false;
            chase->eachImageDelay = 0.12f;
            chase->loopInterval = 0.3f;
            icon.arrowAnimation = chase;
        }
        bar->allMulsIcon.push_back(std::move(icon));
    }
    return root;
}

// Has to run before any of these templates is instantiated or a role is chosen for the scene. The
// paths are the constants of the classes that use the templates, so both sides share one string.
void registerSuperComboRespin(engine::World& world) {
    auto& resources = engine::resources(world);
    resources.registerTemplate(SuperComboRespinAppearence::winProgressPath, buildWinProgress);
    resources.registerTemplate(SuperComboRespinBonusFSMManager::tipsPath, buildTips);
    resources.registerTemplate(SuperComboRespinBonusFSMManager::notificationPath, buildNotification);
    resources.registerTemplate(SuperComboRespinBonusFSMManager::rollingGlowPath, buildRollingLight);
    resources.registerTemplate(SuperComboRespinAnimation::winTextPath, buildWinText);
    resources.registerTemplate(SuperComboRespinAnimation::coinBackgroundPath, buildCoinBackground);
    resources.registerTemplate(SuperComboRespinAnimation::translationPath, buildTranslation);
    resources.registerTemplate(SuperComboRespinAnimation::explodePath, buildExplode);
    // The role classes are entered under sceneName, the key that ties them to this theme.
    SymbolEntityManager::themes().add<SuperComboRespinSymbolEntityManager>(sceneName);
    SlotLineManager::themes().add<SuperComboRespinLineManager>(sceneName);
    SlotTileManager::themes().add<SuperComboRespinTileManager>(sceneName);
    SlotTileView::themes().add<SuperComboRespinSlotTileView>(sceneName);
    SettleFSMManager::themes().add<SuperComboRespinSettleFSMManager>(sceneName);
    BonusFSMManager::themes().add<SuperComboRespinBonusFSMManager>(sceneName);
    SceneViewAppearence::themes().add<SuperComboRespinAppearence>(sceneName);
    GUIAnimationFactory::themes().add<SuperComboRespinAnimation>(sceneName);
}

} // namespace reels3::super_combo_respin
