/*
 * Samples a straight or curved path into a table of running lengths, so that a share of the whole
 * length can be turned back into a point on the path. The tween builds this shape in begin, from
 * where its node stands at that moment, and render then asks it for a point at each progress
 * value. Begin must therefore run before the first render, which reads the shape unchecked.
 */
#include "engine/timing/tween_path.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr int samplesPerSegment = 16;

// Gives p1 at u = 0 and p2 at u = 1; p0 and p3 only bend the curve, as the slope at p1 is (p2 -
// p0) / 2.
Vec3 catmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float u) {
    float u2 = u * u, u3 = u2 * u;
    return 0.5f * ((2.f * p1) + (p2 - p0) * u + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * u2 +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * u3);
}

} // namespace

PathShape::PathShape(std::vector<Vec3> points, PathType type, bool closed)
    : points_(std::move(points)), type_(type), closed_(closed) {
    // Repeating the first point adds the segment that leads home, so the rest of the class sees an
    // ordinary list of points.
    if (closed_ && points_.size() > 1) points_.push_back(points_.front());
    std::size_t segments = points_.size() > 1 ? points_.size() - 1 : 0;
    // The extra entry is the leading 0: three points give 2 segments and 33 entries. With one
    // point or none, only that 0 is left and the total is 0.
    lengths_.assign(segments * samplesPerSegment + 1, 0.f);
    Vec3 last = points_.empty() ? Vec3(0) : points_.front();
    std::size_t k = 1;
    for (std::size_t s = 0; s < segments; ++s)
        for (int i = 1; i <= samplesPerSegment; ++i, ++k) {
            Vec3 p = segmentPoint(s, float(i) / samplesPerSegment);
            lengths_[k] = lengths_[k - 1] + glm::length(p - last);
            last = p;
        }
    total_ = lengths_.back();
}

Vec3 PathShape::segmentPoint(std::size_t s, float u) const {
    const Vec3& a = points_[s];
    const Vec3& b = points_[s + 1];
    // The ends give the stored points themselves, so rounding in the curve formula cannot move a
    // waypoint.
    if (u <= 0) return a;
    if (u >= 1) return b;
    if (type_ == PathType::Linear) return a + (b - a) * u;
    const std::size_t n = points_.size();
    // In a closed path the last point repeats the first, so the neighbor before the start is the
    // last but one. For A B C A that is C, and the neighbor after the final segment is B. An open
    // path repeats its own end point instead.
    Vec3 before = s > 0 ? points_[s - 1] : (closed_ && n > 2 ? points_[n - 2] : a);
    Vec3 after = s + 2 < n ? points_[s + 2] : (closed_ && n > 2 ? points_[1] : b);
    return catmullRom(before, a, b, after, u);
}

// The curve parameter (segment + fraction) at a share of the length.
float PathShape::paramAt(float share) const {
    if (lengths_.size() < 2 || total_ <= 0) return 0;
    float d = std::clamp(share, 0.f, 1.f) * total_;
    // Finds the first sample at or beyond the distance, then interpolates from the one before it.
    // With lengths 0, 10, 20 and a distance of 15, k is 2 and f is 0.5, which gives 1.5 / 16 of
    // the first segment.
    auto it = std::lower_bound(lengths_.begin(), lengths_.end(), d);
    if (it == lengths_.begin()) return 0;
    std::size_t k = std::size_t(it - lengths_.begin());
    float l0 = lengths_[k - 1], l1 = lengths_[k];
    float f = l1 > l0 ? (d - l0) / (l1 - l0) : 1.f;
    return (float(k - 1) + f) / samplesPerSegment;
}

Vec3 PathShape::pointAt(float share) const {
    if (points_.empty()) return Vec3(0);
    if (points_.size() == 1) return points_.front();
    float param = paramAt(share);
    std::size_t segments = points_.size() - 1;
    // At the full share the parameter equals the number of segments; the cap keeps the last
    // segment and lets u come out as 1.
    std::size_t s = std::min(segments - 1, std::size_t(param));
    return segmentPoint(s, param - float(s));
}

Vec3 PathShape::directionAt(float share) const {
    constexpr float step = 1e-3f;
    // Measures across a small window around the share. At either end the clamp cuts the window to
    // one side, so share 0 compares the points at 0 and 0.001.
    float a = std::clamp(share - step, 0.f, 1.f), b = std::clamp(share + step, 0.f, 1.f);
    Vec3 d = pointAt(b) - pointAt(a);
    float len = glm::length(d);
    return len > 0 ? d / len : Vec3(0);
}

namespace detail {

// Moves a node along a PathShape that starts where the node stands when the delay ends.
class PathTween final : public TweenCore {
public:
    PathTween(const Ref<Node>& node, std::vector<Vec3> waypoints, PathOptions options)
        : TweenCore(TweenTarget(node)), node_(node), waypoints_(std::move(waypoints)), options_(options) {}

protected:
    void begin() override {
        std::vector<Vec3> points;
        points.push_back(options_.world ? node_->worldPosition() : node_->localPosition());
        points.insert(points.end(), waypoints_.begin(), waypoints_.end());
        shape_.emplace(std::move(points), options_.type, options_.closed);
        // The step from start to end, which makes each incremental loop go on where the last one
        // stopped: a path that ends 100 to the right shifts loop 2 by 200. It is zero for a closed
        // path.
        offsetPerLoop_ = shape_->pointAt(1) - shape_->pointAt(0);
    }
    void render(int loop, float progress) override {
        Vec3 p = shape_->pointAt(progress);
        if (loopType == LoopType::Incremental) p += offsetPerLoop_ * float(loop);
        if (options_.world)
            node_->setWorldPosition(p);
        else
            node_->setLocalPosition(p);
        if (options_.orient) {
            Vec3 d = shape_->directionAt(progress);
            // Without movement in the plane there is no angle to face, so the node keeps the one
            // it has.
            if (d.x != 0 || d.y != 0) {
                Vec3 e = node_->localEulerAngles();
                e.z = std::atan2(d.y, d.x) * 180 / std::numbers::pi_v<float> + options_.orientOffset;
                node_->setLocalEulerAngles(e);
            }
        }
    }

private:
    Ref<Node> node_;
    std::vector<Vec3> waypoints_;
    PathOptions options_;
    std::optional<PathShape> shape_;
    Vec3 offsetPerLoop_{0};
};

} // namespace detail

namespace tween {

Tween path(const Ref<Node>& node, std::vector<Vec3> waypoints, Seconds duration, PathOptions options) {
    World& world = node->world();
    auto core = std::make_shared<detail::PathTween>(node, std::move(waypoints), options);
    core->duration = duration.value;
    return world.system<TweenSystem>().launch(std::move(core));
}

} // namespace tween
} // namespace engine
