#pragma once

#include "engine/assets/json_reader.h"
#include "engine/assets/resources.h"
#include "engine/scene/world.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace testsupport {

// The baked machine file "json/<scene>" as the game ships it, or null.
inline nlohmann::json shippedMachineFile(std::string_view sceneName) {
    engine::World world;
    auto& resources = engine::resources(world);
    if (!resources.mount(SLOTS_RESOURCE_DIR)) return nullptr;
    auto text = resources.text("json/" + std::string(sceneName));
    if (!text) return nullptr;
    auto parsed = engine::parseJson(*text);
    return parsed ? std::move(*parsed) : nlohmann::json();
}

} // namespace testsupport
