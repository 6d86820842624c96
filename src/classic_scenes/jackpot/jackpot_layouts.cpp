#include "classic_scenes/jackpot/jackpot_layouts.h"

#include "classic/machine/slot_machine_jackpot.h"
#include "classic_scenes/classic_text.h"
#include "classic_scenes/jackpot/jackpot_ui_view_controller.h"
#include "classic_scenes/jackpot/ui_notification_banner.h"
#include "engine/assets/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "toolkit/celebrations/animate_score_text_script.h"
#include "toolkit/celebrations/celebration_layouts.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/tone.h"
#include "toolkit/widgets/widget.h"

#include <array>

namespace classic {

namespace {

using engine::Ref;
using engine::Vec2;
using widgets::Tone;

constexpr Vec2 tickerSize{340, 56};
constexpr float levelWidth = 86;

// The tone of each lobby banner style.
Tone styleTone(const std::string& style) {
    if (style == "2") return Tone::Blue;
    if (style == "3") return Tone::Purple;
    if (style == "4") return Tone::Green;
    return Tone::Red;
}

std::string panelSprite(Tone tone) {
    return "ui/panel/" + std::string(widgets::toneName(tone));
}

// The ticker's body: a panel of the style's tone with a dark window the lines slide through.
Ref<UINotificationBanner> buildTickerInto(Ref<engine::Node> root, Tone tone, Vec2 size) {
    auto& res = engine::resources(root->world());
    auto body = widgets::image(root, "Background", panelSprite(tone), size);
    body->raycastTarget = false;
    auto window = widgets::image(body->node(), "Window", "ui/panel/deep_purple", size - Vec2{14, 12});
    window->raycastTarget = false;
    auto container = window->node();
    container->add<engine::RectMask>();
    auto banner = root->add<UINotificationBanner>();
    banner->container = container;
    banner->themeImage = {body};
    banner->pinkThemeSprite = {res.sprite(panelSprite(Tone::Red))};
    banner->yellowThemeSprite = {res.sprite(panelSprite(Tone::Gold))};
    const Vec2 line{size.x - 20, size.y - 14};
    for (int i = 0; i < 3; ++i) {
        auto rect = widgets::box(container, "Line" + std::to_string(i), line);
        // Line 0 starts in view; the others wait below the frame.
        rect->setAnchoredPosition({0, i == 0 ? 0 : -size.y});
        auto level = widgets::displayText(rect, "Level", "", {levelWidth, line.y * 0.7f},
                                          widgets::whiteText(line.y * 0.42f));
        widgets::place(level->node(), widgets::Align::Left, {4, 0});
        auto amount = widgets::displayText(rect, "Amount", "", {line.x - levelWidth, line.y},
                                           widgets::goldText(line.y * 0.66f));
        widgets::place(amount->node(), widgets::Align::Right, {-4, 0});
        banner->messageRect.push_back(rect);
        banner->messageQueue.push_back(amount);
        banner->levelMessageQueue.push_back(level);
    }
    return banner;
}

Ref<engine::Node> buildTickerTemplate(Ref<engine::Node> parent, const std::string& style) {
    engine::World::BuildScope scope(parent->world());
    auto root = widgets::box(parent, "VerticalJackpotPool_" + style, tickerSize);
    buildTickerInto(root, styleTone(style), tickerSize);
    return root;
}

// The machine's panel: a red pill with the word JACKPOT and the ticker, in the middle of the top bar
// between the coins and the level, so it hides none of the reels; the notes hang below it.
Ref<engine::Node> buildMachinePanel(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(parent->world());
    auto& res = engine::resources(parent->world());
    constexpr Vec2 size{400, 54};
    constexpr Vec2 ticker{264, 46};
    auto root = widgets::box(parent, "JackpotUIViewControllerNew", size);
    auto panel = root->add<JackpotUIViewController>();
    auto pill = widgets::image(root, "Background", "ui/button/pill/red", size);
    pill->raycastTarget = false;
    panel->background = pill;
    panel->enableSprite = res.sprite("ui/button/pill/red");
    panel->disableSprite = res.sprite("ui/button/pill/grey");
    auto title = widgets::displayText(pill->node(), "Title", classicText("jackpot_title", "JACKPOT"),
                                      {112, 36}, widgets::whiteText(24));
    widgets::place(title->node(), widgets::Align::Left, {14, 1});
    auto tickerNode = widgets::box(pill->node(), "Ticker", ticker);
    widgets::place(tickerNode, widgets::Align::Right, {-10, 0});
    auto banner = buildTickerInto(tickerNode, Tone::Red, ticker);
    // The panel's ticker sits on the pill itself: its own frame stays out of sight.
    if (auto body = banner->themeImage.front()) body->setAlpha(0);
    banner->themeImage.clear();
    panel->ScoreDisplayBar = banner;

    auto shadow = widgets::image(root, "ScoreShadow", "ui/button/pill/grey", size);
    shadow->setAlpha(0.55f);
    shadow->raycastTarget = false;
    shadow->node()->setActive(false);
    panel->ScoreShadow = shadow->node();

    auto note = [&](const char* name, const std::string& text, Tone tone) {
        auto dialog = widgets::image(root, name, panelSprite(tone), {600, 48});
        dialog->raycastTarget = false;
        widgets::place(dialog->node(), widgets::Align::Bottom, {0, -52});
        widgets::displayText(dialog->node(), "Text", text, {560, 34}, widgets::whiteText(24));
        dialog->node()->setActive(false);
        return dialog->node();
    };
    panel->EnableDialog = note(
        "EnableDialog", classicText("jackpot_bet_plays", "YOUR BET PLAYS FOR THE JACKPOT!"), Tone::Green);
    panel->DisableDialog =
        note("DisableDialog",
             classicText("jackpot_bet_more", "BET MORE ON ALL LINES TO PLAY FOR THE JACKPOT"), Tone::Purple);
    root->setActive(false);
    return root;
}

} // namespace

Ref<engine::Node> buildJackpotTicker(Ref<engine::Node> parent, const std::string& style) {
    return buildTickerTemplate(parent, style);
}

void registerJackpotTemplates(engine::World& world) {
    auto& res = engine::resources(world);
    for (std::string style : {"1", "2", "3", "4"})
        res.registerTemplate(
            "prefab/NewSlot/VerticalJackpotPool_" + style,
            [style](Ref<engine::Node> parent) { return buildTickerTemplate(parent, style); });
    res.registerTemplate(JackpotUIViewController::templatePath, buildMachinePanel);
}

void buildMachineJackpotParts(Ref<engine::Node> canvas, Ref<SlotMachineJackpot> jackpot) {
    engine::World::BuildScope scope(canvas->world());
    // The others-won message: anchored at the screen's right edge, its visible part on the left of a
    // wider node, so x 886 is out of sight and 475 shows it.
    auto slider = widgets::box(canvas, "OthersWinPanel", {880, 130});
    slider->setAnchors({1, 0.5f}, {1, 0.5f});
    slider->setPivot({1, 0.5f});
    slider->setAnchoredPosition({SlotMachineJackpot::othersWinHiddenX, 180});
    auto card = widgets::panel(slider, "Message", {440, 130}, {.tone = Tone::Blue});
    widgets::place(card, widgets::Align::Left, {0, 0});
    auto text = widgets::displayText(card, "Text", "", {400, 110}, widgets::whiteText(26));
    text->style.wrap = true;
    // The message sets the amount's size and colour with markup.
    text->style.richText = true;
    jackpot->OthersWinPanel = slider;
    jackpot->othersWinText = text;

    // The machine sets the board's score before it shows its popup, so the board stays active
    // beside the popup (shrunk away until a count), and only the title, which plays its intro each
    // time it is shown, lives in the popup.
    auto boardLayer = widgets::box(canvas, "JackpotBoard", {1920, 1080});
    boardLayer->stretch();
    jackpot->animateScore = toolkit::buildJackpotScoreBoard(boardLayer);
    auto popup = widgets::box(canvas, "JackpotWin", {1920, 1080});
    popup->stretch();
    // The title at its widest, its side words flashing, spans some 1,340 units: drawn smaller, it
    // keeps on a 4:3 screen.
    constexpr float titleScale = 0.78f;
    if (auto title = jackpot->animateScore->BigWinController) {
        title->node()->setParent(popup);
        title->node()->setLocalScale(titleScale);
    }
    jackpot->jackpotWin = popup;
    popup->setActive(false);
}

} // namespace classic
