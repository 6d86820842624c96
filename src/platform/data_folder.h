#pragma once

#include <filesystem>

namespace platform {

// The persistent data folder: $XDG_DATA_HOME/merovanta-slots, or ~/.local/share/merovanta-slots.
std::filesystem::path defaultDataFolder();

} // namespace platform
