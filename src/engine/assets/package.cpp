/*
 * Serves the entries of one zip archive by name. The constructor builds a map from normalised
 * names to entry indices, and every lookup by name goes through it. Pictures are decoded on first
 * request and then shared from a cache, while text is read from the archive on each call.
 */
#include "engine/assets/package.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"

#include <algorithm>

namespace engine {
namespace {

// A dot before the last slash belongs to a folder, so "v1.2/icon" stays whole while
// "v1.2/icon.png" loses ".png".
std::string withoutExtension(const std::string& name) {
    auto slash = name.rfind('/');
    auto dot = name.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name;
    return name.substr(0, dot);
}

bool isPicture(std::string_view name) {
    auto lower = Resources::normalise(name);
    return lower.ends_with(".png") || lower.ends_with(".jpg") || lower.ends_with(".jpeg");
}

} // namespace

Package::Package(std::string name, ZipArchive archive)
    : name_(std::move(name)), archive_(std::move(archive)) {
    const auto& entries = archive_.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].folder) continue;
        // `emplace` keeps the first entry for a key: with "a.png" before "a.json", "a" means the
        // picture and "a.json" still finds the other.
        index_.emplace(Resources::normalise(withoutExtension(entries[i].name)), i);
        index_.emplace(Resources::normalise(entries[i].name), i);
    }
}

std::vector<std::string> Package::names() const {
    std::vector<std::string> out;
    for (const auto& e : archive_.entries())
        if (!e.folder) out.push_back(withoutExtension(e.name));
    // Digit runs compare as numbers, so "img2" comes before "img10".
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return Resources::numericLess(a, b); });
    return out;
}

std::optional<std::size_t> Package::indexOf(std::string_view name) const {
    auto it = index_.find(Resources::normalise(name));
    if (it == index_.end()) return std::nullopt;
    return it->second;
}

bool Package::contains(std::string_view name) const {
    return indexOf(name).has_value();
}

std::shared_ptr<const render::Sprite> Package::sprite(std::string_view name) {
    auto key = Resources::normalise(name);
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
    auto index = indexOf(name);
    // Tests the entry's own name, because the requested one may lack its extension.
    if (!index || !isPicture(archive_.entries()[*index].name)) return nullptr;
    auto bytes = archive_.read(*index);
    if (!bytes) {
        // Failures are not cached, so a later request tries again.
        Log::warning("package {}: {}", name_, bytes.error());
        return nullptr;
    }
    std::string error;
    auto image = render::loadImageFromMemory(*bytes, &error);
    if (image.empty()) {
        Log::warning("package {}: picture {} does not decode: {}", name_, name, error);
        return nullptr;
    }
    auto sprite = render::Sprite::ofImage(image, std::string(name));
    sprites_[key] = sprite;
    return sprite;
}

std::optional<std::string> Package::text(std::string_view name) const {
    auto index = indexOf(name);
    if (!index) return std::nullopt;
    auto bytes = archive_.read(*index);
    // Unlike `sprite`, a failed read is not logged here.
    if (!bytes) return std::nullopt;
    return std::move(bytes).value();
}

} // namespace engine
