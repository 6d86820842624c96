#pragma once

#include "engine/scene/world.h"

#include <string>
#include <vector>

namespace frame {

// The lobby: the top bar with the coins, the level and the settings button; a strip of machine and
// table buttons that scrolls sideways; and the pages it shows over itself: the machine carousel,
// the locked-machine view, the table-room picker's place, the settings page and the loading page.
inline constexpr const char* homePageScene = "HomePage";
// The template the lobby builds its table-room picker from, "mainUI/SubselectPanel"; registered by
// the table games. Without it the lobby places an empty, inactive node.
inline constexpr const char* roomPickerTemplate = "Lobby/templates/room_picker";

// One picture of each texture the lobby shows in its first second on a first launch, whatever
// shows it (the covers, the bars, the daily curtain and wheel, the hidden settings and loading
// pages). The loading screen prepares them, so building the lobby finds its textures up.
const std::vector<std::string>& lobbyPictures();

// Registers the lobby scene and the pictures it is prepared with.
void registerHomePage(engine::World& world);

// Builds the lobby into the world (what the registered scene does).
void buildHomePage(engine::World& world);

} // namespace frame
