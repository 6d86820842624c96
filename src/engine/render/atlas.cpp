/*
 * Lays out pictures on shared pages, composes the page images and turns them into textures and
 * sprites. planAtlas works from sizes alone, and the compose functions later copy pixels to the
 * planned places. AtlasBuilder runs both over its queued entries: layout gives placements, plan
 * turns them back into an AtlasPlan, and build uploads the pages and makes the sprites. Sizes,
 * placements and pictures are matched by index throughout, so their order must stay the same from
 * planning to composing, and so must the options.
 */
#include "engine/render/atlas.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

namespace engine::render {

const Sprite* Atlas::find(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

void AtlasBuilder::add(std::string name, Image image, Vec4 border, Vec2 pivot) {
    if (image.empty()) {
        Log::error("Atlas picture {} is empty", name);
        return;
    }
    auto same =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
    // The new picture queues at the end instead of taking the old one's place, so later entries
    // shift down and placements from an earlier layout() no longer match. An empty picture was
    // turned away above and leaves the earlier one in place.
    if (same != entries_.end()) entries_.erase(same);
    entries_.push_back({std::move(name), std::move(image), border, pivot});
}

namespace {

// Each page is only as large as what it holds, so a folder of a few pictures costs a small texture.
std::vector<Vec2> pageSizesOf(const std::vector<Vec2>& sizes, const std::vector<AtlasPlacement>& placements,
                              const AtlasOptions& options) {
    std::vector<Vec2> pageSizes;
    const int margin = options.padding + options.extrude;
    for (std::size_t i = 0; i < sizes.size() && i < placements.size(); ++i) {
        const AtlasPlacement& p = placements[i];
        // A picture with a texture of its own takes no room on the shared pages.
        if (p.page < 0) continue;
        if (pageSizes.size() <= std::size_t(p.page)) pageSizes.resize(std::size_t(p.page) + 1, Vec2(0, 0));
        Vec2& size = pageSizes[std::size_t(p.page)];
        // p.x already includes the margin on the left, so only the one on the right is added. A
        // picture 33 wide at x 2 with margin 2 needs 37 pixels, which rounds up to 40 below.
        size.x = std::max(size.x, float(p.x) + sizes[i].x + float(margin));
        size.y = std::max(size.y, float(p.y) + sizes[i].y + float(margin));
    }
    for (auto& size : pageSizes) {
        // Whole multiples of four keep rows aligned; never beyond the page size.
        size.x = std::min(float(options.pageSize), std::ceil(size.x / 4) * 4);
        size.y = std::min(float(options.pageSize), std::ceil(size.y / 4) * 4);
    }
    return pageSizes;
}

} // namespace

// On a page 64 high, a picture 30 high at y 2 ends at row 32, so its rectangle starts at 1 - 32/64
// = 0.5 and is 30/64 high. Without a page the picture fills its own texture, hence the full
// rectangle.
Rect AtlasPlan::uv(std::size_t i) const {
    const AtlasPlacement& p = placements[i];
    if (p.page < 0) return {0, 0, 1, 1};
    const Vec2 size = pageSizes[std::size_t(p.page)];
    const Vec2 picture = sizes[i];
    // Page rows are top-down in memory but the texture is y-up, so the picture's bottom edge sits at
    // page row y + height.
    return {float(p.x) / size.x, 1.f - (float(p.y) + picture.y) / size.y, picture.x / size.x,
            picture.y / size.y};
}

AtlasPlan planAtlas(std::vector<Vec2> sizes, const AtlasOptions& options) {
    AtlasPlan plan;
    plan.sizes = std::move(sizes);
    const int margin = options.padding + options.extrude;
    // Sorts indices rather than the sizes, so that placements[i] still belongs to sizes[i]. The
    // sort is stable, which keeps pictures of equal height in the order given and the layout
    // repeatable.
    std::vector<std::size_t> order(plan.sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return plan.sizes[a].y > plan.sizes[b].y; });
    plan.placements.resize(plan.sizes.size());
    std::vector<SkylinePacker> packers;
    for (std::size_t i : order) {
        AtlasPlacement& p = plan.placements[i];
        // The packer is given the picture with its margin on all four sides. With the default
        // options the margin is 2, so a 30x30 picture takes a 34x34 cell and starts 2 pixels
        // inside it.
        const int w = int(plan.sizes[i].x) + 2 * margin, h = int(plan.sizes[i].y) + 2 * margin;
        // Leaves the placement at page -1, which later code takes as a texture of its own.
        if (w > options.pageSize || h > options.pageSize) continue;
        // Tries the pages from the first on, so small pictures can still fill gaps on earlier
        // ones. A new page is opened only when all the existing ones have refused.
        for (std::size_t page = 0; page <= packers.size(); ++page) {
            if (page == packers.size()) packers.emplace_back(options.pageSize, options.pageSize);
            if (auto at = packers[page].insert(w, h)) {
                p.page = int(page);
                p.x = at->x + margin;
                p.y = at->y + margin;
                break;
            }
        }
    }
    plan.pageSizes = pageSizesOf(plan.sizes, plan.placements, options);
    return plan;
}

// The options must have the same padding and extrude as those the plan was made with: the margin
// is what keeps the extruded pixels inside the page and off the neighbours.
Image composeAtlasPage(const AtlasPlan& plan, int page, std::span<const Image* const> pictures,
                       const AtlasOptions& options) {
    if (page < 0 || std::size_t(page) >= plan.pageSizes.size()) return {};
    const Vec2 size = plan.pageSizes[std::size_t(page)];
    Image out(int(size.x), int(size.y));
    const int ex = options.extrude;
    for (std::size_t i = 0; i < plan.placements.size() && i < pictures.size(); ++i) {
        const AtlasPlacement& p = plan.placements[i];
        if (p.page != page || !pictures[i]) continue;
        const Image& src = *pictures[i];
        // The copy below goes by the picture's real size, so one that differs from the plan could
        // write over its neighbours or past the page.
        if (src.empty() || float(src.width) != plan.sizes[i].x || float(src.height) != plan.sizes[i].y)
            continue;
        const std::size_t rowBytes = std::size_t(src.width) * 4;
        for (int y = -ex; y < src.height + ex; ++y) {
            // Rows above and below the picture repeat its first and last row. With ex 1 and height
            // 30, y runs from -1 to 30 and reads rows 0, 0, 1 and so on to 29, 29.
            const int sy = std::clamp(y, 0, src.height - 1);
            // The row itself, then its edge pixels repeated outwards.
            std::memcpy(out.at(p.x, p.y + y), src.at(0, sy), rowBytes);
            // This also runs for the repeated rows, so the corners of the border are filled too.
            for (int x = 1; x <= ex; ++x) {
                std::memcpy(out.at(p.x - x, p.y + y), src.at(0, sy), 4);
                std::memcpy(out.at(p.x + src.width - 1 + x, p.y + y), src.at(src.width - 1, sy), 4);
            }
        }
    }
    return out;
}

std::vector<Image> composeAtlasPages(const AtlasPlan& plan, std::span<const Image* const> pictures,
                                     const AtlasOptions& options) {
    std::vector<Image> pages;
    pages.reserve(plan.pageSizes.size());
    for (std::size_t page = 0; page < plan.pageSizes.size(); ++page)
        pages.push_back(composeAtlasPage(plan, int(page), pictures, options));
    return pages;
}

std::vector<AtlasBuilder::Placement> AtlasBuilder::layout() const {
    std::vector<Vec2> sizes;
    sizes.reserve(entries_.size());
    for (const Entry& e : entries_)
        sizes.emplace_back(float(e.image.width), float(e.image.height));
    const AtlasPlan planned = planAtlas(std::move(sizes), options_);
    std::vector<Placement> placements(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // Assigns only the AtlasPlacement part of the Placement; the name comes from the entry.
        static_cast<AtlasPlacement&>(placements[i]) = planned.placements[i];
        placements[i].name = entries_[i].name;
    }
    return placements;
}

// Expects placements from layout() with no add() in between, as they are paired with the entries
// by index alone. The page sizes are worked out again from them.
AtlasPlan AtlasBuilder::plan(const std::vector<Placement>& placements) const {
    AtlasPlan plan;
    for (std::size_t i = 0; i < entries_.size() && i < placements.size(); ++i) {
        plan.sizes.emplace_back(float(entries_[i].image.width), float(entries_[i].image.height));
        plan.placements.push_back(placements[i]);
    }
    plan.pageSizes = pageSizesOf(plan.sizes, plan.placements, options_);
    return plan;
}

std::vector<Vec2> AtlasBuilder::pageSizes(const std::vector<Placement>& placements) const {
    return plan(placements).pageSizes;
}

std::vector<Image> AtlasBuilder::composePages(const std::vector<Placement>& placements) const {
    // The pointers lead into entries_, which stays unchanged for the length of this call.
    std::vector<const Image*> pictures;
    pictures.reserve(entries_.size());
    for (const Entry& e : entries_)
        pictures.push_back(&e.image);
    return composeAtlasPages(plan(placements), pictures, options_);
}

Atlas AtlasBuilder::build() const {
    Atlas atlas;
    const std::vector<Placement> placements = layout();
    const AtlasPlan planned = plan(placements);
    // The pages go up first, in page order, because the sprites below pick their texture from
    // pages_ by page number.
    for (Image& page : composePages(placements))
        atlas.pages_.push_back(Texture::fromImage(std::move(page), {.mipmaps = options_.mipmaps}));
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        const int page = placements[i].page;
        Sprite s;
        s.name = e.name;
        s.size = planned.sizes[i];
        s.border = e.border;
        s.pivot = e.pivot;
        // A texture made here is held by its sprite and does not appear in pages().
        s.texture = page < 0 ? Texture::fromImage(e.image, {.mipmaps = options_.mipmaps})
                             : atlas.pages_[std::size_t(page)];
        s.uv = planned.uv(i);
        // add() keeps names unique, so no entry is dropped here as a duplicate.
        atlas.sprites_.emplace(e.name, std::move(s));
    }
    return atlas;
}

} // namespace engine::render
