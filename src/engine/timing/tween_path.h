#pragma once

#include "engine/scene/node.h"
#include "engine/timing/tween.h"

#include <vector>

namespace engine {

enum class PathType {
    Linear,     // straight lines between the points
    CatmullRom, // a smooth curve through every point
};

struct PathOptions {
    PathType type = PathType::CatmullRom;
    bool world = false;  // waypoints in world space instead of the parent's
    bool closed = false; // returns to the start at the end
    // Turns the node (about z) to face along the path; the offset is added to that angle.
    bool orient = false;
    float orientOffset = 0;
};

// A path through a list of waypoints. It starts at the node's position (read when the delay ends)
// and moves at an even speed along the path's length, so it passes each waypoint at the share of
// the time that the length up to it takes.
class PathShape {
public:
    PathShape(std::vector<Vec3> points, PathType type, bool closed);

    float length() const { return total_; }
    // The point at a share of the length (0..1), and the direction of travel there.
    Vec3 pointAt(float share) const;
    Vec3 directionAt(float share) const;

private:
    Vec3 segmentPoint(std::size_t segment, float u) const;
    float paramAt(float share) const;

    std::vector<Vec3> points_;
    PathType type_;
    bool closed_;
    // Cumulative length at each sample; samplesPerSegment samples per segment.
    std::vector<float> lengths_;
    float total_ = 0;
};

namespace tween {
//   tween::path(coin, {{0, 200, 0}, {300, 250, 0}, {400, 0, 0}}, 1.2f).ease(Ease::InOutSine);
Tween path(const Ref<Node>& node, std::vector<Vec3> waypoints, Seconds duration, PathOptions options = {});
} // namespace tween

} // namespace engine
