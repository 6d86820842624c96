/*
 * Builds the pirate pick-bonus screen as a tree of nodes and hands the pieces to one BonusPirateUI
 * component, which plays the bonus on them. The frame comes first, then its content is filled with
 * the hint, chests, counters, collect button, welcome bubbles and result panel. Pieces that appear
 * later are built switched off, and the screen and its two views switch them on when their turn
 * comes. Both views also get a reference back to the screen, through which they open the picking
 * or end the bonus.
 */
#include "classic_scenes/pirate/bonus_pirate_layout.h"

#include "classic/rules/pick_bonus.h"
#include "classic_scenes/bonus_screen_layout.h"
#include "classic_scenes/classic_text.h"
#include "classic_scenes/pirate/bonus_pirate_ui.h"
#include "classic_scenes/pirate/bonus_pirate_views.h"
#include "classic_scenes/pirate/gui_guess_button.h"
#include "engine/assets/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "frame/popups/popup_view.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/well.h"

#include <string>

namespace classic {

namespace {

using engine::Ref;
using engine::Vec2;
using widgets::Align;
using widgets::Tone;

constexpr engine::Color sheetColor{0.03f, 0.01f, 0.05f, 0.78f};
constexpr Vec2 frameSize{1120, 660};
constexpr Vec2 chestSize{180, 160};
// Steps are measured from centre to centre, so chests 180 wide stand 34 apart in a row and rows
// 160 high stand 18 apart.
constexpr float chestGapX = 214;
constexpr float chestGapY = 178;
constexpr int chestsPerRow = 4;
constexpr const char* chestFolder = "游戏界面/宝箱/";

std::string chestArt(const std::string& name) {
    return std::string(chestFolder) + name;
}

// The chest's own node carries the pick logic, the cover image and the button, while what a pick
// uncovers lies in children that start hidden. Each part is stored in the item's fields, through
// which initButtons later gives the chest its cover.
Ref<GUIGuessButton> buildChest(Ref<engine::Node> parent, int index, Ref<BonusPirateUI> screen) {
    auto node = widgets::box(parent, "Chest" + std::to_string(index), chestSize);
    const int column = index % chestsPerRow;
    const int row = index / chestsPerRow;
    // Columns are centred on x = 0 and rows go down from y = 92. Chest 5 is column 1 of row 1, so
    // x = (1 - 1.5) * 214 = -107 and y = 92 - 178 = -86.
    node->setAnchoredPosition(
        {(float(column) - (chestsPerRow - 1) / 2.f) * chestGapX, 92 - float(row) * chestGapY});
    auto item = node->add<GUIGuessButton>();
    auto cover = node->add<engine::Image>();
    item->MaskImage = cover;
    auto button = node->add<engine::Button>();
    button->targetGraphic = cover;
    // A player's tap passes false here; autoComplete opens chests through the same method with
    // true.
    button->onClick.add([item] {
        if (item) item->ButtonClick(false);
    });
    auto open = widgets::image(node, "HiddenImage", chestArt("coins"), chestSize);
    // The children are as large as the chest, so they must let taps through to the cover on the
    // parent node, which is the button's target.
    open->raycastTarget = false;
    open->node()->setActive(false);
    item->HiddenImage = open;
    // Starts as a plain white square; initButtons gives it the same sprite as the cover, so that
    // the dark tint takes the outline of that chest.
    auto shadow = widgets::image(node, "MaskShadow", "ui/white", chestSize);
    shadow->setColor({0.05f, 0.02f, 0.08f, 0.45f});
    shadow->raycastTarget = false;
    shadow->node()->setActive(false);
    item->MaskShadow = shadow;
    auto value = widgets::displayText(node, "HiddenText", "", {170, 44}, widgets::goldText(34));
    widgets::place(value->node(), Align::Bottom, {0, 6});
    // Here the text is disabled while its node stays active, unlike the two images above, so
    // showing the value means enabling the text and not the node.
    value->setEnabled(false);
    item->HiddenText = value;
    item->parentUI = screen;
    return item;
}

// A counter well with the floating change that rises out of it.
struct Counter {
    Ref<engine::Text> value;
    Ref<engine::Text> shadow;
};

// The start text stays until the first change, after which countCoins or countMultiple writes the
// counter. It should therefore look like what they write: a plain number, or one decimal after an
// x as in "x1.0".
Counter buildCounter(Ref<engine::Node> parent, const char* name, const std::string& caption,
                     const char* start, float x) {
    auto made = widgets::well(parent, name, {260, 64}, start, widgets::Shape::Pill);
    widgets::place(made.node, Align::Bottom, {x, 22});
    auto title = widgets::displayText(made.node, "Caption", caption, {260, 26}, widgets::goldText(22));
    widgets::place(title->node(), Align::Top, {0, 30});
    auto shadow = widgets::displayText(made.node, "Change", "", {220, 44}, widgets::whiteText(36));
    // Height 39, scale 2 and the inactive node are the resting state that floatChange restores
    // after a change. The numbers repeat its shadowStartY and shadowStartScale, and if they drift
    // apart the first change moves differently from the later ones.
    shadow->node()->setAnchors({0.5f, 1}, {0.5f, 1});
    shadow->node()->setAnchoredPosition({0, 39});
    shadow->node()->setLocalScale(2);
    shadow->node()->setActive(false);
    return {made.label, shadow};
}

void buildWelcome(Ref<engine::Node> content, BonusPirateUI& screen) {
    auto node = widgets::box(content, "WelcomeView", {1000, 400});
    widgets::place(node, Align::Center, {0, 20});
    auto view = node->add<BonusPirateWelcomeView>();
    view->adHereUI = Ref<BonusPirateUI>(screen);
    const std::string words[] = {classicText("pirate_welcome_1", "AHOY! THE TREASURE IS YOURS TO FIND"),
                                 classicText("pirate_welcome_2", "PICK CHESTS FOR COINS AND MULTIPLIERS")};
    // The index k ties a bubble together: it is the bubble's place in gos and rts and the argument
    // its button gives to CloseCurrentView, so the order of the loop is the order in which the
    // bubbles show.
    for (int k = 0; k < 2; ++k) {
        auto bubble = widgets::image(node, "Bubble" + std::to_string(k + 1), chestArt("bubble"), {560, 150});
        // Both can stand at once (the first stays until tapped), so they sit one above the other.
        bubble->node()->setAnchoredPosition({0, k == 0 ? 82.f : -82.f});
        auto text = widgets::displayText(bubble->node(), "Text", words[k], {500, 70},
                                         widgets::tintedText({0.35f, 0.15f, 0.03f, 1}, 30));
        widgets::place(text->node(), Align::Center, {0, 12});
        auto button = bubble->node()->add<engine::Button>();
        button->targetGraphic = bubble;
        button->onClick.add([view, k] {
            if (view) view->CloseCurrentView(k);
        });
        bubble->node()->setActive(false);
        view->gos.push_back(bubble->node());
        view->rts.push_back(bubble->node());
    }
    // The whole view waits inactive until the screen's welcome routine turns it on after
    // welcomeDelaySeconds.
    node->setActive(false);
    screen.WelcomeView = node;
}

// The three texts start disabled because the view's present routine enables them one step after
// another. The panel itself stays inactive until showResult activates it.
void buildResult(Ref<engine::Node> content, BonusPirateUI& screen) {
    auto panel = widgets::panel(content, "ResultView", {560, 330}, {.tone = Tone::Orange, .deep = true});
    auto view = panel->add<BonusPirateResultView>();
    view->adHereUI = Ref<BonusPirateUI>(screen);
    auto glow = widgets::image(panel, "Glow", "fx/glow", {600, 300});
    glow->raycastTarget = false;
    view->gc = glow;
    view->winText = widgets::displayText(panel, "Title", classicText("pirate_found", "TREASURE FOUND"),
                                         {500, 60}, widgets::goldText(48));
    widgets::place(view->winText->node(), Align::Top, {0, -26});
    view->winText->setEnabled(false);
    view->coinText = widgets::displayText(panel, "Found", "", {500, 50}, widgets::whiteText(38));
    widgets::place(view->coinText->node(), Align::Center, {0, 20});
    view->coinText->setEnabled(false);
    auto line = widgets::box(panel, "ResultLine", {500, 80});
    widgets::place(line, Align::Bottom, {0, 40});
    view->resultRT = line;
    view->resultText = widgets::displayText(line, "Result", "", {500, 80}, widgets::goldText(44));
    // Needed for the size tag that present puts around the word for coins.
    view->resultText->style.richText = true;
    view->resultText->setEnabled(false);
    panel->setActive(false);
    screen.ResultView = panel;
}

Ref<engine::Node> buildPirateBonus(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(parent->world());
    auto& res = engine::resources(parent->world());
    auto made = buildBonusScreen(parent, "BonusPirateUI", classicText("pirate_title", "TREASURE PICK"),
                                 frameSize, sheetColor, Tone::Orange);
    auto root = made.root;
    auto screen = root->add<BonusPirateUI>();
    auto content = made.view.content;

    screen->processText = widgets::displayText(content, "Hint", "", {700, 44}, widgets::whiteText(22));
    // Needed for the size tag that showHint puts around the number of picks left.
    screen->processText->style.richText = true;
    widgets::place(screen->processText->node(), Align::Top, {0, -6});

    // Chest and cover art are loaded in the same loop but not paired by index: initButtons deals
    // the covers to the chests at random.
    for (int k = 0; k < pirateChestCount; ++k) {
        screen->AllGuessButton.push_back(buildChest(content, k, screen));
        screen->MaskImageSprites.push_back(res.sprite(chestArt("chest_" + std::to_string(k))));
    }
    screen->HiddenImageSprite = res.sprite(chestArt("coins"));
    screen->SpecialHiddenImageSprite = res.sprite(chestArt("multiplier"));
    // Five chests of coins and three of multipliers unless the machine's file says otherwise.
    screen->rewards = {0, 0, 0, 0, 0, 1, 1, 1};

    auto coins = buildCounter(content, "WinCount", classicText("pirate_coins", "COINS"), "0", -300);
    screen->winText = coins.value;
    screen->winCountShadowText = coins.shadow;
    screen->winCountShadowRT = coins.shadow->node();
    screen->winTextGraphic = coins.shadow;
    auto multiple =
        buildCounter(content, "Multiple", classicText("pirate_multiplier", "MULTIPLIER"), "x1.0", 300);
    screen->multipleText = multiple.value;
    screen->mulShadowText = multiple.shadow;
    screen->mulShadowRT = multiple.shadow->node();
    screen->mulShadowGraphic = multiple.shadow;

    // The button sits between the counters: they are 260 wide and centred at -300 and 300, leaving
    // -170 to 170 free, and the button takes -120 to 120. It stays hidden until reveal shows it.
    auto collect = widgets::button(content, "Collect", Tone::Green, classicText("pirate_collect", "COLLECT"),
                                   widgets::bind(screen, &BonusPirateUI::ExitBonus), {240, 74});
    widgets::place(collect.node, Align::Bottom, {0, 18});
    collect.node->setActive(false);
    screen->exitButton = collect.node;

    buildWelcome(content, *screen);
    buildResult(content, *screen);
    return root;
}

} // namespace

void registerPirateBonusTemplate(engine::World& world) {
    engine::resources(world).registerTemplate(pirateBonusTemplate, buildPirateBonus);
}

} // namespace classic
