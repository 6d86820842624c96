#pragma once

#include <string_view>

namespace frame {

// The game's debug log. Code all over the game passes its debug lines here ("levelUp", "reset
// icons", "Invalid Language " and a name...); in the released game none of them goes anywhere.
class GUIDebug {
public:
    GUIDebug() = delete;
    static void Log(std::string_view) {}
    static void LogWarning(std::string_view) {}
    static void LogError(std::string_view) {}
};

} // namespace frame
