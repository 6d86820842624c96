/*
 * Turns rows and cells of the reel window into points on the payline panel, and finds where lines
 * cross a given abscissa or the edge of a rectangle. The functions keep no state. Both the
 * particle and the pipe display take their path from BuildPaylineExpandPath; the pipe display then
 * uses the ComputeXY2D overloads to cut that path at the symbol frames.
 */
#include "classic_scenes/paylines/payline_computer.h"

#include <algorithm>
#include <cmath>

namespace classic {

std::vector<engine::Vec3> PaylineComputer::BuildPaylineExpandPath(engine::Vec2 size, int xcount, int ycount,
                                                                  std::span<const int> payline) {
    float cw = size.x / static_cast<float>(xcount);
    float ch = size.y / static_cast<float>(ycount);
    float halfX = static_cast<float>(xcount) / 2;
    float halfY = static_cast<float>(ycount) / 2;
    std::vector<engine::Vec3> path(static_cast<std::size_t>(xcount) + 2);
    for (int i = 0; i < xcount; ++i) {
        int row = payline[static_cast<std::size_t>(i)];
        // Rows count down from the top while y grows upward, hence the flip. On a 500 x 300 panel
        // with 5 x 3 cells, reel 0 and row 0 give x = 100 * (0.5 - 2.5) = -200 and y = 100 * (2.5
        // - 1.5) = 100.
        path[static_cast<std::size_t>(i) + 1] = {cw * (static_cast<float>(i) + 0.5f - halfX),
                                                 ch * (static_cast<float>(ycount - 1 - row) + 0.5f - halfY),
                                                 0};
    }
    // The edge points copy the height of their neighbours, so they are set after the loop.
    path.front() = {-size.x / 2, path[1].y, 0};
    path.back() = {size.x / 2, path[static_cast<std::size_t>(xcount)].y, 0};
    return path;
}

engine::Vec3 PaylineComputer::ComputeXY2D(engine::Vec3 p1, engine::Vec3 p2, float x) {
    float y;
    // Equal heights are tested first, which also covers identical points; the slope is then
    // divided by a non-zero width.
    if (p1.y == p2.y)
        y = p1.y;
    else if (p1.x != p2.x)
        y = p2.y + (x - p2.x) * (p1.y - p2.y) / (p1.x - p2.x);
    else
        y = (p1.y + p2.y) / 2;
    return {x, y, 0};
}

engine::Vec3 PaylineComputer::ComputeXY2D(engine::Vec3 center, engine::Vec2 half, engine::Vec3 p) {
    auto c = liang_barsky_clipper(center.x - half.x, center.y - half.y, center.x + half.x, center.y + half.y,
                                  center.x, center.y, p.x, p.y);
    // The segment starts inside, so its entry is the centre and its exit is the wanted point. For
    // half sizes 40 and p at (100, 100) from a centre at 0, the exit is (40, 40). A vertical way
    // ties and takes the exit too.
    if (std::fabs(p.x - c[0]) < std::fabs(p.x - c[2])) return {c[0], c[1], 0};
    return {c[2], c[3], 0};
}

std::array<float, 4> PaylineComputer::liang_barsky_clipper(float xmin, float ymin, float xmax, float ymax,
                                                           float x1, float y1, float x2, float y2) {
    float dx = x2 - x1;
    float dy = y2 - y1;
    float t0 = 0; // the largest of the entering parameters, starting from 0
    float t1 = 1; // the smallest of the leaving parameters, starting from 1
    auto axis = [&](float d, float lowGap, float highGap) {
        // A segment parallel to this pair of edges gets no bound from them.
        if (d == 0) return;
        float r1 = lowGap / -d;
        float r2 = highGap / d;
        float entering = d > 0 ? r1 : r2;
        float leaving = d > 0 ? r2 : r1;
        t0 = std::max(t0, entering);
        t1 = std::min(t1, leaving);
    };
    axis(dx, x1 - xmin, xmax - x1);
    axis(dy, y1 - ymin, ymax - y1);
    return {x1 + dx * t0, y1 + dy * t0, x1 + dx * t1, y1 + dy * t1};
}

engine::Vec2 PaylineComputer::ComputeCellSize(engine::Vec2 size, int xcount, int ycount) {
    return {size.x / static_cast<float>(xcount), size.y / static_cast<float>(ycount)};
}

// Here y counts rows from the bottom, unlike a payline's rows: with three rows, y = 0 lies one
// cell height below the centre.
engine::Vec3 PaylineComputer::ComputeCoordinate(int x, int y, engine::Vec2 cell, int xcount, int ycount) {
    return {cell.x * (static_cast<float>(x) + 0.5f - static_cast<float>(xcount) / 2),
            cell.y * (static_cast<float>(y) + 0.5f - static_cast<float>(ycount) / 2), 0};
}

float PaylineComputer::ComputeY(engine::Vec3 p1, engine::Vec3 p2, float x) {
    return ComputeXY2D(p1, p2, x).y;
}

} // namespace classic
