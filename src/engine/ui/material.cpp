/*
 * Keeps a material's float properties under lower-case names and carries the few that the shader
 * knows over into params_. setFloat writes both stores, while getFloat and hasProperty read only
 * the map.
 */
#include "engine/ui/material.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

} // namespace

Material::Material(std::string name, render::BlendMode blend) : name_(std::move(name)), blend_(blend) {
    floats_["_brightness"] = 1;
}

void Material::setFloat(std::string_view property, float value) {
    auto key = lower(property);
    floats_[key] = value;
    // The map keeps the value as given and only the shader parameter is clamped, so _Power set to
    // 9 reads back as 9 while params().power is 4.
    if (key == "_brightness")
        params_.brightness = std::clamp(value, 0.f, 4.f);
    else if (key == "_power")
        params_.power = std::clamp(value, 0.f, 4.f);
    else if (key == "_masktint")
        params_.maskTint = std::clamp(value, 0.f, 1.f);
    else if (key == "_grey" || key == "_gray")
        params_.grey = std::clamp(value, 0.f, 1.f);
}

float Material::getFloat(std::string_view property, float fallback) const {
    auto it = floats_.find(lower(property));
    return it == floats_.end() ? fallback : it->second;
}

bool Material::hasProperty(std::string_view property) const {
    return floats_.count(lower(property)) > 0;
}

} // namespace engine
