/*
 * Checks the mesh that a line renderer builds from its points, by counting vertices and triangles
 * and comparing positions with hand-worked ones. Each test asks for a fresh mesh after changing a
 * setting, so the changes add up within a test. Without rounding, each point gives two vertices,
 * one on either side, and each segment two triangles.
 */
#include "support/engine_fixture.h"

#include "engine/scene/line_renderer.h"

#include <glm/geometric.hpp>

#include <cmath>

using namespace engine;
using testsupport::EngineTest;

namespace {

class Lines : public EngineTest {
protected:
    Ref<Node> node = world.createRoot("Line");
    Ref<LineRenderer> line = node->add<LineRenderer>();

    // Twice the signed area of a triangle of the mesh: all the same sign means one winding.
    static float area(const LineMesh& m, std::size_t t) {
        Vec2 a = m.vertices[m.indices[t * 3]].position, b = m.vertices[m.indices[t * 3 + 1]].position,
             c = m.vertices[m.indices[t * 3 + 2]].position;
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    }
};

} // namespace

TEST_F(Lines, AStraightLineIsOneQuadWithWidthColourAndUvAlongIt) {
    line->setPositions({{0, 0, 0}, {100, 0, 0}});
    line->startWidth = 10;
    line->endWidth = 20;
    line->setColors(colors::white, colors::black);
    auto m = line->mesh();
    ASSERT_EQ(m.vertices.size(), 4u);
    ASSERT_EQ(m.indices.size(), 6u);
    // Vertices come in pairs, lower side first, half the width from the point: 5 at the start and
    // 10 at the end.
    EXPECT_EQ(m.vertices[0].position, Vec3(0, -5, 0));
    EXPECT_EQ(m.vertices[1].position, Vec3(0, 5, 0));
    EXPECT_EQ(m.vertices[3].position, Vec3(100, 10, 0));
    EXPECT_EQ(m.vertices[2].uv, Vec2(1, 0));
    EXPECT_EQ(m.vertices[2].color, colors::black);
    EXPECT_GT(area(m, 0) * area(m, 1), 0);

    line->textureMode = LineTextureMode::Tile;
    line->tileLength = 25;
    // A length of 100 over tiles of 25 repeats the texture four times.
    EXPECT_FLOAT_EQ(line->mesh().vertices[2].uv.x, 4);

    // The curve takes over from the start and end widths: 2 * 3 = 6, so 3 to each side.
    line->widthCurve = AnimationCurve::constant(2);
    line->widthMultiplier = 3;
    EXPECT_FLOAT_EQ(line->mesh().vertices[3].position.y, 3);
}

TEST_F(Lines, LocalPointsFollowTheNodeAndWorldPointsStay) {
    line->setPositions({{0, 0, 0}, {10, 0, 0}});
    node->setLocalPosition({50, 50, 0});
    // The default width is 1, hence the half below 50.
    EXPECT_EQ(line->mesh().vertices[0].position, Vec3(50, 49.5f, 0));
    line->useWorldSpace = true;
    EXPECT_EQ(line->mesh().vertices[0].position, Vec3(0, -0.5f, 0));
    // Two points allow the indices 0 and 1 only.
    EXPECT_THROW(line->setPosition(2, {}), EngineError);
}

TEST_F(Lines, JoinsAreMitredOrRoundedAndEndsCanBeCapped) {
    line->setPositions({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}});
    line->startWidth = line->endWidth = 10;
    auto mitred = line->mesh();
    ASSERT_EQ(mitred.vertices.size(), 6u);
    // At the right-angle corner the outer vertex sits a half width out on both edges.
    EXPECT_NEAR(glm::length(Vec2(mitred.vertices[2].position) - Vec2(100, 0)), 5 * std::sqrt(2.f), 1e-3);

    line->cornerVertices = 2;
    line->endCapVertices = 3;
    auto round = line->mesh();
    // Ends 2 + 2, corner 1 inner + 4 outer, caps 4 + 4.
    EXPECT_EQ(round.vertices.size(), 17u);
    // Two quads, three triangles filling the corner between its four outer vertices, and four for
    // each cap.
    EXPECT_EQ(round.indices.size() / 3, 4u + 3u + 8u);
    // A zero area would mean a collapsed triangle, for instance from a doubled vertex.
    for (std::size_t t = 0; t < round.indices.size() / 3; ++t)
        EXPECT_NE(area(round, t), 0) << t;
    // Every outer corner vertex is a half width from the corner.
    for (std::size_t v = 3; v < 7; ++v)
        EXPECT_NEAR(glm::length(Vec2(round.vertices[v].position) - Vec2(100, 0)), 5, 1e-3) << v;

    line->loop = true;
    line->cornerVertices = 0;
    auto closed = line->mesh();
    EXPECT_EQ(closed.vertices.size(), 8u); // the first point again at the end, no caps
    // Four points in a row make three quads of six indices, and the cap setting still in force
    // adds nothing.
    EXPECT_EQ(closed.indices.size(), 18u);
    EXPECT_EQ(closed.vertices[0].position, closed.vertices[6].position);

    // One point has no direction, so there is nothing to draw even with the loop on.
    line->setPositions({{5, 5, 0}});
    EXPECT_TRUE(line->mesh().vertices.empty());
}
