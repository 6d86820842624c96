/*
 * Builds the mailbox popup, the cell for one mail and the lobby's mail button out of widgets, and
 * wires each to its component. The builders hold no mail data: they create the nodes, bind the
 * buttons to component methods, and store the parts that change later in the component's fields.
 * The popup and the cell are registered as templates, and the popup's view receives the cell
 * template by name; the mail button is built directly by its caller.
 */
#include "progression/mailbox/mail_box_layouts.h"

#include "engine/assets/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "frame/popups/popup_view.h"
#include "progression/mailbox/mail_box_view.h"
#include "progression/rewards/reward_layouts.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/place.h"

namespace progression {

namespace {

using engine::Ref;
using engine::Vec2;
using widgets::Align;

constexpr Vec2 frameSize{720, 540};
constexpr Vec2 listSize{640, 330};
// The height comes from MailBoxView, so the cell and the view share one value. The width leaves 10
// on either side when centred in the 640-wide list.
constexpr Vec2 cellSize{620, MailBoxView::cellHeight};
constexpr Vec2 cellButtonSize{150, 58};
constexpr Vec2 collectAllSize{280, 76};
constexpr float trophySize = 84;
constexpr float badgeSize = 34;

Ref<engine::Node> buildCell(Ref<engine::Node> parent) {
    auto cell = widgets::panel(parent, "MailCell", cellSize, {.tone = widgets::Tone::Purple, .deep = true});
    // Anchor and pivot both sit at the top centre, so a cell's position is the offset of its top
    // edge from the top of its parent; a negative y moves it down.
    cell->setAnchors({0.5f, 1}, {0.5f, 1});
    cell->setPivot({0.5f, 1});
    auto view = cell->add<MailBoxItemCellView>();

    auto trophy = widgets::picture(cell, "Reward", "icons/trophy", trophySize);
    widgets::place(trophy->node(), Align::Left, {18, 0});
    view->rewardImage = trophy;

    // Starts at 120, past the trophy, which ends at 18 + 84 = 102. Its width of 330 ends it at
    // 450, just where the button begins (620 - 20 - 150), so widening either makes them overlap.
    auto content = widgets::displayText(cell, "Content", "", {330, 64},
                                        {.fill = widgets::DisplayStyle::Fill::White,
                                         .fontSize = 21,
                                         .anchor = engine::render::TextAnchor::Left,
                                         .shadow = false});
    // Translated messages vary in length, so the text breaks into lines within its box instead of
    // running on under the button.
    content->style.wrap = true;
    widgets::place(content->node(), Align::TopLeft, {120, -12});
    view->Content = content;

    auto amount = widgets::box(cell, "Amount", {300, 40});
    widgets::place(amount, Align::BottomLeft, {120, 10});
    widgets::place(widgets::coinIcon(amount, "Coin", 36)->node(), Align::Left, {0, 0});
    auto number = widgets::displayText(amount, "Number", "0", {250, 38},
                                       {.fill = widgets::DisplayStyle::Fill::Gold,
                                        .fontSize = 34,
                                        .anchor = engine::render::TextAnchor::Left});
    // Clears the 36-wide coin by 10 and ends at 46 + 250 = 296, inside the 300-wide box.
    widgets::place(number->node(), Align::Left, {46, 0});
    view->rewardAmountText = number;

    auto collect = widgets::button(cell, "Collect", widgets::Tone::Green, "COLLECT",
                                   widgets::bind(view, &MailBoxItemCellView::Collect), cellButtonSize,
                                   widgets::Shape::Pill);
    widgets::place(collect, Align::Right, {-20, 0});
    localise(collect.caption, "reward_collect");
    view->CollectBtn = collect.button;
    return cell;
}

// Builds the popup with an empty list. The cells come later from mailTemplate, so mailCellTemplate
// must be registered before the view makes its first one.
Ref<engine::Node> buildMailBox(Ref<engine::Node> parent) {
    auto& res = engine::resources(parent->world());
    auto popup = frame::popupView(parent, "MailBox", "MAILBOX", frameSize, {.ribbon = widgets::Tone::Blue});
    localise(popup.title, "mailbox_title");
    auto view = popup.node->add<MailBoxView>();
    view->mailTemplate = toolkit::NodeTemplate::resource(mailCellTemplate);
    popup.close.button->onClick.add(widgets::bind(view, &MailBoxView::CloseView));

    auto window = widgets::box(popup.content, "List", listSize);
    widgets::place(window, Align::Top, {0, -6});
    // Alpha 0 makes this image invisible, yet it gives the whole window a surface for the pointer,
    // so a drag can also start in the gaps between cells.
    auto catcher = window->add<engine::Image>();
    catcher->sprite = res.sprite("ui/white");
    catcher->setColor({1, 1, 1, 0});
    // Clips the cells to the window; without it, scrolled cells would show over the title and the
    // button below.
    window->add<engine::RectMask>();
    auto scroll = window->add<engine::ScrollView>();
    scroll->horizontal = false;
    auto items = window->addChild("Items");
    // Stretched to the window's width and pinned to its top edge, with the pivot there too, so the
    // list grows downwards. Both anchors have y = 1, so the y of the size delta is the full
    // height: it starts at 0 and has to be set to fit the cells for scrolling to work.
    items->setAnchors({0, 1}, {1, 1});
    items->setPivot({0.5f, 1});
    items->setSizeDelta({0, 0});
    scroll->content = items;
    view->itemListParent = items;

    // A child of the window and not of Items, so the notice neither scrolls nor counts among the
    // cells.
    auto empty =
        widgets::displayText(window, "Empty", "NO MAIL YET", {listSize.x, 60}, widgets::whiteText(36));
    localise(empty, "mailbox_empty");
    view->emptyNotice = empty->node();

    auto collectAll =
        widgets::button(popup.content, "CollectAll", widgets::Tone::Green, "COLLECT ALL",
                        widgets::bind(view, &MailBoxView::CollectAll), collectAllSize, widgets::Shape::Pill);
    widgets::place(collectAll, Align::Bottom, {0, 4});
    localise(collectAll.caption, "mailbox_collect_all");
    // The coin group hangs on the button's node, so it moves and hides together with the button.
    view->crcp = buildCoinGroup(collectAll.node, 10, 60);
    return popup.node;
}

} // namespace

// Ties the names to their builders. buildMailBox refers to the cell by the same mailCellTemplate
// constant, so both registrations are needed for a working mailbox.
void registerMailBoxTemplates(engine::World& world) {
    auto& res = engine::resources(world);
    res.registerTemplate(MainBoxAccess::mailBoxTemplate, buildMailBox);
    res.registerTemplate(mailCellTemplate, buildCell);
}

MailButtonParts buildMailButton(Ref<engine::Node> parent) {
    // Held until the function returns, so the button, its MainBoxAccess and the badge fields set
    // at the end all fall within one build scope.
    engine::World::BuildScope scope(parent->world());
    MailButtonParts parts;
    parts.button = widgets::shortcutButton(parent, "Mail", "icons/mail", "MAIL");
    localise(parts.button.caption, "mailbox_button");
    parts.access = parts.button.node->add<MainBoxAccess>();
    parts.button.button->onClick.add(widgets::bind(parts.access, &MainBoxAccess::OpenMailBox));

    auto dot = widgets::image(parts.button.node, "RedDot", "progression/red_dot", {badgeSize, badgeSize});
    // Lets taps on the badge through to the button it overlaps.
    dot->raycastTarget = false;
    widgets::place(dot->node(), Align::TopRight, {-14, -2});
    // Sized from the badge, 27.2 by 21.08 for a badge of 34, so the number stays within it if
    // badgeSize changes. As a child of the dot, it is hidden whenever the dot is.
    auto count = widgets::displayText(dot->node(), "Count", "0", {badgeSize * 0.8f, badgeSize * 0.62f},
                                      widgets::whiteText(20));
    parts.access->redDot = dot->node();
    parts.access->unCollectRewardText = count;
    return parts;
}

} // namespace progression
