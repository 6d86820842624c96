#pragma once

#include "engine/core/math.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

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

// What every table scene starts from: the service root, "Main Camera", the empty "GameController"
// node with the audio source the table's effects play through, and "Canvas" with the felt
// (covering any screen shape) and the centred "Table" node the table's own layout goes on.
struct TableSceneFrame {
    engine::Ref<engine::Node> controllerNode, canvas, felt, table;
};
TableSceneFrame buildTableSceneFrame(engine::World& world, std::string_view feltArt);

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

// A message over the table, hidden until the table shows it: a dim sheet that takes every tap and a
// panel with the text and an OK button. OK calls `close` with the message, so that the table hides
// it and turns touch back on only when nothing else holds it off.
struct TableMessageText {
    std::string file, key, english;
};
engine::Ref<engine::Node> buildTableMessage(engine::Ref<engine::Node> canvas, std::string name,
                                            const TableMessageText& text, engine::Color dim,
                                            std::function<void(engine::Ref<engine::Node>)> close);

} // namespace tables
