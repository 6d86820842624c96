#include "platform/data_folder.h"

#include <cstdlib>

namespace platform {

std::filesystem::path defaultDataFolder() {
    constexpr const char* folderName = "merovanta-slots";
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / folderName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / folderName;
    return std::filesystem::current_path() / folderName;
}

} // namespace platform
