#include "engine/render/atlas.h"

#include "engine/core/log.h"

#include <algorithm>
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

std::vector<Image> AtlasBuilder::composePages(const std::vector<Placement>& placements) const {
    int pageCount = 0;
    for (const Placement& p : placements)
        pageCount = std::max(pageCount, p.page + 1);
    std::vector<Image> pages(std::size_t(pageCount), Image(options_.pageSize, options_.pageSize));
    const int ex = options_.extrude;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Placement& p = placements[i];
        if (p.page < 0) continue;
        const Image& src = entries_[i].image;
        Image& page = pages[std::size_t(p.page)];
        for (int y = -ex; y < src.height + ex; ++y) {
            const int sy = std::clamp(y, 0, src.height - 1);
            for (int x = -ex; x < src.width + ex; ++x) {
                const int sx = std::clamp(x, 0, src.width - 1);
                std::memcpy(page.at(p.x + x, p.y + y), src.at(sx, sy), 4);
            }
        }
    }
    return pages;
}

Atlas AtlasBuilder::build() const {
    Atlas atlas;
    const std::vector<Placement> placements = layout();
    for (const Image& page : composePages(placements))
        atlas.pages_.push_back(Texture::fromImage(page, {.mipmaps = options_.mipmaps}));
    const float size = float(options_.pageSize);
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
            // Page rows are top-down in memory but the texture is y-up, so the picture's bottom
            // edge sits at page row y + height.
            s.uv = {float(p.x) / size, 1.f - float(p.y + e.image.height) / size, float(e.image.width) / size,
                    float(e.image.height) / size};
        }
        atlas.sprites_.emplace(e.name, std::move(s));
    }
    return atlas;
}

} // namespace engine::render
