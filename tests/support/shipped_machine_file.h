#pragma once

#include "engine/assets/json_reader.h"
#include "engine/assets/resources.h"
#include "engine/scene/world.h"

#include <string>

namespace testsupport {

// The machine's built-in file ("json/<scene>" of the baked resources), or null.
inline nlohmann::json shippedMachineFile(const std::string& scene) {
    engine::World world;
    auto& resources = engine::resources(world);
    if (!resources.mount(SLOTS_RESOURCE_DIR)) return nullptr;
    auto text = resources.text("json/" + scene);
    if (!text) return nullptr;
    auto parsed = engine::parseJson(*text);
    return parsed ? std::move(*parsed) : nlohmann::json();
}

} // namespace testsupport
