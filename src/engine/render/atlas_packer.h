#pragma once

#include <optional>
#include <vector>

namespace engine::render {

// Places rectangles in a fixed-size page with the skyline bottom-left rule: each one goes where it
// leaves the lowest top edge. Pure arithmetic, no pixels; the atlas and the glyph cache use it.
class SkylinePacker {
public:
    struct Position {
        int x = 0, y = 0;
    };

    SkylinePacker(int width, int height);

    // Where a rectangle of that size fits, or nothing when the page is full for it.
    std::optional<Position> insert(int width, int height);
    void reset();

    int width() const { return width_; }
    int height() const { return height_; }
    // Share of the page's area covered by inserted rectangles.
    float occupancy() const;

private:
    struct Segment {
        int x, y, width;
    };
    // The height at which a rectangle of `width` would sit starting at segment `index`, or -1.
    int fitAt(std::size_t index, int width, int height) const;

    int width_, height_;
    long long used_ = 0;
    std::vector<Segment> skyline_;
};

} // namespace engine::render
