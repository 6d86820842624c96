/*
 * Packs rectangles by tracking only the outline of what is already placed. The skyline is a list
 * of segments that run from left to right without gaps over the whole page width, each with the
 * height reached there. insert asks fitAt about each segment, takes the best one and then repairs
 * the list, on which the next search relies.
 */
#include "engine/render/atlas_packer.h"

#include <algorithm>
#include <climits>

namespace engine::render {

SkylinePacker::SkylinePacker(int width, int height) : width_(width), height_(height) {
    reset();
}

void SkylinePacker::reset() {
    skyline_.assign(1, {0, 0, width_});
    used_ = 0;
}

float SkylinePacker::occupancy() const {
    return float(double(used_) / (double(width_) * double(height_)));
}

// The rectangle rests on the highest segment beneath it. Over segments 10 wide at height 0 and 30
// wide at height 20, a width of 25 starting at the first spans both and sits at 20.
int SkylinePacker::fitAt(std::size_t index, int width, int height) const {
    if (skyline_[index].x + width > width_) return -1;
    int y = 0, left = width;
    for (std::size_t i = index; left > 0; ++i) {
        if (i >= skyline_.size()) return -1;
        y = std::max(y, skyline_[i].y);
        if (y + height > height_) return -1;
        left -= skyline_[i].width;
    }
    return y;
}

std::optional<SkylinePacker::Position> SkylinePacker::insert(int width, int height) {
    if (width <= 0 || height <= 0 || width > width_ || height > height_) return std::nullopt;
    int bestY = INT_MAX, bestWaste = INT_MAX;
    std::size_t best = skyline_.size();
    for (std::size_t i = 0; i < skyline_.size(); ++i) {
        const int y = fitAt(i, width, height);
        if (y < 0) continue;
        // Lowest top edge first; among equals, the narrowest segment wastes the least.
        if (y + height < bestY || (y + height == bestY && skyline_[i].width < bestWaste)) {
            bestY = y + height;
            bestWaste = skyline_[i].width;
            best = i;
        }
    }
    if (best == skyline_.size()) return std::nullopt;

    // bestY is the top edge, so the height is taken off to get the position. Any gap left beneath
    // the rectangle is lost until reset().
    const Position at{skyline_[best].x, bestY - height};
    const Segment placed{at.x, bestY, width};
    skyline_.insert(skyline_.begin() + std::ptrdiff_t(best), placed);
    // Trim or drop the segments now under the new one.
    for (std::size_t i = best + 1; i < skyline_.size();) {
        Segment& s = skyline_[i];
        // A 30x20 rectangle on an empty page 100 wide covers 30 of the old segment, which becomes
        // x 30, width 70.
        const int covered = placed.x + placed.width - s.x;
        if (covered <= 0) break;
        if (covered >= s.width) {
            skyline_.erase(skyline_.begin() + std::ptrdiff_t(i));
            continue;
        }
        s.x += covered;
        s.width -= covered;
        break;
    }
    // Merge neighbours of equal height to keep the skyline short.
    for (std::size_t i = 0; i + 1 < skyline_.size();) {
        if (skyline_[i].y == skyline_[i + 1].y) {
            skyline_[i].width += skyline_[i + 1].width;
            skyline_.erase(skyline_.begin() + std::ptrdiff_t(i + 1));
        } else {
            ++i;
        }
    }
    // Widened before multiplying, so a large area does not overflow int.
    used_ += (long long)width * height;
    return at;
}

} // namespace engine::render
