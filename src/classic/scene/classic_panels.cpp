/*
 * Builds the free-spin and win-level interface in code from toolkit widgets. Two builders work
 * directly on a given canvas, leave their panels hidden and store the nodes and texts in the
 * machine or the game handler, which can then fill and show them. The others are registered as
 * templates that build under whatever parent they are given, and they connect their texts and
 * buttons to a component on their own root.
 */
#include "classic/scene/classic_panels.h"

#include "classic/bonus/bonus_observers.h"
#include "classic/bonus/free_spin_end_info_view.h"
#include "classic/machine/game_handler.h"
#include "classic/machine/slot_machine.h"
#include "classic/scene/slot_result_board.h"
#include "classic_scenes/classic_text.h"
#include "engine/assets/resources.h"
#include "toolkit/celebrations/celebration_layouts.h"
#include "toolkit/widgets/backdrop.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/ribbon.h"
#include "toolkit/widgets/well.h"

#include <fmt/format.h>

namespace classic {

namespace {

using engine::Ref;
using engine::Vec2;
using namespace widgets;

constexpr engine::Color dimBackdrop{0, 0, 0, 0.6f};

// Places the label at x 0, so the rows of a panel differ only in their height y.
Ref<engine::Text> caption(Ref<engine::Node> parent, const char* name, const std::string& text, Vec2 size,
                          float y, const DisplayStyle& style = goldText()) {
    auto label = displayText(parent, name, text, size, style);
    label->node()->setAnchoredPosition({0, y});
    return label;
}

// A win-level board: a ribbon title, a glow behind it and, for the big wins, the rolling amount and
// a collect button. Levels 3 and 4 take the animated big-win and mega-win titles.
Ref<engine::Node> buildBoard(Ref<engine::Node> parent, int level) {
    // Only the chosen branch below is evaluated, so the name is moved out once.
    auto name = fmt::format("L{}Animation", level);
    // The big wins dim the machine and take every tap until COLLECT.
    Ref<engine::Node> root = level >= 3 ? backdrop(parent, std::move(name), {.color = dimBackdrop}).node
                                        : box(parent, std::move(name), {});
    root->stretch();
    // The component sits on the root, and the parts built after it are handed over through its
    // fields.
    auto board = root->add<SlotResultBoard>();
    auto& res = engine::resources(parent->world());
    auto glow = widgets::image(root, "Glow", "fx/glow", level >= 3 ? Vec2{900, 620} : Vec2{620, 300});
    // The glow covers up to 900 by 620 units, and as a raycast target it would catch taps meant
    // for what lies under it.
    glow->raycastTarget = false;
    board->CongratulationImage = glow;
    board->Images = {res.sprite("fx/glow")};
    // Levels 1 and 2 return from this branch, so their board gets neither a MoneyText nor a
    // collect button.
    if (level < 3) {
        // The small boards float over the reels and let taps through to the spin button.
        const auto title = level == 1 ? classicText("win_board_nice", "NICE WIN!")
                                      : classicText("win_board_great", "GREAT WIN!");
        auto ribbonParts = ribbon(root, "Title", title, 420, level == 1 ? Tone::Blue : Tone::Purple);
        ribbonParts->setAnchoredPosition({0, 40});
        return root;
    }
    // This bare node only fixes the position; the title builder fills it with the animated parts.
    auto title = root->addChild("Title");
    title->setAnchoredPosition({0, 120});
    if (level == 3)
        toolkit::buildBigWinTitle(title);
    else
        toolkit::buildMegaWinTitle(title);
    auto amount = well(root, "Amount", {520, 96}, "0");
    amount->setAnchoredPosition({0, -40});
    board->MoneyText = amount.label;
    auto collect = button(root, "Collect", Tone::Green, classicText("win_board_collect", "COLLECT"),
                          bind(board, &SlotResultBoard::click), {260, 80});
    collect->setAnchoredPosition({0, -170});
    return root;
}

// The view on the root gets its three texts as they are built: the money starts at 0, the spin
// count blank and the countdown at (10).
Ref<engine::Node> buildFreeSpinEnd(Ref<engine::Node> parent) {
    auto root = backdrop(parent, "FreeSpinEnd", {.color = dimBackdrop}).node;
    auto view = root->add<FreeSpinEndInfoView>();
    auto frame = panel(root, "Frame", {640, 420}, {.tone = Tone::Purple});
    ribbon(frame, "Title", classicText("free_spins_complete", "FREE SPINS COMPLETE"), 520, Tone::Red)
        ->setAnchoredPosition({0, 200});
    caption(frame, "YouWon", classicText("free_spins_you_won", "YOU WON"), {400, 44}, 110, whiteText());
    auto money = well(frame, "Money", {480, 96}, "0");
    money->setAnchoredPosition({0, 30});
    view->moneyText = money.label;
    // The count is a text of its own, apart from its caption, so it can change without touching
    // the translated words.
    auto spins = caption(frame, "Spins", "", {200, 36}, -50, whiteText());
    view->totolFreeSpinText = spins;
    caption(frame, "SpinsCaption", classicText("free_spins_played", "FREE SPINS PLAYED"), {300, 28}, -84,
            goldText());
    auto collect = button(frame, "Collect", Tone::Green, classicText("win_board_collect", "COLLECT"),
                          bind(view, &FreeSpinEndInfoView::Collect), {280, 80});
    collect->setAnchoredPosition({0, -150});
    // The countdown is a child of the button, not of the frame, so its offset of 56 units down is
    // measured from the button and it moves along with it.
    auto count = displayText(collect.node, "CountDown", "(10)", {80, 30}, whiteText());
    count->node()->setAnchoredPosition({0, -56});
    view->countDownText = count;
    return root;
}

} // namespace

// Hands the machine every part it has to update while free spins run, so it needs no lookup by
// node name.
void buildFreeSpinInfo(Ref<engine::Node> canvas, slotMachine& machine) {
    // This local and the one named caption below hide the helper functions of the same names, so
    // neither helper can be called by its plain name after them.
    auto box = widgets::panel(canvas, "FreeSpinInfo", {620, 58}, {.tone = Tone::Purple, .deep = true});
    place(box, Align::Top, {0, -70});
    auto counter = displayText(box, "Counter", "0/0", {150, 40}, goldText());
    counter->node()->setAnchoredPosition({-220, 0});
    machine.LeftFreeSpinTimesText = counter;
    auto caption =
        displayText(box, "Caption", classicText("free_spins_win", "FREE SPINS WIN"), {200, 30}, whiteText());
    caption->node()->setAnchoredPosition({-40, 0});
    auto total = displayText(box, "Total", "0", {200, 40}, goldText());
    total->node()->setAnchoredPosition({170, 0});
    machine.bonusCoinText = total;
    auto badge = widgets::panel(box, "Multiplier", {74, 50}, {.tone = Tone::Orange});
    badge->setAnchoredPosition({360, 0});
    machine.freeSpinMultiplierObject = badge;
    // The image is kept beside the node and the label, so picture, visibility and number can be
    // changed separately.
    machine.freeSpinMultiplier = badge->get<engine::Image>();
    machine.freeSpinMultiplierLabel = displayText(badge, "Times", "x1", {60, 36}, whiteText());
    // The badge is switched off on its own, so showing the box does not bring it up; it needs its
    // own setActive(true).
    badge->setActive(false);
    machine.FreeSpinInfoObject = box;
    box->setActive(false);
}

// The handler receives the count text and the root, so it can write the number and show the panel
// without searching the scene.
void buildFreeSpinStartPanel(Ref<engine::Node> canvas, GameHandler& handler) {
    auto root = backdrop(canvas, "FreeSpinStart", {.color = dimBackdrop}).node;
    auto frame = panel(root, "Frame", {600, 380}, {.tone = Tone::Purple});
    ribbon(frame, "Title", classicText("free_spins_congratulations", "CONGRATULATIONS"), 480, Tone::Red)
        ->setAnchoredPosition({0, 180});
    caption(frame, "YouWon", classicText("free_spins_you_won", "YOU WON"), {360, 40}, 90, whiteText());
    handler.freeSpinTimeText = caption(frame, "Count", "0", {300, 100}, 10, goldText());
    caption(frame, "FreeSpins", classicText("free_spins_count", "FREE SPINS"), {360, 44}, -70, goldText());
    auto start = button(
        frame, "Start", Tone::Green, classicText("free_spins_start", "START"),
        bind(Ref<GameHandler>(handler), &GameHandler::startFreeSpinAndDismissFreeSpinStartPanel), {260, 80});
    start->setAnchoredPosition({0, -150});
    handler.freeSpinStartObject = root;
    // The panel stays built and hidden between uses; showing it again takes only setActive(true)
    // on freeSpinStartObject.
    root->setActive(false);
}

// Has to run before one of these paths is asked for, since the windows exist only as registered
// builders until then.
void registerClassicTemplates(engine::World& world) {
    auto& res = engine::resources(world);
    res.registerTemplate(freeSpinEndTemplate, buildFreeSpinEnd);
    registerBonusIndicatorTemplate(world);
    // Level 0 gets no template, so a win of that level has no board. Each builder captures its own
    // copy of level, because the loop variable is gone once the loop ends.
    for (int level = 1; level <= 4; ++level)
        res.registerTemplate(fmt::format("prefab/game/L{}Animation", level),
                             [level](Ref<engine::Node> parent) { return buildBoard(parent, level); });
}

} // namespace classic
