#pragma once

#include "engine/scene/component.h"
#include "engine/scene/line_renderer.h"
#include "toolkit/paths/smooth_curve.h"

#include <array>
#include <functional>
#include <vector>

namespace toolkit {

// Draws a smooth curve through anchor points on a line renderer: every change of the anchors
// redraws it with SEGMENT_COUNT vertices per segment. Each segment starts just after its first
// anchor and ends exactly on its last one, so the line has (n - 1) * SEGMENT_COUNT vertices and
// the very first anchor is not one of them. Below two anchors the line is empty.
//
// It uses the node's own line renderer unless one is set, adding one (with its graphic) when the
// node has none, and gives it the sorting order `layerOrder` when it starts.
//
//   auto path = GUIBezierPath::Instance(); // on "Canvas"
//   path->addAnchorPoint({0, 0, 0}, true);
//   path->addAnchorPoint({200, 80, 0}, true);
class GUIBezierPath : public engine::Component {
public:
    // The component on the scene node "Canvas", added there on first use; none without a canvas.
    static engine::Ref<GUIBezierPath> Instance();

    // How far the control points lean toward the anchor line and toward the neighbours' midpoint;
    // 1 and 1 give the plain smooth curve.
    float kCtrlPointToLine = 1;
    float kCtrlPointToNearPoint = 1;
    // Told the index of an anchor that removeAnchorPoint takes from before the last.
    std::function<void(int)> removeAnchorPointAction;
    // Told when every anchor is cleared.
    std::function<void()> cleanAllAnchotPointAction;
    std::vector<engine::Vec3> anchorPointsList;
    // Per segment, its two inner control points; and per anchor, its bi-point.
    std::vector<std::array<engine::Vec3, 2>> controlPointsVectors;
    std::vector<engine::Vec3> anchorBiPoints;
    engine::Ref<engine::LineRenderer> lineRenderer;
    int layerOrder = 0;
    int SEGMENT_COUNT = 30;

    // Appends the point when there is none yet or it is where the pointer is; otherwise it goes in
    // before the last point, which stays the end of the line.
    void addAnchorPoint(engine::Vec3 newAnchorPoint, bool isMousePosition);
    // Moves the last anchor (does nothing without anchors).
    void updateLastAnchorPoint(engine::Vec3 point);
    // Removes the last anchor when asked or when it is the only one; otherwise the one before the
    // last, telling removeAnchorPointAction its index first.
    void removeAnchorPoint(bool atLastIndex);
    void cleanAllAnchorPoints();
    // The curve through these points with segmentCnt samples per segment; the points become the
    // anchors, but the line is left as it is. Empty below two points.
    std::vector<engine::Vec3> bezierPathForPoints(const std::vector<engine::Vec3>& points, int segmentCnt);

    static engine::Vec3 CalculateCubicBezierPoint(float t, engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2,
                                                  engine::Vec3 p3);
    static engine::Vec3 CalculateQuadraticBezierPoint(float t, engine::Vec3 p0, engine::Vec3 p1,
                                                      engine::Vec3 p2);

protected:
    void onStart() override;
    void onDestroy() override;

private:
    SmoothCurve curve() const;
    // Recomputes the control points and hands the samples to the line.
    void GenerateCurve();
    std::vector<engine::Vec3> computeCurve(int segmentCount);
    engine::Ref<engine::LineRenderer> line();
};

} // namespace toolkit
