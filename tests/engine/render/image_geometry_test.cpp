/*
 * Checks the meshes built for sliced, simple, filled and aspect-keeping images, without any
 * drawing. Each mesh is built on the CPU and then measured: by its distinct coordinates, its
 * bounds, its area or its centre of mass. The measuring helpers read plain triangle lists, three
 * indices to a triangle. Builders append to the mesh they are given, so a test that reuses one
 * clears it first.
 */
#include "engine/render/image_geometry.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using namespace engine;
using namespace engine::render;

const Mat4 identity(1.f);

Sprite slicedSprite() {
    Sprite s;
    s.uv = {0.5f, 0.25f, 0.25f, 0.5f}; // a 64x64 cell of a 256x128 page
    s.size = {64, 64};
    // The order is left, low y, right, high y. On the 256x128 page 16 pixels across are 0.0625 in
    // uv, and 8 and 24 pixels upwards are 0.0625 and 0.1875.
    s.border = {16, 8, 16, 24};
    return s;
}

// Adds up triangle areas whatever their winding. Overlapping triangles count twice, so a match
// with the expected area also speaks against overlaps.
float area(const Mesh& m) {
    float total = 0;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vec2 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                   c = m.vertices[m.indices[i + 2]].position;
        total += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return total;
}

// Weights each triangle's centre by its area, so the way a shape is cut into triangles does not
// move the result. The mesh must cover some area, as the sum is divided by it.
Vec2 centroid(const Mesh& m) {
    Vec2 sum{0, 0};
    float weight = 0;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vec2 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                   c = m.vertices[m.indices[i + 2]].position;
        const float w = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        sum += (a + b + c) / 3.f * w;
        weight += w;
    }
    return sum / weight;
}

TEST(ImageGeometry, NineSliceKeepsCornersAtPixelSize) {
    Mesh mesh;
    buildSlicedImage(mesh, {10, 20, 300, 100}, slicedSprite(), colors::white, identity);
    ASSERT_EQ(mesh.indices.size(), 9u * 6);
    std::set<float> xs, ys, us, vs;
    for (const Vertex& v : mesh.vertices) {
        xs.insert(v.position.x);
        ys.insert(v.position.y);
        us.insert(v.uv.x);
        vs.insert(v.uv.y);
    }
    // The borders keep their pixel size: 10 + 16 = 26 and 310 - 16 = 294 across, 20 + 8 = 28 and
    // 120 - 24 = 96 upwards.
    EXPECT_EQ(xs, (std::set<float>{10, 26, 294, 310}));
    EXPECT_EQ(ys, (std::set<float>{20, 28, 96, 120}));
    // Borders cut the sprite's own uv cell at the same pixel distances.
    EXPECT_EQ(us, (std::set<float>{0.5f, 0.5625f, 0.6875f, 0.75f}));
    EXPECT_EQ(vs, (std::set<float>{0.25f, 0.3125f, 0.5625f, 0.75f}));

    mesh.clear();
    buildSlicedImage(mesh, {10, 20, 300, 100}, slicedSprite(), colors::white, identity, 1, false);
    EXPECT_EQ(mesh.indices.size(), 8u * 6); // a frame with no centre

    // Too small for its borders: they shrink in proportion; the middle row and column disappear.
    mesh.clear();
    buildSlicedImage(mesh, {0, 0, 16, 16}, slicedSprite(), colors::white, identity);
    ys.clear();
    for (const Vertex& v : mesh.vertices)
        ys.insert(v.position.y);
    // The borders want 8 + 24 = 32 of a height of 16, so both are halved to 4 and 12 and meet at y
    // = 4. Across, 16 + 16 becomes 8 + 8, which leaves four corner quads.
    EXPECT_EQ(ys, (std::set<float>{0, 4, 16}));
    EXPECT_EQ(mesh.indices.size(), 4u * 6);
    EXPECT_FLOAT_EQ(area(mesh), 256);
}

Rect bounds(const Mesh& m) {
    // The seeds lie far outside the coordinates used here, so the first vertex replaces both. A
    // mesh without vertices would give a negative size.
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const Vertex& v : m.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

TEST(ImageGeometry, ShadowPadFallsOutsideTheBody) {
    // A 64x64 button picture whose body is 52x52: 6 units of shadow each side, 8 below, 4 above.
    Sprite s = slicedSprite();
    s.pad = {6, 8, 6, 4};
    ASSERT_EQ(s.bodySize(), (Vec2{52, 52}));
    const Rect body{100, 50, 300, 100};

    // Sliced: the pad keeps its own size however far the body stretches, and scales with the borders.
    EXPECT_EQ(padOutward(body, s, true), (Rect{94, 42, 312, 112}));
    // Scale 2 doubles the pad: x is 100 - 12, y is 50 - 16, the width 300 + 24 and the height 100
    // + 16 + 8.
    EXPECT_EQ(padOutward(body, s, true, 2), (Rect{88, 34, 324, 124}));
    Mesh mesh;
    buildSlicedImage(mesh, padOutward(body, s, true), s, colors::white, identity);
    EXPECT_EQ(bounds(mesh), (Rect{94, 42, 312, 112}));

    // Simple: the whole picture scales, so the pad scales with the body (x by 300/52, y by 100/52).
    const Rect simple = padOutward({0, 0, 104, 26}, s, false);
    // The body is drawn at 104 / 52 = 2 across and 26 / 52 = 0.5 upwards, so the pad of 6 becomes
    // 12 on both sides, and 8 and 4 become 4 and 2.
    EXPECT_FLOAT_EQ(simple.x, -12);
    EXPECT_FLOAT_EQ(simple.y, -4);
    EXPECT_FLOAT_EQ(simple.width, 128);
    EXPECT_FLOAT_EQ(simple.height, 32);

    // Keep-aspect fits the body's proportions, not the padded picture's, then adds the pad.
    s.pad = {0, 0, 32, 0}; // body 32x64 in a 96x64 picture
    mesh.clear();
    buildKeepAspectImage(mesh, {0, 0, 100, 100}, s, colors::white, identity);
    EXPECT_EQ(bounds(mesh), (Rect{25, 0, 100, 100})) << "a 50x100 body centred, its pad to the right";

    s.pad = {0, 0, 0, 0};
    EXPECT_EQ(padOutward(body, s, true), body);
}

TEST(ImageGeometry, TransformAndColourReachEveryVertex) {
    Mesh mesh;
    const Mat4 m = glm::scale(glm::translate(identity, Vec3(100, 50, 0)), Vec3(2, 2, 1));
    Sprite s;
    s.size = {10, 10};
    buildSimpleImage(mesh, {-5, -5, 10, 10}, s, Color(1, 0, 0, 0.5f), m);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    // The matrix scales before it moves: (-5, -5) doubles to (-10, -10) and lands on (90, 40).
    EXPECT_EQ(mesh.vertices[0].position, Vec2(90, 40));
    EXPECT_EQ(mesh.vertices[2].position, Vec2(110, 60));
    EXPECT_EQ(mesh.vertices[2].uv, Vec2(1, 1));
    EXPECT_EQ(mesh.vertices[1].color, packPremultiplied(Color(1, 0, 0, 0.5f)));
    // Alpha sits in the highest byte and red in the lowest. Half of 255 rounds to 0x80 for both,
    // because red has been multiplied by alpha.
    EXPECT_EQ(packPremultiplied(Color(1, 0, 0, 0.5f)), 0x80000080u);
}

TEST(ImageGeometry, FillsCoverTheirShareOfTheRectangle) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        float share;
    };
    // The share equals the amount for radial fills too, even though the rectangle is not square.
    // The last two cases cover the ends: 0 leaves no area, and 1.5 counts as 1.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, 0.25f},  {FillMethod::Vertical, 1, 0.6f, 0.6f},
        {FillMethod::Radial90, 0, 0.5f, 0.5f},      {FillMethod::Radial90, 2, 1, 1},
        {FillMethod::Radial180, 0, 0.5f, 0.5f},     {FillMethod::Radial180, 3, 1, 1},
        {FillMethod::Radial360, 0, 0.125f, 0.125f}, {FillMethod::Radial360, 1, 0.5f, 0.5f},
        {FillMethod::Radial360, 2, 0.75f, 0.75f},   {FillMethod::Radial360, 3, 1, 1},
        {FillMethod::Radial360, 0, 0, 0},           {FillMethod::Radial90, 1, 1.5f, 1},
    };
    for (const Case& c : cases) {
        for (bool clockwise : {true, false}) {
            Mesh mesh;
            buildFilledImage(mesh, {0, 0, 200, 100}, Sprite{}, colors::white, identity,
                             {c.method, c.origin, c.amount, clockwise});
            EXPECT_NEAR(area(mesh), c.share * 20000, 1)
                << int(c.method) << " origin " << c.origin << " amount " << c.amount << " cw " << clockwise;
        }
    }
}

TEST(ImageGeometry, FillsRevealTheRightSideAndUv) {
    Mesh mesh;
    buildFilledImage(mesh, {0, 0, 200, 100}, Sprite{}, colors::white, identity,
                     {FillMethod::Horizontal, 1, 0.25f, true});
    // A quarter of 200 is 50, so a fill from the right starts at x = 150, where the uncropped
    // picture has u = 0.75.
    float minX = 1e9f, minU = 1e9f;
    for (const Vertex& v : mesh.vertices) {
        minX = std::min(minX, v.position.x);
        minU = std::min(minU, v.uv.x);
    }
    EXPECT_FLOAT_EQ(minX, 150);
    EXPECT_FLOAT_EQ(minU, 0.75f); // revealed, not squeezed

    // A quarter of a clock from the bottom: clockwise sweeps to the left, the other way to the right.
    mesh.clear();
    buildFilledImage(mesh, {0, 0, 100, 100}, Sprite{}, colors::white, identity,
                     {FillMethod::Radial360, 0, 0.25f, true});
    EXPECT_LT(centroid(mesh).x, 50);
    EXPECT_LT(centroid(mesh).y, 50);
    mesh.clear();
    buildFilledImage(mesh, {0, 0, 100, 100}, Sprite{}, colors::white, identity,
                     {FillMethod::Radial360, 0, 0.25f, false});
    EXPECT_GT(centroid(mesh).x, 50);
    // Cut vertices must keep the uv of the place where they lie, or the picture would shift as the
    // fill grows.
    for (const Vertex& v : mesh.vertices)
        EXPECT_FLOAT_EQ(v.uv.x, v.position.x / 100);
}

TEST(ImageGeometry, KeepAspectFitsAndCentres) {
    // The square grows to the full height of 100, and the 100 left over across is split into 50 on
    // each side.
    EXPECT_EQ(keepAspectRect({0, 0, 200, 100}, {50, 50}), (Rect{50, 0, 100, 100}));
    EXPECT_EQ(keepAspectRect({0, 0, 100, 200}, {100, 50}), (Rect{0, 75, 100, 50}));
    // The last argument places the fitted rectangle in the spare room; (0, 0) puts it at the low
    // corner instead of the centre.
    EXPECT_EQ(keepAspectRect({0, 0, 200, 100}, {50, 50}, {0, 0}), (Rect{0, 0, 100, 100}));
    // A size of zero has no proportions to keep, so the rectangle comes back whole.
    EXPECT_EQ(keepAspectRect({0, 0, 200, 100}, {0, 0}), (Rect{0, 0, 200, 100}));
}

} // namespace
