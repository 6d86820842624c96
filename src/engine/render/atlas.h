#pragma once

#include "engine/render/atlas_packer.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::render {

struct AtlasOptions {
    int pageSize = 2048;
    // Empty pixels between neighbours, beyond the extruded edge.
    int padding = 1;
    // Each picture's outer pixels are repeated this far outwards, so linear filtering at its edge
    // never reads a neighbour.
    int extrude = 1;
    bool mipmaps = false;
};

// Packs many small pictures into a few texture pages at run time, so a whole screen draws from
// one or two textures and batches into few draw calls. Add pictures, then build once:
//
//     AtlasBuilder builder;
//     builder.add("button", loadImage(path), {24, 24, 24, 24});
//     Atlas atlas = builder.build();
//     const Sprite* button = atlas.find("button");
//
// A picture larger than a page gets a texture of its own.
class Atlas {
public:
    // The sprite of that name, or null.
    const Sprite* find(const std::string& name) const;
    const std::vector<std::shared_ptr<Texture>>& pages() const { return pages_; }
    std::size_t size() const { return sprites_.size(); }
    const std::unordered_map<std::string, Sprite>& sprites() const { return sprites_; }

private:
    friend class AtlasBuilder;
    std::vector<std::shared_ptr<Texture>> pages_;
    std::unordered_map<std::string, Sprite> sprites_;
};

class AtlasBuilder {
public:
    explicit AtlasBuilder(AtlasOptions options = {}) : options_(options) {}

    // Queues a straight-alpha picture. A later picture of the same name replaces the earlier one.
    void add(std::string name, Image image, Vec4 border = {0, 0, 0, 0}, Vec2 pivot = {0.5f, 0.5f});

    // Where each queued picture lands: page index and pixel position of its top-left corner in the
    // page image (rows top-down). Pages are filled tallest pictures first. Needs no GL context.
    struct Placement {
        std::string name;
        int page = -1; // -1: a texture of its own
        int x = 0, y = 0;
    };
    std::vector<Placement> layout() const;

    // Composes the page images (CPU only), for inspection or baking.
    std::vector<Image> composePages(const std::vector<Placement>& placements) const;

    // The size of each page: what its pictures need, in multiples of four, at most the page size.
    std::vector<Vec2> pageSizes(const std::vector<Placement>& placements) const;
    // Uploads the pages and returns the sprites. Needs a current GL context.
    Atlas build() const;

private:
    struct Entry {
        std::string name;
        Image image;
        Vec4 border;
        Vec2 pivot;
    };
    AtlasOptions options_;
    std::vector<Entry> entries_;
};

} // namespace engine::render
