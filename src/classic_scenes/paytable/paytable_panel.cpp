/*
 * Builds the whole paytable tree in one call and wires it: the info button and the close button
 * both go to the same openPaytable toggle, and the arrows step the page controller. The two symbol
 * pages are laid out here, while the payline page gets only an empty box, a collection view and a
 * row function, which that view calls when it starts. Pay rows are likewise left to a function
 * stored in each symbol view.
 */
#include "classic_scenes/paytable/paytable_panel.h"

#include "classic/state/button_state_controller.h"
#include "classic_scenes/classic_text.h"
#include "classic_scenes/paytable/payline_collection_view.h"
#include "engine/scene/world.h"
#include "frame/popups/popup_view.h"
#include "toolkit/widgets/backdrop.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/place.h"

#include <string>

namespace classic {

namespace {

using engine::Ref;
using engine::Vec2;
using widgets::Align;
using widgets::Tone;

constexpr engine::Color sheetColor = widgets::dimColor.withAlpha(0.7f);
constexpr Vec2 frameSize{1060, 600};
constexpr Vec2 viewSize{340, 150};
// Serves as the size of a pay row, of the area that holds the rows and of payLineSize, so the
// three stay equal.
constexpr Vec2 rowSize{110, 30};
// Where a symbol's pay area sits in its view: the rows start here.
constexpr Vec2 payArea{10, 45};

Ref<engine::Node> payRow(Ref<engine::Node> parent) {
    // This runs through a stored template, not as a step of buildPaytablePanel, so it opens a
    // build scope of its own.
    engine::World::BuildScope scope(parent->world());
    auto row = widgets::box(parent, "PayRow", rowSize);
    auto text = row->add<paytableText>();
    // The texts start empty and take 40 and 66 of the row's 110 units from opposite sides, which
    // leaves 4 between them.
    text->numberText = widgets::displayText(row, "Number", "", {40, rowSize.y}, widgets::whiteText());
    widgets::place(text->numberText->node(), Align::Left);
    text->rewardText = widgets::displayText(row, "Reward", "", {66, rowSize.y}, widgets::goldText());
    widgets::place(text->rewardText->node(), Align::Right);
    return row;
}

Ref<SymbolPayoutView> symbolView(Ref<engine::Node> parent, int index) {
    auto node = widgets::panel(parent, "Symbol" + std::to_string(index), viewSize,
                               {.tone = Tone::Purple, .deep = true});
    auto view = node->add<SymbolPayoutView>();
    view->index = index;
    // Each picture sits centred in its own placed box.
    auto picture = [&](const char* name, float size, Align align, Vec2 at) {
        auto box = widgets::box(node, name, {size, size});
        widgets::place(box, align, at);
        auto image = widgets::box(box, "Picture", {size, size})->add<engine::Image>();
        image->raycastTarget = false;
        return image;
    };
    // A wild shows the two multiplying wilds under a smaller picture of itself.
    const bool wild = index == 0;
    // The 92-unit icon ends 96 below the top of the 150-unit view, leaving 54 for the 50-unit
    // pictures that stand 2 above the bottom.
    view->symbolImage =
        wild ? picture("Icon", 92, Align::TopLeft, {16, -4}) : picture("Icon", 120, Align::Left, {14, 0});
    view->wildImage2 = picture("Wild2", 50, Align::BottomLeft, {10, 2});
    view->wildImage3 = picture("Wild3", 50, Align::BottomLeft, {62, 2});
    // Built in every view, wild or not, and hidden at the start.
    view->wildImage2->node()->setActive(false);
    view->wildImage3->node()->setActive(false);
    auto area = widgets::box(node, "PayArea", rowSize);
    area->setAnchoredPosition(payArea);
    view->symbolInfoDetail = area;
    view->payLineTemplate = payRow;
    view->payLineSize = rowSize;
    auto extra = widgets::box(node, "Extra", {200, 40});
    widgets::place(extra, Align::BottomRight, {-8, 4});
    // The scatter's free-spin line wraps in its corner and shrinks where a language needs more
    // than its two lines.
    view->addtionalText = extra->add<engine::Text>();
    view->addtionalText->setFontSize(16);
    view->addtionalText->style.bestFit = true;
    view->addtionalText->style.minSize = 9;
    view->addtionalText->setDisplayOutline();
    return view;
}

// A page of symbol views in rows of three.
Ref<engine::Node> symbolPage(Ref<engine::Node> content, const char* name, std::initializer_list<int> ids) {
    auto page = widgets::box(content, name, {frameSize.x - 60, 340});
    widgets::place(page, Align::Top, {0, -10});
    int k = 0;
    for (int id : ids) {
        auto view = symbolView(page, id);
        // With k = 4 the view lands in column 1 of row 1, at x 350 and y -164; y is negative
        // because the rows run downward.
        widgets::place(view->node(), Align::TopLeft,
                       {float(k % 3) * (viewSize.x + 10), -float(k / 3) * (viewSize.y + 14)});
        ++k;
    }
    return page;
}

Ref<singlePaylineDisplay> paylineRow(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(parent->world());
    // Counted before the new box joins the parent, so k is this row's own position; another kind
    // of child under the parent would shift both the name and the grid.
    const int k = static_cast<int>(parent->children().size());
    auto row = widgets::box(parent, "Payline" + std::to_string(k + 1), {190, 84});
    // The eighth row has k = 7 and goes to x 392, y -90. Four rows of five fill the 980 by 360 box
    // made for this page; a 21st payline would start at y -360, below it.
    widgets::place(row, Align::TopLeft, {float(k % 5) * 196.f, -float(k / 5) * 90.f});
    auto display = row->add<singlePaylineDisplay>();
    display->paylineIndexText = widgets::displayText(row, "Number", "", {36, 36}, widgets::goldText());
    widgets::place(display->paylineIndexText->node(), Align::Left);
    auto picture = widgets::box(row, "Picture", {150, 84});
    widgets::place(picture, Align::Right);
    display->paylineImage = picture->add<engine::Image>();
    display->paylineImage->raycastTarget = false;
    return display;
}

} // namespace

PaytablePanelParts buildPaytablePanel(Ref<engine::Node> canvas) {
    engine::World::BuildScope scope(canvas->world());
    PaytablePanelParts parts;
    auto panel = widgets::backdrop(canvas, "PaytablePanel", {.color = sheetColor}).node;
    parts.panel = panel;
    parts.controller = canvas->add<PaytableController>();
    auto controller = parts.controller;

    auto view = frame::popupView(panel, "Frame", classicText("paytable_title", "PAYTABLE"), frameSize,
                                 {.ribbon = Tone::Purple});
    panel->add<frame::PageGrowIn>()->frame = view.node;
    // Closing goes through the same toggle: the panel is active while this button can be pressed,
    // so the call hides it.
    view.close.button->onClick.add([controller, panel] {
        if (auto* c = controller.get()) c->openPaytable(panel);
    });

    auto pages = view.node->add<PaytableViewCotroller>();
    parts.pages = pages;
    // Push order is page order, and the first panel is the one PaytableViewCotroller shows at
    // start.
    pages->panels.push_back(symbolPage(view.content, "HighSymbols", {0, 1, 2, 3, 4, 5}));
    pages->panels.push_back(symbolPage(view.content, "LowSymbols", {6, 7, 8, 9}));
    auto lines = widgets::box(view.content, "Paylines", {980, 360});
    widgets::place(lines, Align::Top, {0, -10});
    auto collection = lines->add<paylineCollectionView>();
    collection->targetTransform = lines;
    collection->paylineRowTemplate = paylineRow;
    pages->panels.push_back(lines);

    auto previous = widgets::button(view.content, "Previous", Tone::Blue, "<",
                                    [pages] {
                                        if (auto* p = pages.get()) p->showPage(false);
                                    },
                                    {90, 60});
    widgets::place(previous.node, Align::BottomLeft, {20, 12});
    auto next = widgets::button(view.content, "Next", Tone::Blue, ">",
                                [pages] {
                                    if (auto* p = pages.get()) p->showPage(true);
                                },
                                {90, 60});
    widgets::place(next.node, Align::BottomRight, {-20, 12});
    // Swapping the two would grey the wrong arrow at either end.
    pages->buttons = {previous.button, next.button};
    // Starts hidden, so that the first press of the open button finds activeSelf() false and shows
    // the panel.
    panel->setActive(false);

    auto open = widgets::iconButton(
        canvas, "Paytable", widgets::Icon::Info, Tone::Blue,
        [controller, panel] {
            if (auto* c = controller.get()) c->openPaytable(panel);
        },
        64);
    widgets::place(open.node, Align::Right, {-40, 0});
    open.node->add<ButtonStateController>();
    parts.openButton = open.button;
    return parts;
}

} // namespace classic
