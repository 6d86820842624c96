/*
 * Builds LuckyWild's lights, frame, tips and reel locks as node trees in code, and ties them and
 * the theme's classes to the names they are looked up by. registerLuckyWild stores the builders as
 * templates, so a tree is made when someone instantiates its name: LuckyWildAppearence does so for
 * the lights and the black frame, LuckyWildBonusFSMManager for the locks and the tips. The
 * registration therefore has to come before either of them starts.
 */
#include "reels3_themes_respin/lucky_wild/lucky_wild_layouts.h"

#include "reels3_themes_respin/lucky_wild/lucky_wild_reels.h"
#include "reels3_themes_respin/lucky_wild/lucky_wild_respin.h"
#include "reels3_themes_respin/lucky_wild/lucky_wild_rules.h"
#include "reels3_themes_respin/lucky_wild/lucky_wild_symbol_entity_manager.h"
#include "reels3_themes_respin/respin_layout_kit.h"

#include "reels3/light_effects.h"

#include "engine/assets/resources.h"
#include "engine/timing/tween_node.h"
#include "toolkit/animation/gui_image_array_alpha_animation.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/widget.h"

#include <fmt/format.h>

namespace reels3::lucky_wild {

using engine::Ref;
using engine::Vec2;

namespace {

constexpr const char* bulbPath = "fire_cannon/LuckyWild/bulb";
// Chosen with the line lengths in buildRacingLight: 16 bulbs over 1000 units stand about 67 apart,
// and 8 bulbs over 428 units about 61, so rows and columns look evenly filled.
constexpr int bulbsAcross = 16;
constexpr int bulbsDown = 8;

// A chase of bulbs along a line from `from` to `to`.
Ref<toolkit::GUIImageArrayAlphaAnimation> bulbChase(Ref<engine::Node> root, const std::string& name,
                                                    Vec2 from, Vec2 to, int count) {
    auto line = widgets::box(root, name, {0, 0});
    auto chase = line->add<toolkit::GUIImageArrayAlphaAnimation>();
    for (int k = 0; k < count; ++k) {
        // `t` runs from 0 to 1 inclusive, so both ends of the line carry a bulb. With 16 bulbs,
        // bulb 0 sits at `from` and bulb 15 at `to`. A single bulb stays at `from`, which avoids
        // dividing by zero.
        const float t = count > 1 ? float(k) / float(count - 1) : 0;
        auto bulb = artPicture(line, fmt::format("bulb{}", k), bulbPath, {34, 34});
        bulb->node()->setAnchoredPosition(from + (to - from) * t);
        bulb->setAlpha(0.3f);
        // The order of this list is the order along the line, so it also sets the direction from
        // `from` to `to`.
        chase->allImages.push_back(bulb);
    }
    chase->PlayOnEnable = true;
    chase->playOnStart = false;
    chase->eachImageDelay = 0.04f;
    chase->loopInterval = 0.05f;
    // Left disabled while PlayOnEnable is set and playOnStart is not, so the chase waits until the
    // component is enabled.
    chase->setEnabled(false);
    return chase;
}

// The tips of a chain, from the package: held wilds respin for free.
Ref<engine::Node> buildTips(Ref<engine::Node> parent) {
    // The position given here is only the default; the bonus manager passes its own `tipsPosition`
    // when it instantiates the template.
    return respinTips(parent, std::string(packageName) + "/respin_tips", "WILD\nRESPIN!",
                      "Wilds stay,\nthe other\nreels spin", LuckyWildBonusFSMManager::defaultTipsPosition);
}

// The dark frame round the reels, from the package.
Ref<engine::Node> buildBlackFrame(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(engine::World::current());
    auto root = templateRoot(parent, "blackFrame", {0, 0});
    root->stretch();
    // At 496 high and shifted down by 4, the picture reaches from y = 244 to y = -252. The top and
    // bottom bulb rows in buildRacingLight lie on exactly these edges, so a change of size or
    // shift here has to be carried over there.
    artPicture(root, "frame", std::string(packageName) + "/blackFrame", {1000, 496})
        ->node()
        ->setAnchoredPosition({0, -4});
    return root;
}

// The lock over a held reel: a glowing outline and a "HELD" plate, pulsing.
Ref<engine::Node> buildHeldMark(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(engine::World::current());
    auto root = templateRoot(parent, "held", {0, 0});
    root->stretch();
    artPicture(root, "glow", "fire_cannon/LuckyWild/held_glow", {300, 440});
    auto plate = artPicture(root, "plate", "fire_cannon/LuckyWild/held_plate", {150, 52});
    // The outline is 440 high, so its lower edge is at -220. The plate spans -222 to -170 and thus
    // covers that edge.
    plate->node()->setAnchoredPosition({0, -196});
    auto word = widgets::displayText(plate->node(), "Text", "HELD", {130, 44}, widgets::goldText(32));
    (void)word;
    // Only the plate pulses, with its word as a child, while the glow keeps its size. The tween
    // repeats without end, half a second out and half a second back.
    engine::tween::scale(plate->node(), 1.08f, 0.5f).loops(-1, engine::LoopType::Yoyo);
    return root;
}

} // namespace

// The four chases are laid head to tail, clockwise: top from left to right, right side downwards,
// bottom from right to left, left side upwards. They enter `sub_lihgts` in that same order, so
// swapping the ends of one line would make its light run against the others.
Ref<engine::Node> buildRacingLight(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(engine::World::current());
    auto root = templateRoot(parent, "RacingLight", {0, 0});
    root->stretch();
    auto racing = root->add<RacingLightController>();
    // Over the lacquer of the reel frame, outside its gold rim.
    constexpr float halfWidth = 500;
    constexpr float halfHeight = 244;
    racing->sub_lihgts.push_back(
        bulbChase(root, "top", {-halfWidth, halfHeight}, {halfWidth, halfHeight}, bulbsAcross));
    // The columns stand 14 units outside the rows, at x = 514 and -514, and stop 30 short of the
    // top and bottom, from y = 214 to -214, which keeps their end bulbs clear of the rows' corner
    // bulbs.
    racing->sub_lihgts.push_back(bulbChase(root, "right", {halfWidth + 14, halfHeight - 30},
                                           {halfWidth + 14, -halfHeight + 30}, bulbsDown));
    // The extra 8 units follow the black frame, whose lower edge is at -252 rather than -244.
    racing->sub_lihgts.push_back(
        bulbChase(root, "bottom", {halfWidth, -halfHeight - 8}, {-halfWidth, -halfHeight - 8}, bulbsAcross));
    racing->sub_lihgts.push_back(bulbChase(root, "left", {-halfWidth - 14, -halfHeight + 30},
                                           {-halfWidth - 14, halfHeight - 30}, bulbsDown));
    return root;
}

void registerLuckyWild(engine::World& world) {
    auto& resources = engine::resources(world);
    resources.registerTemplate(LuckyWildAppearence::racingLight, buildRacingLight);
    resources.registerTemplate(LuckyWildBonusFSMManager::heldMarkPath, buildHeldMark);
    // Package templates are found by package name and template name together, so LuckyWild's tips
    // and frame appear only when the open package's name equals `packageName`.
    resources.registerPackageTemplate(packageName, LuckyWildBonusFSMManager::tipsTemplate, buildTips);
    resources.registerPackageTemplate(packageName, LuckyWildAppearence::blackFrame, buildBlackFrame);
    SymbolEntityManager::themes().add<LuckyWildSymbolEntityManager>(sceneName);
    SlotLineManager::themes().add<LuckyWildLineManager>(sceneName);
    SlotLinePreferences::themes().add<LuckyWildSlotLinePreferences>(sceneName);
    // This class, the settle manager and the bonus manager depend on each other. The settle
    // decides which reels to hold, the bonus manager keeps that decision, and this controller
    // reads it to leave those reels out of the spin. Without the bonus manager, a respin would
    // roll all the reels.
    SlotMachineLineSpinResultController::themes().add<LuckyWildLineSpinResultController>(sceneName);
    SettleFSMManager::themes().add<LuckyWildSettleFSMManager>(sceneName);
    BonusFSMManager::themes().add<LuckyWildBonusFSMManager>(sceneName);
    SceneViewAppearence::themes().add<LuckyWildAppearence>(sceneName);
    SlotTileManager::themes().add<LuckyWildTileManager>(sceneName);
    SlotTileView::themes().add<LuckyWildSlotTileView>(sceneName);
}

} // namespace reels3::lucky_wild
