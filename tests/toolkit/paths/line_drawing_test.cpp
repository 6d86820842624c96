/*
 * Drives lines the way a screen would and reads the result back from the LineRenderer. The first
 * fixture edits anchors on the GUIBezierPath and looks at the vertices with no step in between, so
 * an edit has to rebuild the line by itself. The second binds a LineStyle to a renderer and a
 * particle system, then steps time to sample the pulse at known moments. The last group turns
 * child nodes into line positions.
 */
#include "toolkit/animation/transform_line.h"
#include "toolkit/paths/gui_bezier_path.h"
#include "toolkit/paths/line_style.h"

#include "engine/ui/effect_graphics.h"
#include "support/engine_fixture.h"

#include <cmath>
#include <vector>

using namespace engine;
using namespace toolkit;

namespace {

void expectNear(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Alpha is compared as well, which matters here because the two flash colours differ in nothing
// else.
void expectColor(Color a, Color b, float tolerance = 2e-3f) {
    EXPECT_NEAR(a.r, b.r, tolerance);
    EXPECT_NEAR(a.g, b.g, tolerance);
    EXPECT_NEAR(a.b, b.b, tolerance);
    EXPECT_NEAR(a.a, b.a, tolerance);
}

class SmoothLineTest : public testsupport::EngineTest {
protected:
    Ref<Node> canvas = world.createRoot("Canvas");
    // Declared after canvas because members initialise in that order, and the path is expected to
    // sit on that node.
    Ref<GUIBezierPath> path = GUIBezierPath::Instance();

    // Gives the renderer's own array, not a copy, so calling it again after an edit shows the new
    // line.
    const std::vector<Vec3>& vertices() const { return path->lineRenderer->positions; }
};

} // namespace

TEST_F(SmoothLineTest, LivesOnTheCanvasAndDrawsInItsOrder) {
    ASSERT_TRUE(path);
    EXPECT_EQ(&path->owner(), canvas.get());
    EXPECT_EQ(GUIBezierPath::Instance().get(), path.get());
    path->layerOrder = 7;
    // The order is set on the path before the step and read from the renderer after it.
    steps(1);
    ASSERT_TRUE(path->lineRenderer);
    EXPECT_EQ(path->lineRenderer->sortingOrder, 7);
    EXPECT_TRUE(canvas->get<LineGraphic>()) << "a line nobody paints is not drawn";
}

TEST_F(SmoothLineTest, TwoAnchorsMakeAStraightSegmentEndingOnTheSecond) {
    path->addAnchorPoint({0, 0, 0}, true);
    path->addAnchorPoint({300, 0, 0}, true);
    // One gap between two anchors gives 30 vertices, so n anchors give 30 * (n - 1).
    ASSERT_EQ(vertices().size(), 30u);
    EXPECT_GT(vertices().front().x, 0) << "the first anchor is not a vertex";
    expectNear(vertices().back(), {300, 0, 0});
    for (std::size_t i = 0; i < vertices().size(); ++i) {
        EXPECT_EQ(vertices()[i].y, 0);
        if (i > 0) {
            // Strictly growing x rules out doubled vertices and any step backwards.
            EXPECT_GT(vertices()[i].x, vertices()[i - 1].x);
        }
    }
}

TEST_F(SmoothLineTest, PassesEveryAnchorAndStaysOnALineOfEvenAnchors) {
    for (float x : {0.f, 100.f, 200.f, 300.f})
        path->addAnchorPoint({x, 2 * x, 0}, true);
    ASSERT_EQ(vertices().size(), 90u);
    // Segment s ends at index 30 * s + 29, so vertices 29, 59 and 89 must land on the anchors at x
    // = 100, 200 and 300.
    for (int segment = 0; segment < 3; ++segment)
        expectNear(vertices()[std::size_t(segment * 30 + 29)],
                   {100.f * float(segment + 1), 200.f * float(segment + 1), 0});
    // The anchors lie on y = 2x at even spacing, so smoothing has no reason to bend the line. The
    // tolerance is wider than for single points because y runs up to 600.
    for (auto& v : vertices())
        EXPECT_NEAR(v.y, 2 * v.x, 1e-2f);
}

TEST_F(SmoothLineTest, RepeatedAnchorsStillGiveFinitePoints) {
    // The first and last pairs coincide, which makes two of the three segments zero long. They
    // still count: 3 * 30 = 90 vertices.
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{0, 0, 0}, Vec3{50, 50, 0}, Vec3{50, 50, 0}})
        path->addAnchorPoint(p, true);
    ASSERT_EQ(vertices().size(), 90u);
    for (auto& v : vertices())
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    expectNear(vertices().back(), {50, 50, 0});
}

TEST_F(SmoothLineTest, AnchorEditsRedrawTheLine) {
    std::vector<int> removed;
    int cleared = 0;
    // The two callbacks are recorded separately, so the test can tell which edits report an index
    // and which report a full clean.
    path->removeAnchorPointAction = [&](int index) { removed.push_back(index); };
    path->cleanAllAnchotPointAction = [&] { ++cleared; };

    // With true an anchor goes to the end, with false before the last one. An empty list has no
    // last one, so here the anchor is simply added.
    path->addAnchorPoint({0, 0, 0}, false);
    EXPECT_TRUE(vertices().empty()) << "one anchor draws nothing";
    path->addAnchorPoint({300, 0, 0}, true);
    path->addAnchorPoint({100, 90, 0}, false); // goes in before the end
    ASSERT_EQ(path->anchorPointsList.size(), 3u);
    EXPECT_EQ(path->anchorPointsList[1], Vec3(100, 90, 0));
    // Three anchors make two segments, and the inserted middle anchor closes the first of them at
    // index 29.
    EXPECT_EQ(vertices().size(), 60u);
    expectNear(vertices()[29], {100, 90, 0});

    // Moves the last anchor in place, so the list keeps its three entries and the line ends at the
    // new point.
    path->updateLastAnchorPoint({400, 10, 0});
    expectNear(vertices().back(), {400, 10, 0});

    path->removeAnchorPoint(false); // the one before the last
    // With three anchors the one before the last has index 1, and that is the number the callback
    // receives.
    EXPECT_EQ(removed, std::vector<int>{1});
    EXPECT_EQ(path->anchorPointsList, (std::vector<Vec3>{{0, 0, 0}, {400, 10, 0}}));
    EXPECT_EQ(vertices().size(), 30u);

    // Two anchors are left here. The first call takes the last one, and the second takes the
    // remaining one although nothing stands behind it.
    path->removeAnchorPoint(true);
    path->removeAnchorPoint(false); // the only one left
    EXPECT_TRUE(path->anchorPointsList.empty());
    EXPECT_TRUE(vertices().empty());
    path->removeAnchorPoint(false); // nothing to remove
    // Still one entry: removing the last anchor, removing the only anchor and calling on an empty
    // list did not reach the callback.
    EXPECT_EQ(removed.size(), 1u);

    path->addAnchorPoint({0, 0, 0}, true);
    path->addAnchorPoint({10, 0, 0}, true);
    path->cleanAllAnchorPoints();
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(vertices().empty());
}

TEST_F(SmoothLineTest, PathForPointsLeavesTheLineAlone) {
    path->addAnchorPoint({0, 0, 0}, true);
    path->addAnchorPoint({10, 0, 0}, true);
    // Three points make two segments of 4 samples, 8 in all, so the middle point is sample 3 and
    // the last point is sample 7.
    auto samples = path->bezierPathForPoints({{0, 0, 0}, {50, 50, 0}, {100, 0, 0}}, 4);
    ASSERT_EQ(samples.size(), 8u);
    expectNear(samples[3], {50, 50, 0});
    expectNear(samples.back(), {100, 0, 0});
    // Only two anchors were added, yet the list now holds three, as many as the points passed in.
    // The drawn line keeps the 30 vertices of the two-anchor path, so list and line can differ
    // after this call.
    EXPECT_EQ(path->anchorPointsList.size(), 3u);
    EXPECT_EQ(vertices().size(), 30u);
    // A single point has no segment to sample.
    EXPECT_TRUE(path->bezierPathForPoints({{5, 5, 0}}, 4).empty());
}

namespace {

class LineFlashTest : public testsupport::EngineTest {
protected:
    Ref<Node> node = world.createRoot("Payline");
    Ref<LineRenderer> line = node->add<LineRenderer>();
    Ref<ParticleSystem> sparks = node->add<ParticleSystem>();
    // Same red, green and blue in both colours, so the pulse shows in alpha alone, between 1 and
    // 0.2.
    const Color gold{1, 0.8f, 0, 1};
    const Color faded{1, 0.8f, 0, 0.2f};
    LineStyle style;

    void SetUp() override {
        EngineTest::SetUp();
        // The same renderer fills both line arguments. The 0.2 is the time in seconds for one way
        // of the pulse, from gold to faded or back.
        style.Builder1(line, line, sparks, 0.2f);
        style.SetColor(gold, faded);
    }
    Color start() const { return line->colorGradient.evaluate(0); }
    Color end() const { return line->colorGradient.evaluate(1); }
};

} // namespace

TEST_F(LineFlashTest, PulsesToTheFadeColourAndBackUntilStopped) {
    // SetColor in SetUp has already given the particles the faded colour, before any flash starts.
    EXPECT_EQ(sparks->startColor.from, faded);
    EXPECT_EQ(sparks->startColor.to, faded);
    // Colours unlike either pulse colour, so finding gold right after Flash proves that Flash
    // itself sets the starting colour.
    line->setColors(colors::white, colors::black);
    style.Flash();
    expectColor(start(), gold);
    expectColor(end(), gold);
    seconds(0.2);
    expectColor(start(), faded);
    expectColor(end(), faded);
    seconds(0.2);
    expectColor(start(), gold);
    // The pulse is at gold after 0.4 s. Seven more one-way runs are an odd number, so it ends on
    // faded.
    seconds(0.2 * 7); // the pulse repeats without end
    expectColor(end(), faded);

    // Half of a one-way run, from faded towards gold. Alpha is then well inside the range, and the
    // checks below ask for a value between 0.3 and 0.9.
    seconds(0.1);
    style.Stop();
    EXPECT_FALSE(style.tweenColor);
    const Color held = start();
    EXPECT_GT(held.a, faded.a + 0.1f);
    EXPECT_LT(held.a, gold.a - 0.1f);
    seconds(1);
    EXPECT_EQ(start(), held) << "a stopped line keeps its colour";
    style.Stop(); // nothing held: nothing to do
}

namespace {

class TransformLineTest : public testsupport::EngineTest {};

} // namespace

TEST_F(TransformLineTest, ThreadsTheLineThroughTheNodesInOrder) {
    auto dots = world.createRoot("Dots");
    for (Vec3 p : {Vec3{5, 0, 0}, Vec3{0, 9, 0}, Vec3{-3, 4, 2}})
        dots->addChild("Dot")->setLocalPosition(p);
    // A node one level deeper must not be counted, which is why three children are expected and
    // not four.
    dots->children()[1]->addChild("Grandchild");
    auto children = TransformLine::Children(dots);
    ASSERT_EQ(children.size(), 3u);

    auto line = world.createRoot("Line")->add<LineRenderer>();
    // A position that no dot has, so an untouched line can be told from a rewritten one.
    line->setPositions({{1, 1, 1}});
    TransformLine::UpdateLine({}, line);
    EXPECT_EQ(line->positionCount(), 1u) << "no points leave the line as it was";
    TransformLine::UpdateLine(children, line);
    // The old single position is gone: an update replaces the whole array and does not append to
    // it.
    EXPECT_EQ(line->positions, (std::vector<Vec3>{{5, 0, 0}, {0, 9, 0}, {-3, 4, 2}}));
}
