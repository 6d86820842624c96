/*
 * Builds the level-up views as node trees and registers them as templates. buildTree lays out the
 * common part from a Look and hands back the root, the view, the labels and the confirm button.
 * buildLevelUp and buildSlotUpgrade then add their controller to the view and wire those pieces
 * into it, so the layout knows nothing of either controller's behaviour.
 */
#include "progression/levelup/level_up_layouts.h"

#include "engine/assets/resources.h"
#include "frame/popups/popup_view.h"
#include "progression/levelup/level_up_controller.h"
#include "progression/levelup/slot_upgrade_view_controller.h"
#include "progression/rewards/reward_layouts.h"
#include "toolkit/celebrations/celebration_layouts.h"
#include "toolkit/effects/firework.h"
#include "toolkit/widgets/backdrop.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/ribbon.h"
#include "toolkit/widgets/sparkle.h"

namespace progression {

namespace {

using engine::Ref;
using engine::Vec2;
using widgets::Align;

constexpr Vec2 viewSize{620, 520};
constexpr Vec2 sheetSize{560, 200};
constexpr Vec2 collectSize{270, 84};
constexpr float starSize = 210;
constexpr float rowHeight = 52;
constexpr float coinSize = 46;
// The classic machine's canvas is 1.5 times the tables' reference size.
constexpr float classicScale = 1.5f;

// What sets one template apart from the next: the root's name, the tones of the ribbon and the
// sheet, and the holder's scale.
struct Look {
    const char* name;
    widgets::Tone ribbon;
    widgets::Tone sheet;
    float scale;
};

// The pieces the builders need once the tree stands: the root is what they return, the view
// carries the controller, and the labels and button are handed to that controller.
struct LevelUpTree {
    Ref<engine::Node> root;
    Ref<engine::Node> view;
    LevelUpLabels labels;
    widgets::ButtonParts collect;
};

// The backdrop, the holder and the view: a gold star with the level over a fan of light, the
// "LEVEL UP!" ribbon, a sheet with the bonus, the top bet and the mega bonus, and COLLECT.
LevelUpTree buildTree(Ref<engine::Node> parent, const Look& look) {
    LevelUpTree tree;
    tree.root = widgets::backdrop(parent, look.name).node;

    // Both controllers find the root as the view's grandparent, so exactly one node, this holder,
    // may stand between the two.
    auto holder = widgets::box(tree.root, "Holder", viewSize);
    // The scale goes on the holder because the closing tweens set the view's own scale to absolute
    // values. At 1.5 the 620 x 520 view covers 930 x 780 units of the canvas.
    holder->setLocalScale(look.scale);
    holder->add<frame::PageGrowIn>()->frame = holder;
    auto view = widgets::box(holder, "View", viewSize);
    tree.view = view;

    auto badge = widgets::box(view, "Badge", {starSize, starSize});
    widgets::place(badge, Align::Top, {0, 40});
    auto rays = widgets::picture(badge, "Rays", "fx/rays", starSize * 2.6f);
    rays->setColor({1, 0.85f, 0.35f, 0.8f});
    rays->node()->add<SpinForever>();
    widgets::glow(badge, "Glow", {starSize * 1.7f, starSize * 1.7f});
    widgets::picture(badge, "Star", "icons/star", starSize);
    // The "1", like the zeros in the labels below, stands only until the controller's setupUI
    // fills in the profile's values.
    tree.labels.newLevelText = widgets::displayText(badge, "Level", "1", {starSize * 0.5f, starSize * 0.32f},
                                                    widgets::whiteText(64));
    tree.labels.newLevelText->node()->setAnchoredPosition({0, -10});
    for (Vec2 at : {Vec2{-120, 70}, Vec2{125, 50}, Vec2{-95, -80}, Vec2{110, -70}})
        widgets::place(widgets::sparkle(badge, "Sparkle", 50)->node(), Align::Center, at);

    auto band = widgets::ribbon(view, "Ribbon", "LEVEL UP!", 440, look.ribbon);
    // Works out at -210 + 20 = -190 from the top of the view, so the ribbon moves along when the
    // star's size is changed.
    widgets::place(band, Align::Top, {0, -starSize + 20});
    localise(band.title, "levelup_title");

    auto sheet = widgets::panel(view, "Sheet", sheetSize, {.tone = look.sheet, .deep = true});
    widgets::place(sheet, Align::Center, {0, -90});
    auto bonusRow = widgets::box(sheet, "Bonus", {sheetSize.x, rowHeight * 1.2f});
    widgets::place(bonusRow, Align::Top, {0, -18});
    widgets::place(widgets::coinIcon(bonusRow, "Coin", coinSize)->node(), Align::Left, {70, 0});
    tree.labels.benefitCoinsText = widgets::displayText(
        bonusRow, "Coins", "+0 coins", {sheetSize.x - 170, rowHeight * 1.1f}, widgets::goldText(46));
    widgets::place(tree.labels.benefitCoinsText->node(), Align::Center, {30, 0});
    tree.labels.maxBetText = widgets::displayText(sheet, "MaxBet", "Max Bet 0", {sheetSize.x - 60, rowHeight},
                                                  widgets::whiteText(34));
    widgets::place(tree.labels.maxBetText->node(), Align::Center, {0, -16});
    tree.labels.megaBonusText = widgets::displayText(sheet, "MegaBonus", "Mega Bonus 0",
                                                     {sheetSize.x - 60, rowHeight}, widgets::whiteText(34));
    widgets::place(tree.labels.megaBonusText->node(), Align::Bottom, {0, 16});

    tree.collect = widgets::button(view, "Collect", widgets::Tone::Green, "COLLECT", {}, collectSize,
                                   widgets::Shape::Pill);
    widgets::place(tree.collect, Align::Bottom, {0, 0});
    localise(tree.collect.caption, "reward_collect");
    return tree;
}

Ref<engine::Node> buildLevelUp(Ref<engine::Node> parent, const Look& look) {
    auto tree = buildTree(parent, look);
    auto controller = tree.view->add<LevelUpController>();
    controller->labels = tree.labels;
    controller->comfirmButton = tree.collect.button;
    controller->fireworkTemplate = toolkit::fireworkTemplate();
    // Repeated taps do no harm to the payment: hideUI returns at once when DidHideUI is set.
    tree.collect.button->onClick.add(widgets::bind(controller, &LevelUpController::hideUI));
    // The coin group is built on the COLLECT button's node, and the controller starts it through
    // collectCoins when the view is confirmed by a tap.
    auto coins = buildCoinGroup(tree.collect.node, 12, 70);
    controller->collectCoins = coins;
    return tree.root;
}

Ref<engine::Node> buildSlotUpgrade(Ref<engine::Node> parent) {
    auto tree = buildTree(parent, {"LevelUpBg33", widgets::Tone::Purple, widgets::Tone::Blue, 1});
    auto controller = tree.view->add<SlotUpgradeViewController>();
    controller->labels = tree.labels;
    controller->filpCoinTemplate = toolkit::flyingCoinTemplate();
    // Placed so that the burst's first point, 110 right of the panel, is the confirm button.
    auto panel = widgets::box(tree.view, "CoinPanel", {0, 0});
    // The burst starts at x 110 in the panel, and 110 - 110 = 0 is the view's middle line. Its y
    // of -200 falls within COLLECT, which is 84 high at the foot of the 520-high view and so spans
    // -260 to -176.
    panel->setAnchoredPosition({-110, 0});
    controller->coinPanel = panel;
    tree.collect.button->onClick.add(widgets::bind(controller, &SlotUpgradeViewController::Comfirm));
    return tree.root;
}

} // namespace

// Has to run in a world before one of these paths is instantiated there. The builders run once for
// each instance, so every view gets its own tree and controller.
void registerLevelUpTemplates(engine::World& world) {
    auto& res = engine::resources(world);
    res.registerTemplate(classicLevelUpTemplate, [](Ref<engine::Node> parent) {
        return buildLevelUp(parent,
                            {"LevelUpClassic", widgets::Tone::Red, widgets::Tone::Purple, classicScale});
    });
    res.registerTemplate(rouletteLevelUpTemplate, [](Ref<engine::Node> parent) {
        return buildLevelUp(parent, {"LevelUpRoulette", widgets::Tone::Green, widgets::Tone::Green, 1});
    });
    res.registerTemplate(baccaratLevelUpTemplate, [](Ref<engine::Node> parent) {
        return buildLevelUp(parent, {"LevelUpBaccarat", widgets::Tone::Blue, widgets::Tone::Red, 1});
    });
    res.registerTemplate(SlotUpgradeViewController::templatePath, buildSlotUpgrade);
}

} // namespace progression
