/*
 * Builds the node trees of a table scene: the frame, the bars, the chips, the round buttons and
 * the messages. The scene frame comes first, since its canvas is the parent of the bars and
 * messages and its controller node carries the table's components. The other builders make nodes
 * under a given parent, place them and hand back the pieces the caller fills in or changes later.
 * No state is kept between calls; what happens afterwards runs through callbacks stored in buttons
 * and components.
 */
#include "tables/common/table_layout.h"

#include "commerce/outofmoney/out_of_money_layouts.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "frame/language_text.h"
#include "frame/player_data.h"
#include "frame/startup/loading_scene.h"
#include "frame/switching/ui_switch_controller.h"
#include "progression/rewards/reward_layouts.h"
#include "tables/common/table_coin_counter.h"
#include "tables/common/table_switch_controller.h"
#include "toolkit/widgets/backdrop.h"
#include "toolkit/widgets/bar_fit.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/level_badge.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/scale_to_fit.h"
#include "toolkit/widgets/well.h"

namespace tables {

using engine::Ref;
using namespace widgets;

// Needs a live label: the localizer is added to the label's own node, so the two go away together.
void localize(const Ref<engine::Text>& label, std::string file, std::string key) {
    auto localizer = label->node()->add<frame::Language::LanguageText>();
    localizer->File = std::move(file);
    localizer->Key = std::move(key);
}

engine::SpritePtr sprite(const Ref<engine::Node>& any, std::string_view path) {
    return engine::resources(any->world()).sprite(path);
}

TableSceneFrame buildTableSceneFrame(engine::World& world, std::string_view feltArt) {
    TableSceneFrame parts;
    frame::buildServiceRoot(world);
    world.createRoot("Main Camera");
    parts.controllerNode = world.createRoot("GameController");
    parts.controllerNode->add<engine::AudioSource>()->playOnAwake = false;

    parts.canvas = world.createRoot("Canvas");
    parts.canvas->add<engine::Canvas>()->referenceSize = {1280, 720};
    // The felt is made before the table node so that it lies beneath it, and it takes no raycasts,
    // so it never catches a tap meant for something else. At 1600 by 720 it is wider in shape than
    // the 1280 by 720 reference, about 2.22 against 1.78.
    auto felt = image(parts.canvas, "Felt", feltArt, {1600, 720});
    felt->raycastTarget = false;
    felt->node()->add<ScaleToFit>()->cover = true;
    parts.felt = felt->node();
    parts.table = box(parts.canvas, "Table", {1280, 720});
    return parts;
}

TableTopBar buildTableTopBar(Ref<engine::Node> canvas, TableSwitchController& exit, std::string title,
                             float levelInset) {
    auto plate = image(canvas, "TopBar", "ui/bar/top", {});
    spanWidth(plate->node(), Align::Top, tableTopBarHeight);
    auto top = plate->node();
    exit.topBar = top;

    // The button holds a Ref, not the reference passed in, so a press after the switcher is gone
    // does nothing.
    Ref<TableSwitchController> leave(&exit);
    auto back = iconButton(
        top, "Back", Icon::Home, Tone::Blue,
        [leave] {
            if (leave) leave->switchToScene(frame::UISwitchController::homeScene);
        },
        54);
    place(back, Align::Left, {16, 2});
    exit.backBTN = back.node;

    auto profile = frame::PlayerData::Instance();
    auto coins = progression::coinCounter(top, {250, 38}, profile->Money());
    place(coins, Align::Left, {100, 2});
    top->add<TableCoinCounter>()->label = coins.label;

    auto name = displayText(top, "Title", std::move(title), {300, 44}, goldText(40));
    name->raycastTarget = false;
    place(name->node(), Align::Center, {0, 2});

    // The inset is negated because offsets from the right edge run leftwards: an inset of 100 puts
    // the badge at -100.
    auto level = levelBadge(top, "Level", profile->Level(), 58);
    place(level, Align::Right, {-levelInset, 2});
    // Each level-up reads the level from the profile again instead of adding one, so the badge
    // stays right when several levels are gained at once.
    profile->OnLevelUp.addFor(*level.number, [level, profile] {
        if (level.number && profile) level.setLevel(profile->Level());
    });
    return {top, name};
}

Ref<engine::Node> buildTableBottomBar(Ref<engine::Node> canvas) {
    // The plate is made without a size because the next call gives it one: the full width and the
    // bar's height.
    auto plate = image(canvas, "BottomBar", "ui/bar/bottom", {});
    spanWidth(plate->node(), Align::Bottom, tableBottomBarHeight);
    // The chips, totals and round buttons are laid out along 1280 units; a narrower screen (4:3)
    // draws the row smaller rather than letting the buttons run over the totals.
    plate->node()->add<BarFit>();
    return plate->node();
}

Ref<engine::Node> chipRowNode(Ref<engine::Node> bottom, const ChipRowLook& look) {
    auto row = box(bottom, "ChipPanel", look.size);
    place(row, Align::Left, look.at);
    return row;
}

ChipParts buildChipParts(Ref<engine::Node> parent, const ChipLook& look) {
    auto node = box(parent, "Chip", look.size);
    // Flash, face and value are made in drawing order, back to front. None of the three takes
    // raycasts, and the flash and value start at alpha 0, so a new chip shows only its face.
    auto flash = glow(node, "Flash", look.flashSize, {1, 0.9f, 0.5f, 1});
    flash->setAlpha(0);
    flash->raycastTarget = false;
    auto face = image(node, "Face", look.face, look.faceSize);
    face->raycastTarget = false;
    auto value = displayText(node, "Value", "", look.valueSize, whiteText(look.valueFont));
    value->raycastTarget = false;
    value->setAlpha(0);
    place(value->node(), Align::Center, look.valueOffset);
    auto collider = node->add<engine::CircleCollider>();
    collider->radius = look.colliderRadius;
    return {node, face, flash, value, collider};
}

// The face picture sits on the button's own node and the label gives up raycasts, so a tap on the
// number lands on the button. The sprite is handed back as well, for the button component to keep.
ChipButtonParts chipButtonParts(Ref<engine::Node> row, std::string name, std::string_view art, float x,
                                const ChipRowLook& look) {
    auto node = box(row, std::move(name), look.buttonSize);
    place(node, Align::Left, {x, 0});
    auto face = node->add<engine::Image>();
    face->sprite = sprite(row, art);
    auto value = displayText(node, "Value", "", look.valueSize, whiteText(look.valueFont));
    value->raycastTarget = false;
    return {node, value, face->sprite};
}

// Both offsets count from the bar's right edge. The play button covers 18 to 228 units from it (18
// + 210) and clean-or-repeat starts at 245, which leaves a gap of 17; widening the play button
// means moving the other. Only the play caption gets a localizer, because the table itself sets
// the returned caption to its CLEAN or REPEAT text.
Ref<engine::Text> buildRoundButtons(Ref<engine::Node> bottom, const RoundButtonsLook& look,
                                    std::function<void()> cleanOrRepeat, std::function<void()> play) {
    auto clean =
        button(bottom, "CleanOrRepeat", Tone::Orange, look.cleanLabel, std::move(cleanOrRepeat), {170, 70});
    place(clean, Align::Right, {-245, 2});
    auto round = button(bottom, look.playName, Tone::Green, look.playLabel, std::move(play), {210, 86});
    place(round, Align::Right, {-18, 4});
    localize(round.caption, look.playCaption.file, look.playCaption.key);
    return clean.caption;
}

Ref<engine::Node> buildTableMessage(Ref<engine::Node> canvas, std::string name, const TableMessageText& text,
                                    engine::Color dim, std::function<void(Ref<engine::Node>)> close) {
    auto view = backdrop(canvas, std::move(name), {.color = dim}).node;
    auto frame = panel(view, "Frame", {560, 260}, {.tone = Tone::Purple});
    auto message = displayText(frame, "Message", text.english, {480, 110}, whiteText(36));
    message->raycastTarget = false;
    localize(message, text.file, text.key);
    place(message->node(), Align::Top, {0, -30});
    // The button does not hide the message itself; it only passes the view on, so `close` has to
    // do the hiding. The Ref is tested first in case the view is already gone.
    Ref<engine::Node> self = view;
    auto ok = button(frame, "Close", Tone::Green, "OK",
                     [close = std::move(close), self] {
                         if (self) close(self);
                     },
                     {180, 66});
    place(ok, Align::Bottom, {0, 24});
    view->setActive(false);
    return view;
}

namespace {

// Tells the table when its panel has been hidden.
class ClosedHook : public engine::Component {
public:
    std::function<void(Ref<engine::Node>)> closed;

protected:
    // A node is also disabled when an ancestor is hidden, while its own active flag stays on.
    // Testing that flag limits the call to the panel itself being switched off, so hiding the
    // whole canvas does not count as closing it.
    void onDisable() override {
        if (closed && !node()->activeSelf()) closed(node());
    }
};

} // namespace

// The hook sits on the panel's own node, so every path that deactivates the panel reaches `closed`
// without its buttons knowing about the table. The handler receives a panel that is already
// inactive.
Ref<engine::Node> buildTableOutOfCoins(Ref<engine::Node> canvas,
                                       std::function<void(Ref<engine::Node>)> closed) {
    auto panel = commerce::buildOutOfMoneyPanel(canvas).panel;
    panel->add<ClosedHook>()->closed = std::move(closed);
    return panel;
}

} // namespace tables
