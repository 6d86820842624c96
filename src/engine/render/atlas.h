#pragma once

#include "engine/render/atlas_packer.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"

#include <memory>
#include <span>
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

// Where one picture lands: its page and the pixel position of its top-left corner in the page image
// (rows top-down). Page -1: a texture of its own, for a picture larger than a page.
struct AtlasPlacement {
    int page = -1;
    int x = 0, y = 0;
};

// The layout of an atlas worked out from the pictures' sizes alone, with no pixels: so sprites can be
// handed out while their pictures are still decoding. Pages are filled tallest pictures first; each
// page is only as large as what it holds, in multiples of four, at most the page size.
struct AtlasPlan {
    std::vector<Vec2> sizes;                // the pictures', in pixels, in the order given
    std::vector<AtlasPlacement> placements; // one per picture
    std::vector<Vec2> pageSizes;

    // Where picture i lies in its texture, in texture space (y-up).
    Rect uv(std::size_t i) const;
};
AtlasPlan planAtlas(std::vector<Vec2> sizes, const AtlasOptions& options = {});

// Composes the page images of a plan from its pictures, edges extruded (CPU only, any thread). A
// picture that is missing (null) or not of its planned size is left out and its place stays clear.
std::vector<Image> composeAtlasPages(const AtlasPlan& plan, std::span<const Image* const> pictures,
                                     const AtlasOptions& options = {});
// The same for one page alone: only the pictures placed on it are read, so the others may be null.
Image composeAtlasPage(const AtlasPlan& plan, int page, std::span<const Image* const> pictures,
                       const AtlasOptions& options = {});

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

    // Where each queued picture lands (see AtlasPlan). Needs no GL context.
    struct Placement : AtlasPlacement {
        std::string name;
    };
    std::vector<Placement> layout() const;

    // Composes the page images (CPU only), for inspection or baking.
    std::vector<Image> composePages(const std::vector<Placement>& placements) const;

    // The size of each page: what its pictures need, in multiples of four, at most the page size.
    std::vector<Vec2> pageSizes(const std::vector<Placement>& placements) const;
    // Uploads the pages and returns the sprites. Needs a current GL context.
    Atlas build() const;

private:
    AtlasPlan plan(const std::vector<Placement>& placements) const;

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
