#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace frame {

// The game's built-in data files ("json/sceneInfo", "LocalizationConfig", "Localization/English/...")
// are baked under the resource folder "data/"; this gives the resource path of one of them.
std::string builtinDataPath(std::string_view name);

// The text of a built-in data file of the running world, or nothing (recorded as a miss).
std::optional<std::string> readBuiltinData(std::string_view name);

} // namespace frame
