/*
 * Edits a list of anchors and turns it into line vertices. The calls that add, move, remove or
 * clear anchors end in GenerateCurve, which gets its samples from computeCurve and hands them to
 * the renderer that line() finds or creates. computeCurve also refreshes the stored bi-points and
 * control points, so these match the anchors of the latest computation. Instance keeps one shared
 * component in a static slot until that component is destroyed.
 */
#include "toolkit/paths/gui_bezier_path.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/effect_graphics.h"
#include "toolkit/paths/bezier.h"

#include <string>

namespace toolkit {

using engine::Ref;
using engine::Vec3;

namespace {

Ref<GUIBezierPath>& cached() {
    static Ref<GUIBezierPath> mIns;
    return mIns;
}

} // namespace

Ref<GUIBezierPath> GUIBezierPath::Instance() {
    auto& mIns = cached();
    if (mIns) return mIns;
    // A failed lookup leaves the slot empty, so a later call tries again once there is a world
    // with a canvas.
    if (!engine::World::exists()) return {};
    if (auto canvas = engine::World::current().find("Canvas")) mIns = canvas->add<GUIBezierPath>();
    return mIns;
}

void GUIBezierPath::onDestroy() {
    // Another component of this type may sit on a different node; its end must not empty the slot
    // of the shared one.
    if (cached().get() == this) cached().reset();
}

void GUIBezierPath::onStart() {
    line()->sortingOrder = layerOrder;
}

Ref<engine::LineRenderer> GUIBezierPath::line() {
    if (lineRenderer) return lineRenderer;
    lineRenderer = get<engine::LineRenderer>();
    if (!lineRenderer) lineRenderer = owner().add<engine::LineRenderer>();
    // A renderer found on the node may lack its graphic, so this is checked for found and newly
    // added ones alike. One set from outside returns above, before this check.
    if (!lineRenderer->get<engine::LineGraphic>()) lineRenderer->owner().add<engine::LineGraphic>();
    return lineRenderer;
}

SmoothCurve GUIBezierPath::curve() const {
    return SmoothCurve{kCtrlPointToLine, kCtrlPointToNearPoint};
}

void GUIBezierPath::addAnchorPoint(Vec3 newAnchorPoint, bool isMousePosition) {
    engine::Log::write(engine::LogLevel::Debug, "add point");
    // With anchors A and B, a new point C gives A, B, C when it is the pointer's position and A,
    // C, B otherwise.
    if (anchorPointsList.empty() || isMousePosition)
        anchorPointsList.push_back(newAnchorPoint);
    else
        anchorPointsList.insert(anchorPointsList.end() - 1, newAnchorPoint);
    GenerateCurve();
}

void GUIBezierPath::updateLastAnchorPoint(Vec3 point) {
    if (anchorPointsList.empty()) return;
    anchorPointsList.back() = point;
    GenerateCurve();
}

void GUIBezierPath::removeAnchorPoint(bool atLastIndex) {
    const std::size_t n = anchorPointsList.size();
    if (n == 0) return;
    if (n == 1 || atLastIndex) {
        anchorPointsList.pop_back();
    } else {
        if (removeAnchorPointAction) {
            engine::Log::write(engine::LogLevel::Debug, "total:" + std::to_string(n));
            // The anchor is still in the list during this call. With 4 anchors the index passed is
            // 2, the same element that is erased below.
            removeAnchorPointAction(int(n) - 2);
        }
        anchorPointsList.erase(anchorPointsList.end() - 2);
    }
    GenerateCurve();
}

void GUIBezierPath::cleanAllAnchorPoints() {
    anchorPointsList.clear();
    // The list is already empty when this runs, while the line keeps its old points until the
    // redraw that follows.
    if (cleanAllAnchotPointAction) cleanAllAnchotPointAction();
    GenerateCurve();
}

std::vector<Vec3> GUIBezierPath::computeCurve(int segmentCount) {
    const SmoothCurve smooth = curve();
    // The derived lists are emptied too, so they do not describe anchors that are gone.
    if (anchorPointsList.size() < 2) {
        anchorBiPoints.clear();
        controlPointsVectors.clear();
        return {};
    }
    anchorBiPoints = smooth.biPoints(anchorPointsList);
    controlPointsVectors = smooth.controlPoints(anchorPointsList);
    return smooth.samples(anchorPointsList, segmentCount);
}

void GUIBezierPath::GenerateCurve() {
    line()->setPositions(computeCurve(SEGMENT_COUNT));
}

std::vector<Vec3> GUIBezierPath::bezierPathForPoints(const std::vector<Vec3>& points, int segmentCnt) {
    anchorPointsList = points;
    return computeCurve(segmentCnt);
}

Vec3 GUIBezierPath::CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    return cubicBezier(t, p0, p1, p2, p3);
}

Vec3 GUIBezierPath::CalculateQuadraticBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    return quadraticBezier(t, p0, p1, p2);
}

} // namespace toolkit
