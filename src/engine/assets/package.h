#pragma once

#include "engine/assets/zip_archive.h"
#include "engine/render/sprite.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An open asset package: a checked zip archive whose pictures load as sprites by their name inside
// the package (with or without the file extension, without case), and whose other files read as text.
class Package {
public:
    Package(std::string name, ZipArchive archive);

    const std::string& name() const { return name_; }
    // Entry names without extension, in numeric order.
    std::vector<std::string> names() const;

    std::shared_ptr<const render::Sprite> sprite(std::string_view name);
    std::optional<std::string> text(std::string_view name) const;
    bool contains(std::string_view name) const;

private:
    std::optional<std::size_t> indexOf(std::string_view name) const;

    std::string name_;
    ZipArchive archive_;
    std::map<std::string, std::size_t> index_; // normalised name without extension -> entry
    std::map<std::string, std::shared_ptr<const render::Sprite>> sprites_;
};

} // namespace engine
