#pragma once

#include "engine/core/math.h"

#include <array>
#include <span>
#include <vector>

namespace classic {

// Where a payline runs over the reels, in the local frame of the payline panel: origin at the
// panel's centre, x to the right, y up. Row 0 of a payline is the window's top row.
struct PaylineComputer {
    // xcount + 2 points: the panel's left edge level with the first cell, the centre of the cell the
    // payline picks on each reel, and the right edge level with the last cell. `payline` holds at
    // least xcount rows.
    static std::vector<engine::Vec3> BuildPaylineExpandPath(engine::Vec2 panelSize, int xcount, int ycount,
                                                            std::span<const int> payline);

    // The point with abscissa x on the line through p1 and p2 (the middle height for a vertical pair).
    static engine::Vec3 ComputeXY2D(engine::Vec3 p1, engine::Vec3 p2, float x);
    // Where the way from `center` toward p leaves the rectangle center +- halfSize (p itself when p
    // lies inside).
    static engine::Vec3 ComputeXY2D(engine::Vec3 center, engine::Vec2 halfSize, engine::Vec3 p);
    // The parametric clip of the segment (x1, y1)-(x2, y2) to the rectangle: entry x, y, exit x, y.
    // A segment that misses the rectangle is returned as computed (entry past exit).
    static std::array<float, 4> liang_barsky_clipper(float xmin, float ymin, float xmax, float ymax, float x1,
                                                     float y1, float x2, float y2);

    static engine::Vec2 ComputeCellSize(engine::Vec2 panelSize, int xcount, int ycount);
    static engine::Vec3 ComputeCoordinate(int x, int y, engine::Vec2 cellSize, int xcount, int ycount);
    static float ComputeY(engine::Vec3 p1, engine::Vec3 p2, float x);
};

} // namespace classic
