/*
 * Builds the node tree of the double-up screen and wires it to its `DoubleUpHandler`. The handler
 * sits on the root that `buildBonusScreen` returns; the die, stake, buttons and guess rows go into
 * the popup's content, and the references the handler works with are stored in its fields along
 * the way. Positions in its lists carry meaning: a game's number picks its button, looks and guess
 * row, and a face's number picks its sprite. The finished screen is left inactive until
 * `DoubleUpHandler::Open` shows it.
 */
#include "classic_scenes/gamble/double_up_panel.h"

#include "classic_scenes/bonus_screen_layout.h"
#include "classic_scenes/classic_text.h"
#include "classic_scenes/gamble/double_up_rules.h"
#include "engine/assets/resources.h"
#include "engine/scene/world.h"
#include "frame/popups/popup_view.h"
#include "toolkit/widgets/backdrop.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/well.h"

#include <functional>
#include <string>

namespace classic {

namespace {

using engine::Ref;
using engine::Vec2;
using widgets::Align;
using widgets::Tone;

constexpr engine::Color sheetColor = widgets::dimColor.withAlpha(0.7f);
constexpr Vec2 frameSize{760, 520};
constexpr Vec2 gameButtonSize{250, 64};
constexpr float dieSize = 150;
// Must match the number of "roll_" sprites, which are numbered from 1.
constexpr int rollFrames = 6;

// Kind "number_" with 3 gives the sprite whose name ends in "number_3".
std::string dieSprite(const char* kind, int k) {
    return std::string("游戏界面/骰子/") + kind + std::to_string(k);
}

// A call of a handler method with an argument while the handler lives.
std::function<void()> call(Ref<DoubleUpHandler> handler, void (DoubleUpHandler::*method)(int), int value) {
    return [handler, method, value] {
        // The handler is looked up at the tap, so a button that outlives it does nothing.
        if (auto* h = handler.get()) (h->*method)(value);
    };
}

// The guess buttons of one game, in a row under the die.
Ref<engine::Node> guessRow(Ref<engine::Node> content, const char* name, float width) {
    // Both games' rows share this spot, which works because the handler shows one at a time. The
    // offset of 96 clears the game buttons, which are 64 high at offset 14.
    auto row = widgets::box(content, name, {width, 86});
    widgets::place(row, Align::Bottom, {0, 96});
    return row;
}

// Builds the two rule pages on top of each other and gives them to the handler, whose page buttons
// switch between them. Both pages are active after the build; `ShowHelpPanel` calls
// `leftButtonClick` on opening, and that hides the second.
void buildRules(Ref<engine::Node> frame, Ref<DoubleUpHandler> handler) {
    auto help = widgets::panel(frame, "HelpPanel", {560, 300}, {.tone = Tone::Purple, .deep = true});
    const std::string pages[] = {
        classicText("double_up_rules_1",
                    "HIGH OR LOW: guess low (1 to 3) or high (4 to 6). A right guess doubles the stake."),
        classicText("double_up_rules_2", "EXACT FACE: guess the face. A right guess pays six times the "
                                         "stake. Roll again as often as you like; TAKE pays the stake."),
    };
    for (int k = 0; k < 2; ++k) {
        // Node names count from 1, while `helpPages` counts from 0.
        auto page = widgets::box(help, "Page" + std::to_string(k + 1), {500, 200});
        auto text = page->add<engine::Text>();
        text->setText(pages[k]);
        text->setFontSize(26);
        text->setDisplayOutline();
        handler->helpPages[static_cast<std::size_t>(k)] = page;
    }
    auto left = widgets::button(help, "Left", Tone::Blue, "<",
                                widgets::bind(handler, &DoubleUpHandler::leftButtonClick), {70, 60});
    widgets::place(left.node, Align::BottomLeft, {16, 12});
    auto right = widgets::button(help, "Right", Tone::Blue, ">",
                                 widgets::bind(handler, &DoubleUpHandler::rightButtonClick), {70, 60});
    widgets::place(right.node, Align::BottomRight, {-16, 12});
    // `ShowHelpPanel` is a toggle, so the same method that opens the rules closes them here.
    auto close = widgets::button(help, "HelpClose", Tone::Red, classicText("double_up_ok", "OK"),
                                 widgets::bind(handler, &DoubleUpHandler::ShowHelpPanel), {110, 60});
    widgets::place(close.node, Align::Bottom, {0, 12});
    handler->helpPanel = help;
    handler->leftButton = left.node;
    handler->rightButton = right.node;
    help->setActive(false);
}

} // namespace

Ref<DoubleUpHandler> buildDoubleUpPanel(Ref<engine::Node> canvas) {
    engine::World::BuildScope scope(canvas->world());
    auto& res = engine::resources(canvas->world());
    auto made = buildBonusScreen(canvas, "DoubleUpPanel", classicText("double_up_title", "DOUBLE UP"),
                                 frameSize, sheetColor, Tone::Purple);
    auto page = made.root;
    // On the root, not the popup, so that the handler's `owner()` is the whole screen: showing,
    // hiding and reordering it takes the sheet along.
    auto handler = page->add<DoubleUpHandler>();
    auto& view = made.view;
    page->add<frame::PageGrowIn>()->frame = view.node;
    auto content = view.content;

    // Pushed in face order, because `changeShaiziImage` reads face k at index k - 1.
    for (int k = 1; k <= dieFaces; ++k)
        handler->faceSprites.push_back(res.sprite(dieSprite("number_", k)));
    // The length of this list sets how long a roll lasts, since the handler draws the result once
    // it has run through the frames.
    for (int k = 1; k <= rollFrames; ++k)
        handler->AnimateSprites.push_back(res.sprite(dieSprite("roll_", k)));
    auto die = widgets::box(content, "Die", {dieSize, dieSize});
    widgets::place(die, Align::Top, {0, -14});
    handler->shaizi = die->add<engine::Image>();
    // Needs the face list filled above. The die shows face 1 until the first roll, like the
    // handler's initial `resultShaiziIndex`.
    handler->shaizi->sprite = handler->faceSprites.front();
    handler->shaizi->raycastTarget = false;

    // The "0" is a placeholder; `onEnable` writes the stake into the label.
    auto stake = widgets::well(content, "Stake", {240, 56}, "0", widgets::Shape::Pill);
    widgets::place(stake.node, Align::TopLeft, {24, -60});
    handler->moneyDisplay = stake.label;

    // The two games: the chosen one shows its tone, the other grey.
    const std::string games[] = {classicText("double_up_high_or_low", "HIGH OR LOW"),
                                 classicText("double_up_exact_face", "EXACT FACE")};
    // The loop index is the `DoubleUpGame` value, 0 for high or low and 1 for the exact face, and
    // is passed on to `selectBetMode`.
    for (int game = 0; game < 2; ++game) {
        auto button = widgets::button(content, game == 0 ? "HighOrLow" : "ExactFace", Tone::Orange,
                                      games[game], call(handler, &DoubleUpHandler::selectBetMode, game),
                                      gameButtonSize, widgets::Shape::Pill);
        // Centres 280 apart with buttons 250 wide leave a gap of 30 between the two.
        widgets::place(button.node, Align::Bottom, {(game == 0 ? -1.f : 1.f) * 140.f, 14});
        // The image and its two looks are added in the same pass, so one index fits the three
        // lists.
        handler->buttonToSelect.push_back(button.image);
        handler->EnableButtonSprites.push_back(
            res.sprite(widgets::buttonSprite(widgets::Shape::Pill, Tone::Orange)));
        handler->DisableButtonSprites.push_back(
            res.sprite(widgets::buttonSprite(widgets::Shape::Pill, Tone::Grey)));
    }

    auto highLow = guessRow(content, "HighOrLowGuesses", 520);
    // The guess is the half of the die that `doubleUpFactor` compares with: 0 for faces 1 to 3, 1
    // for 4 to 6.
    for (int guess = 0; guess < 2; ++guess) {
        auto button = widgets::button(
            highLow, guess == 0 ? "Low" : "High", guess == 0 ? Tone::Blue : Tone::Red,
            guess == 0 ? classicText("double_up_low", "LOW 1-3") : classicText("double_up_high", "HIGH 4-6"),
            call(handler, &DoubleUpHandler::selectMyBetNumber, guess), {230, 74});
        // Two buttons of 230 at the ends of a 520 wide row leave 60 between them.
        widgets::place(button.node, guess == 0 ? Align::Left : Align::Right);
    }
    auto faces = guessRow(content, "ExactFaceGuesses", 600);
    // Here the guess is the face itself, so it runs from 1 to 6 and not from 0.
    for (int face = 1; face <= dieFaces; ++face) {
        auto button = widgets::button(faces, "Face" + std::to_string(face), Tone::Green, std::to_string(face),
                                      call(handler, &DoubleUpHandler::selectMyBetNumber, face), {88, 74});
        // A step of 102 is the button's 88 plus a gap of 14. The sixth button starts at 510 and
        // ends at 598, just inside the row's 600.
        widgets::place(button.node, Align::Left, {float(face - 1) * 102.f, 0});
    }
    // The order must follow `DoubleUpGame`, because `SelectBet` shows the panel whose index equals
    // the game.
    handler->selectBetPanels = {highLow, faces};

    auto take = widgets::button(content, "Take", Tone::Green, classicText("TAKE", "TAKE"),
                                widgets::bind(handler, &DoubleUpHandler::leaveDoubleUpPanel), {200, 70});
    widgets::place(take.node, Align::TopRight, {-24, -52});
    // Kept so the handler can change the caption to LEAVE after a loss and back to TAKE on the
    // next opening.
    handler->takeText = take.caption;
    auto rules = widgets::iconButton(content, "Rules", widgets::Icon::Info, Tone::Blue,
                                     widgets::bind(handler, &DoubleUpHandler::ShowHelpPanel), 64);
    widgets::place(rules.node, Align::TopRight, {-24, -136});
    // Attached to the frame itself and built after the content, so the open rules lie over the
    // game.
    buildRules(view.node, handler);

    page->setActive(false);
    return handler;
}

} // namespace classic
