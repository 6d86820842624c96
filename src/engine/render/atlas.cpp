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
    if (same != entries_.end()) entries_.erase(same);
    entries_.push_back({std::move(name), std::move(image), border, pivot});
}

std::vector<AtlasBuilder::Placement> AtlasBuilder::layout() const {
    const int margin = options_.padding + options_.extrude;
    std::vector<std::size_t> order(entries_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return entries_[a].image.height > entries_[b].image.height;
    });
    std::vector<Placement> placements(entries_.size());
    std::vector<SkylinePacker> packers;
    for (std::size_t i : order) {
        const Entry& e = entries_[i];
        Placement& p = placements[i];
        p.name = e.name;
        const int w = e.image.width + 2 * margin, h = e.image.height + 2 * margin;
        if (w > options_.pageSize || h > options_.pageSize) continue;
        for (std::size_t page = 0; page <= packers.size(); ++page) {
            if (page == packers.size()) packers.emplace_back(options_.pageSize, options_.pageSize);
            if (auto at = packers[page].insert(w, h)) {
                p.page = int(page);
                p.x = at->x + margin;
                p.y = at->y + margin;
                break;
            }
        }
    }
    return placements;
}

// Each page is only as large as what it holds, so a folder of a few pictures costs a small texture.
std::vector<Vec2> AtlasBuilder::pageSizes(const std::vector<Placement>& placements) const {
    std::vector<Vec2> sizes;
    const int margin = options_.extrude + options_.padding;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Placement& p = placements[i];
        if (p.page < 0) continue;
        if (sizes.size() <= std::size_t(p.page)) sizes.resize(std::size_t(p.page) + 1, Vec2(0, 0));
        Vec2& size = sizes[std::size_t(p.page)];
        size.x = std::max(size.x, float(p.x + entries_[i].image.width + margin));
        size.y = std::max(size.y, float(p.y + entries_[i].image.height + margin));
    }
    for (auto& size : sizes) {
        // Whole multiples of four keep rows aligned; never beyond the page size.
        size.x = std::min(float(options_.pageSize), std::ceil(size.x / 4) * 4);
        size.y = std::min(float(options_.pageSize), std::ceil(size.y / 4) * 4);
    }
    return sizes;
}

std::vector<Image> AtlasBuilder::composePages(const std::vector<Placement>& placements) const {
    std::vector<Image> pages;
    for (Vec2 size : pageSizes(placements))
        pages.emplace_back(int(size.x), int(size.y));
    const int ex = options_.extrude;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Placement& p = placements[i];
        if (p.page < 0) continue;
        const Image& src = entries_[i].image;
        Image& page = pages[std::size_t(p.page)];
        const std::size_t rowBytes = std::size_t(src.width) * 4;
        for (int y = -ex; y < src.height + ex; ++y) {
            const int sy = std::clamp(y, 0, src.height - 1);
            // The row itself, then its edge pixels repeated outwards.
            std::memcpy(page.at(p.x, p.y + y), src.at(0, sy), rowBytes);
            for (int x = 1; x <= ex; ++x) {
                std::memcpy(page.at(p.x - x, p.y + y), src.at(0, sy), 4);
                std::memcpy(page.at(p.x + src.width - 1 + x, p.y + y), src.at(src.width - 1, sy), 4);
            }
        }
    }
    return pages;
}

Atlas AtlasBuilder::build() const {
    Atlas atlas;
    const std::vector<Placement> placements = layout();
    const std::vector<Vec2> sizes = pageSizes(placements);
    for (Image& page : composePages(placements))
        atlas.pages_.push_back(Texture::fromImage(std::move(page), {.mipmaps = options_.mipmaps}));
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        const Placement& p = placements[i];
        Sprite s;
        s.name = e.name;
        s.size = {float(e.image.width), float(e.image.height)};
        s.border = e.border;
        s.pivot = e.pivot;
        if (p.page < 0) {
            s.texture = Texture::fromImage(e.image, {.mipmaps = options_.mipmaps});
        } else {
            s.texture = atlas.pages_[std::size_t(p.page)];
            const Vec2 size = sizes[std::size_t(p.page)];
            // Page rows are top-down in memory but the texture is y-up, so the picture's bottom
            // edge sits at page row y + height.
            s.uv = {float(p.x) / size.x, 1.f - float(p.y + e.image.height) / size.y,
                    float(e.image.width) / size.x, float(e.image.height) / size.y};
        }
        atlas.sprites_.emplace(e.name, std::move(s));
    }
    return atlas;
}

} // namespace engine::render
