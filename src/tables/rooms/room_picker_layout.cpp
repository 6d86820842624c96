/*
 * Builds the room picker's node tree once, as a template, and wires its parts into a
 * SubselectPanelController. The tree holds what both games share: five blank, inactive room
 * buttons, a scrolling row, a cover, a back button and the no-money message. The controller later
 * fills in titles, stakes and click handlers for the game being shown, so the references set here
 * must be in place before the picker is activated.
 */
#include "tables/rooms/room_picker_layout.h"

#include "engine/assets/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "frame/language_text.h"
#include "frame/lobby/lobby_scene.h"
#include "tables/rooms/subselect_panel_controller.h"
#include "toolkit/widgets/backdrop.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/place.h"

namespace tables {

using engine::Ref;
using engine::Vec2;
using namespace widgets;

namespace {

constexpr int roomButtons = 5;
constexpr Vec2 roomSize{196, 240};
constexpr float roomSpacing = 16;

// Builds the message hidden; the controller activates it when a room costs too much, and its own
// button hides it again.
Ref<engine::Node> buildNoMoney(Ref<engine::Node> parent) {
    auto view = backdrop(parent, "NoMoneyPanel", {.color = {0.05f, 0.02f, 0.1f, 0.6f}}).node;
    auto frame = panel(view, "Frame", {560, 250}, {.tone = Tone::Purple});
    auto text =
        displayText(frame, "Message", "You need more coins for this room.", {480, 100}, whiteText(34));
    // The text takes no pointer hits, so it cannot intercept a tap.
    text->raycastTarget = false;
    auto localizer = text->node()->add<frame::Language::LanguageText>();
    localizer->File = "roulette";
    localizer->Key = "room_no_money";
    place(text->node(), Align::Top, {0, -30});
    // The click handler keeps its own reference and tests it, as it runs long after this function
    // has returned.
    Ref<engine::Node> self = view;
    auto ok = button(frame, "Close", Tone::Green, "OK",
                     [self] {
                         if (self) self->setActive(false);
                     },
                     {180, 66});
    place(ok, Align::Bottom, {0, 22});
    view->setActive(false);
    return view;
}

Ref<engine::Node> buildRoomPicker(Ref<engine::Node> parent) {
    auto picker = box(parent, "SubselectPanel", {});
    picker->stretch();
    backdrop(picker, "Dim", {.color = {0.03f, 0.01f, 0.08f, 0.72f}});
    auto controller = picker->add<SubselectPanelController>();
    // Titles pair with rooms by index, five for roulette and four for baccarat. A room without a
    // title here is not shown, because the controller stops at the shorter list.
    controller->Roulettes = {"BEGINNER", "CLASSIC", "HIGH ROLLER", "VIP", "LEGEND"};
    controller->Baccarats = {"BEGINNER", "CLASSIC", "HIGH ROLLER", "VIP"};

    auto frame = panel(picker, "Frame", {1140, 400}, {.tone = Tone::Purple, .deep = true});
    auto title = displayText(frame, "Title", "CHOOSE A ROOM", {520, 56}, goldText(46));
    title->raycastTarget = false;
    auto localizer = title->node()->add<frame::Language::LanguageText>();
    localizer->File = "roulette";
    localizer->Key = "room_title";
    place(title->node(), Align::Top, {0, -14});

    auto viewport = box(frame, "Rooms", {1080, 270});
    place(viewport, Align::Bottom, {0, 30});
    // A fully transparent image gives the viewport a graphic of its own, including in the gaps
    // between buttons.
    auto catcher = viewport->add<engine::Image>();
    catcher->setColor({0, 0, 0, 0});
    viewport->add<engine::RectMask>();
    auto scroll = viewport->add<engine::ScrollView>();
    scroll->vertical = false;
    // Five buttons, four gaps and a margin of 12 at both ends: 5 * 196 + 4 * 16 + 24 = 1068, just
    // inside the 1080 viewport. Changing the button count or size changes this width too.
    const float width = roomButtons * roomSize.x + (roomButtons - 1) * roomSpacing + 2 * 12;
    auto content = box(viewport, "Content", {width, 270});
    // Anchor and pivot sit on the left edge, so the row starts at its first room and extends to
    // the right.
    content->setAnchors({0, 0.5f}, {0, 0.5f});
    content->setPivot({0, 0.5f});
    content->setAnchoredPosition({0, 0});
    scroll->content = content;
    controller->sr = scroll;

    const Tone tones[roomButtons] = {Tone::Green, Tone::Blue, Tone::Purple, Tone::Orange, Tone::Red};
    for (int i = 0; i < roomButtons; ++i) {
        auto room = button(content, "Room" + std::to_string(i), tones[i], "", {}, roomSize);
        room->setAnchors({0, 0.5f}, {0, 0.5f});
        // Places the button's centre: room 0 at 12 + 98 = 110, room 4 at 110 + 4 * 212 = 958. Its
        // right edge is then 1056, which leaves the 12 margin within 1068.
        room->setAnchoredPosition({12 + roomSize.x / 2 + float(i) * (roomSize.x + roomSpacing), 0});
        auto chips = image(room, "Chips", "Roulette/chip/" + std::to_string(i), {96, 96});
        chips->raycastTarget = false;
        place(chips->node(), Align::Center, {0, 34});
        auto title = displayText(room, "Title", "", {176, 40}, whiteText(32));
        title->raycastTarget = false;
        place(title->node(), Align::Bottom, {0, 50});
        auto stakes = displayText(room, "Stakes", "", {150, 30}, goldText(26));
        stakes->raycastTarget = false;
        place(stakes->node(), Align::Bottom, {0, 18});
        // Lets the controller reach both labels through the button node, without searching for
        // children by name.
        auto select = room->add<SelectButton>();
        select->level = title;
        select->stakes = stakes;
        room->setActive(false);
        // The position in this list is the room index, so buttons must be added in row order.
        controller->buttons.push_back(room);
    }

    // A dark cover over the rooms that clears as the picker shows.
    controller->mask =
        backdrop(frame, "Mask", {.color = {0.03f, 0.01f, 0.08f, 1}, .catchesTaps = false}).sheet;

    Ref<SubselectPanelController> self(controller);
    auto back = iconButton(frame, "Back", Icon::Close, Tone::Red,
                           bind(self, &SubselectPanelController::HideSelf), 58);
    place(back, Align::TopRight, {12, 12});
    controller->backBtn = back.node;
    controller->NoMoneyPanel = buildNoMoney(picker);
    // Left inactive so that activating it later triggers the controller's `onEnable`, which lays
    // out the rooms.
    picker->setActive(false);
    return picker;
}

} // namespace

void registerRoomPicker(engine::World& world) {
    engine::resources(world).registerTemplate(frame::roomPickerTemplate, buildRoomPicker);
}

} // namespace tables
