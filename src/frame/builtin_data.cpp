/*
 * Prefixes names with the data folder and reads their text through whichever world is current at
 * the call.
 */
#include "frame/builtin_data.h"

#include "engine/assets/resources.h"

namespace frame {

std::string builtinDataPath(std::string_view name) {
    return "data/" + std::string(name);
}

std::optional<std::string> readBuiltinData(std::string_view name) {
    return engine::resources(engine::World::current()).text(builtinDataPath(name));
}

} // namespace frame
