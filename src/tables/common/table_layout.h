#pragma once

#include "engine/core/math.h"
#include "engine/scene/physics.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tables {

class TableSwitchController;

// The pieces both table scenes are laid out with, on a 1280 x 720 canvas.
inline constexpr float tableTopBarHeight = 64;
inline constexpr float tableBottomBarHeight = 104;

// Makes a label take its text from a table's text file, keeping the English it was made with.
void localize(const engine::Ref<engine::Text>& label, std::string file, std::string key);

// The baked sprite at `path`, from the resources of `any`'s world.
engine::SpritePtr sprite(const engine::Ref<engine::Node>& any, std::string_view path);

// What every table scene starts from: the service root, "Main Camera", the empty "GameController"
// node with the audio source the table's effects play through, and "Canvas" with the felt
// (covering any screen shape) and the centred "Table" node the table's own layout goes on.
struct TableSceneFrame {
    engine::Ref<engine::Node> controllerNode, canvas, felt, table;
};
TableSceneFrame buildTableSceneFrame(engine::World& world, std::string_view feltArt);

// The table's switcher `Switch` on "GameController": the way back and the level-up view made from
// `levelupPanel`. (The name is moved into the switcher, which clang-tidy cannot follow through the
// template.)
template <class Switch>
// NOLINTNEXTLINE(performance-unnecessary-value-param)
engine::Ref<Switch> addTableSwitch(const TableSceneFrame& scene, std::string levelupPanel,
                                   std::string round) {
    auto exit = scene.controllerNode->template add<Switch>();
    exit->levelupPanel = std::move(levelupPanel);
    exit->round = std::move(round);
    exit->rootObject = scene.canvas;
    exit->bgimg = scene.felt;
    return exit;
}

// The top bar: the way back to the lobby through the switcher, the coins (kept in step), the
// table's title and the player's level, the badge `levelInset` from the right edge so the table can
// put its own buttons beside it.
struct TableTopBar {
    engine::Ref<engine::Node> bar;
    engine::Ref<engine::Text> title;
};
TableTopBar buildTableTopBar(engine::Ref<engine::Node> canvas, TableSwitchController& exit, std::string title,
                             float levelInset);

// The bottom bar's plate, across the foot of the screen.
engine::Ref<engine::Node> buildTableBottomBar(engine::Ref<engine::Node> canvas);

// The chip row of the bottom bar: under a "ChipPanel" node, the panel `Panel` with a `Button` per
// chip value ("Chip1", "Chip2", ...) wearing "<art>/0", "<art>/1", ... `pitch` apart from `firstX`,
// then the all-in button ("AllIn", "<art>/allin"), at zero width until the panel shows it. Each
// button is the chip's face with its value label; `dress(button)` adds what the table's own kind
// shows besides.
struct ChipRowLook {
    std::string art;
    engine::Vec2 size, at;
    float firstX = 0, pitch = 0;
    engine::Vec2 buttonSize, valueSize;
    float valueFont = 26;
};
template <class Panel, class Button, class Dress>
engine::Ref<Panel> buildChipRow(engine::Ref<engine::Node> bottom, const ChipRowLook& look, Dress dress);
// The row's node, placed on the bar.
engine::Ref<engine::Node> chipRowNode(engine::Ref<engine::Node> bottom, const ChipRowLook& look);
// One button's node on the row, `x` from its left: the face `art` and the value label.
struct ChipButtonParts {
    engine::Ref<engine::Node> node;
    engine::Ref<engine::Text> value;
    engine::SpritePtr face;
};
ChipButtonParts chipButtonParts(engine::Ref<engine::Node> row, std::string name, std::string_view art,
                                float x, const ChipRowLook& look);

// A table's handler for a view that closes, kept as long as the table lives.
template <class Table>
std::function<void(engine::Ref<engine::Node>)> closedBy(Table& table,
                                                        void (Table::*close)(engine::Ref<engine::Node>)) {
    return [owner = engine::Ref<Table>(&table), close](engine::Ref<engine::Node> view) {
        if (owner) ((*owner).*close)(view);
    };
}

// A message over the table, hidden until the table shows it: a dim sheet that takes every tap and a
// panel with the text and an OK button. OK calls `close` with the message, so that the table hides
// it and turns touch back on only when nothing else holds it off.
struct TableMessageText {
    std::string file, key, english;
};
engine::Ref<engine::Node> buildTableMessage(engine::Ref<engine::Node> canvas, std::string name,
                                            const TableMessageText& text, engine::Color dim,
                                            std::function<void(engine::Ref<engine::Node>)> close);
// The same, closed through the table's own handler (`dismissNode`, `DismissView`).
template <class Table>
engine::Ref<engine::Node> buildTableMessage(engine::Ref<engine::Node> canvas, std::string name,
                                            const TableMessageText& text, engine::Color dim, Table& table,
                                            void (Table::*close)(engine::Ref<engine::Node>)) {
    return buildTableMessage(canvas, std::move(name), text, dim, closedBy(table, close));
}

// The round's two buttons at the right end of the bottom bar: clean-or-repeat, first labelled
// `cleanLabel`, and the round's own ("Spin", "Deal") with its caption from the table's text file.
// Answers the clean-or-repeat caption, which the table relabels.
struct RoundButtonsLook {
    std::string cleanLabel;
    std::string playName, playLabel;
    TableMessageText playCaption;
};
engine::Ref<engine::Text> buildRoundButtons(engine::Ref<engine::Node> bottom, const RoundButtonsLook& look,
                                            std::function<void()> cleanOrRepeat, std::function<void()> play);

// A chip template of the table's own kind `Chip`: a node of `size` with a flash behind the face
// picture `face` and a value label (both transparent until the chip flashes them), and a circle
// collider of `colliderRadius` that finds the chip's bet area.
struct ChipLook {
    engine::Vec2 size;
    std::string face;
    engine::Vec2 faceSize, flashSize, valueSize;
    float valueFont = 20;
    engine::Vec2 valueOffset{0, 0};
    float colliderRadius = 0;
};
struct ChipParts {
    engine::Ref<engine::Node> node;
    engine::Ref<engine::Image> face;
    engine::Ref<engine::Graphic> flash;
    engine::Ref<engine::Text> value;
    engine::Ref<engine::CircleCollider> collider;
};
ChipParts buildChipParts(engine::Ref<engine::Node> parent, const ChipLook& look);
template <class Chip>
engine::Ref<engine::Node> buildTableChip(engine::Ref<engine::Node> parent, const ChipLook& look) {
    auto parts = buildChipParts(parent, look);
    auto chip = parts.node->template add<Chip>();
    chip->cc2d = parts.collider;
    chip->image = parts.face;
    chip->graphic = parts.flash;
    chip->choumaText = parts.value;
    return parts.node;
}

// The out-of-coins panel of the store and video offers, hidden until the table shows it when its
// coins do not cover the bets. However it goes (closed, off to the store, a video started, or giving
// way to the store page at once when no video is ready) it calls `closed` with itself, so that the
// table turns touch back on once nothing else (the store page, say) holds it off.
engine::Ref<engine::Node> buildTableOutOfCoins(engine::Ref<engine::Node> canvas,
                                               std::function<void(engine::Ref<engine::Node>)> closed);
template <class Table>
engine::Ref<engine::Node> buildTableOutOfCoins(engine::Ref<engine::Node> canvas, Table& table,
                                               void (Table::*closed)(engine::Ref<engine::Node>)) {
    return buildTableOutOfCoins(canvas, closedBy(table, closed));
}

template <class Panel, class Button, class Dress>
engine::Ref<Panel> buildChipRow(engine::Ref<engine::Node> bottom, const ChipRowLook& look, Dress dress) {
    auto row = chipRowNode(bottom, look);
    auto panel = row->template add<Panel>();
    auto makeButton = [&](engine::Ref<engine::Node> parent, std::string name, std::string_view art, float x) {
        auto parts = chipButtonParts(parent, std::move(name), art, x, look);
        auto button = parts.node->template add<Button>();
        button->BetText = parts.value;
        button->sprite = parts.face;
        dress(*button);
        return button;
    };
    auto& buttons = panel->AllBetButtons;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i] = makeButton(row, "Chip" + std::to_string(i + 1), look.art + "/" + std::to_string(i),
                                look.firstX + look.pitch * float(i));
    auto allIn =
        makeButton(row, "AllIn", look.art + "/allin", look.firstX + look.pitch * float(buttons.size()));
    allIn->owner().setLocalScale({0, 1, 1});
    allIn->isAllInButton = true;
    panel->allIn = allIn->node();
    return panel;
}

} // namespace tables
