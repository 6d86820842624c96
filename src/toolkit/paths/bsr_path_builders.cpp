/*
 * Samples Bezier curves into a stored list of points. The base class owns the sampling loop and
 * calls the virtual `ComputePoint` for each sample, so a derived path supplies just its formula.
 * `SetupPath` has to set the count before `Update` can produce samples; `BsrPathBuild` stands
 * apart and overwrites a list sized at construction.
 */
#include "toolkit/paths/bsr_path_builders.h"

#include "toolkit/paths/bezier.h"

namespace toolkit {

void BaseBsrPathBuild::SetupPath(int samples, bool fillEmptyVector) {
    count = samples;
    path = {};
    path.reserve(std::size_t(samples > 0 ? samples : 0));
    // Without the fill the path stays empty, with its room reserved, until the first update.
    if (fillEmptyVector) path.assign(std::size_t(samples > 0 ? samples : 0), engine::Vec3(0));
}

void BaseBsrPathBuild::Update(std::span<const engine::Vec3> points) {
    Update([this](float t, std::span<const engine::Vec3> p) { return ComputePoint(t, p); }, points);
}

void BaseBsrPathBuild::Update(const ComputeFunction& compute, std::span<const engine::Vec3> points) {
    path.clear();
    float t = 0;
    float step = 1.f / float(count);
    // A count of 4 samples t at 0, 0.25, 0.5 and 0.75. A count of zero or less leaves the path
    // empty.
    for (int i = 0; i < count; ++i) {
        path.push_back(compute(t, points));
        t += step;
    }
}

engine::Vec3 BaseBsrPathBuild::ComputePoint(float, std::span<const engine::Vec3>) const {
    return engine::Vec3(0);
}

engine::Vec3 BsrPath3PointsBuild::ComputePoint(float t, std::span<const engine::Vec3> points) const {
    // Too few control points give the origin for each sample instead of a read past the span.
    if (points.size() < 3) return engine::Vec3(0);
    engine::Vec2 p =
        quadraticBezier(t, engine::Vec2(points[0]), engine::Vec2(points[1]), engine::Vec2(points[2]));
    return {p.x, p.y, 0};
}

engine::Vec3 BsrPath4PointsBuild::ComputePoint(float t, std::span<const engine::Vec3> points) const {
    if (points.size() < 4) return engine::Vec3(0);
    return ComputePoint(t, points[0], points[1], points[2], points[3]);
}

engine::Vec3 BsrPath4PointsBuild::ComputePoint(float t, engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2,
                                               engine::Vec3 p3) {
    return cubicBezier(t, p0, p1, p2, p3);
}

void BsrPathBuild::UpdateBsr(std::span<const engine::Vec2> ctr) {
    // With fewer than three control points the path keeps its previous samples.
    if (ctr.size() < 3) return;
    float t = 0;
    float step = 1.f / float(ctr.size());
    for (auto& sample : path) {
        engine::Vec2 p = quadraticBezier(t, ctr[0], ctr[1], ctr[2]);
        sample = {p.x, p.y, sample.z};
        t += step;
    }
}

} // namespace toolkit
