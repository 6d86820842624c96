#pragma once

#include "engine/core/result.h"

#include <filesystem>

namespace platform {

// The persistent data folder: $XDG_DATA_HOME/merovanta-slots, or ~/.local/share/merovanta-slots.
std::filesystem::path defaultDataFolder();

// Creates the folder if needed and proves that it can be written to by creating and removing a
// small probe file. The failure says which folder and why, in words fit to show the player.
engine::Result<void> prepareDataFolder(const std::filesystem::path& folder);

} // namespace platform
