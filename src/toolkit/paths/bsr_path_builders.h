#pragma once

#include "engine/core/math.h"

#include <functional>
#include <span>
#include <vector>

namespace toolkit {

// A sampled Bezier path: `count` samples at t = 0, 1/count, ..., (count - 1)/count. The curve's end
// point (t = 1) is not a sample; callers that need it add it themselves.
class BaseBsrPathBuild {
public:
    using ComputeFunction = std::function<engine::Vec3(float t, std::span<const engine::Vec3> points)>;

    int count = 0;
    std::vector<engine::Vec3> path;

    virtual ~BaseBsrPathBuild() = default;

    void SetupPath(int samples, bool fillEmptyVector);
    // Recomputes the samples with this path's ComputePoint.
    virtual void Update(std::span<const engine::Vec3> points);
    void Update(const ComputeFunction& compute, std::span<const engine::Vec3> points);
    virtual engine::Vec3 ComputePoint(float t, std::span<const engine::Vec3> points) const;
    virtual int GetControlPointsCount() const { return 0; }
    const std::vector<engine::Vec3>& GetPath() const { return path; }
};

// Quadratic through three control points, in x and y (z is 0).
class BsrPath3PointsBuild : public BaseBsrPathBuild {
public:
    explicit BsrPath3PointsBuild(int samples) { SetupPath(samples, false); }
    engine::Vec3 ComputePoint(float t, std::span<const engine::Vec3> points) const override;
    int GetControlPointsCount() const override { return 3; }
};

// Cubic through four control points, in x, y and z.
class BsrPath4PointsBuild : public BaseBsrPathBuild {
public:
    explicit BsrPath4PointsBuild(int samples) { SetupPath(samples, false); }
    engine::Vec3 ComputePoint(float t, std::span<const engine::Vec3> points) const override;
    static engine::Vec3 ComputePoint(float t, engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2,
                                     engine::Vec3 p3);
    int GetControlPointsCount() const override { return 4; }
};

// The older quadratic path of the flying coins: 2D control points into a path of fixed length. Its
// t grows by 1 / (number of control points) per sample, and z keeps what the sample held.
class BsrPathBuild {
public:
    std::vector<engine::Vec3> path;

    explicit BsrPathBuild(int samples) : path(std::size_t(samples > 0 ? samples : 0), engine::Vec3(0)) {}
    void UpdateBsr(std::span<const engine::Vec2> ctr);
    const std::vector<engine::Vec3>& GetPath() const { return path; }
};

} // namespace toolkit
