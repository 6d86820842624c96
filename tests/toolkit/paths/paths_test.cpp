/*
 * Checks curve sampling and colour arithmetic on plain values, with no engine world and no
 * stepping. The path builders take control points and hand back samples through GetPath, while
 * SmoothCurve returns its samples directly. The colour tests work out the expected channels by
 * hand, and the palette test builds on the same helpers to check the start colours and their faded
 * partners.
 */
#include "toolkit/paths/bsr_path_builders.h"
#include "toolkit/paths/color_utils.h"
#include "toolkit/paths/payline_palette.h"
#include "toolkit/paths/smooth_curve.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using namespace toolkit;

namespace {

void expectNear(Vec3 a, Vec3 b, float tolerance = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

} // namespace

TEST(BezierPaths, CubicSamplesLeaveOutTheEndPoint) {
    // Four samples fall at t = 0, 0.25, 0.5 and 0.75, so t = 1 is never reached.
    BsrPath4PointsBuild cubic(4);
    std::vector<Vec3> points{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    cubic.Update(points);
    auto& path = cubic.GetPath();
    ASSERT_EQ(path.size(), 4u);
    expectNear(path[0], {0, 0, 0});
    // At t = 0.5 the two middle points weigh 0.375 each and the last one 0.125: x = 0.375 + 0.125
    // = 0.5 and y = 0.375 + 0.375 = 0.75.
    expectNear(path[2], {0.5f, 0.75f, 0});
    for (auto& p : path)
        EXPECT_NE(p, Vec3(1, 0, 0));
    EXPECT_EQ(cubic.GetControlPointsCount(), 4);
}

TEST(BezierPaths, QuadraticsIgnoreDepth) {
    BsrPath3PointsBuild quadratic(2);
    std::vector<Vec3> points{{0, 0, 5}, {1, 2, 7}, {2, 0, 9}};
    quadratic.Update(points);
    // Sample 1 of 2 is at t = 0.5, with weights 0.25, 0.5 and 0.25: x = 0.5 + 0.5 = 1 and y = 1.
    // The inputs have depths 5, 7 and 9, but z comes out as 0.
    expectNear(quadratic.GetPath()[1], {1, 1, 0});

    BsrPathBuild coins(3);
    // At t = 1/3 these give x = 4/9 + 2/9 = 2/3 and y = 8/9.
    std::vector<Vec2> ctr{{0, 0}, {1, 2}, {2, 0}};
    coins.UpdateBsr(ctr);
    // t grows by a third per sample with three control points.
    expectNear(coins.GetPath()[1], {2.f / 3, 2 * 2 * (1.f / 3) * (2.f / 3), 0});
}

TEST(SmoothCurves, TwoAnchorsMakeAStraightSegmentEndingOnTheSecond) {
    SmoothCurve curve;
    std::vector<Vec3> anchors{{0, 0, 0}, {300, 0, 0}};
    auto samples = curve.samples(anchors, 30);
    ASSERT_EQ(samples.size(), 30u);
    for (auto& p : samples)
        EXPECT_NEAR(p.y, 0.f, 1e-4f);
    expectNear(samples.back(), anchors[1]);
    EXPECT_GT(samples.front().x, 0.f); // the first anchor itself is not a vertex
}

TEST(SmoothCurves, CollinearEvenAnchorsStayOnTheLineAndEverySegmentEndsOnItsAnchor) {
    SmoothCurve curve;
    std::vector<Vec3> anchors{{0, 0, 0}, {100, 100, 0}, {200, 200, 0}};
    auto samples = curve.samples(anchors, 30);
    // Two segments of 30 samples, so the anchors after the first sit at indices 29 and 59.
    ASSERT_EQ(samples.size(), 60u);
    for (auto& p : samples)
        EXPECT_NEAR(p.x, p.y, 1e-3f);
    expectNear(samples[29], anchors[1], 1e-3f);
    expectNear(samples[59], anchors[2], 1e-3f);
}

// An anchor repeated next to itself has no distance to weigh: it takes the middle of its two
// neighbour midpoints instead of dividing 0 by 0.
TEST(SmoothCurves, CoincidentAnchorsTakeTheMiddle) {
    SmoothCurve curve;
    std::vector<Vec3> anchors{{5, 5, 0}, {5, 5, 0}};
    auto bi = curve.biPoints(anchors);
    expectNear(bi[0], {5, 5, 0});
    auto samples = curve.samples(anchors, 10);
    for (auto& p : samples)
        expectNear(p, {5, 5, 0});

    // Here the zero-length gap lies between two real segments, so its neighbours must cope with it
    // as well.
    std::vector<Vec3> repeated{{0, 0, 0}, {100, 0, 0}, {100, 0, 0}, {200, 50, 0}};
    for (auto& p : curve.samples(repeated, 30)) {
        EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
    }
}

TEST(Colours, PackedColoursAndBlends) {
    // The int form carries red, green and blue only, and alpha becomes 1.
    Color fromInt = ColorUtils::ConvertInt(0xff8000);
    EXPECT_EQ(fromInt, Color(1, 128 / 255.f, 0, 1));
    // The unsigned form has alpha in its lowest byte: 0x80 gives 128 / 255.
    Color fromUint = ColorUtils::Convert(0x00ff0080u);
    EXPECT_EQ(fromUint, Color(0, 1, 0, 128 / 255.f));
    // Each channel is a weighted sum and alpha is treated like the rest: 1 * 0.5 + 0.5 * 0.5 =
    // 0.75.
    Color blend = ColorUtils::Blend({1, 0, 0, 1}, {0, 0, 1, 0.5f}, 0.5f, 0.5f);
    EXPECT_EQ(blend, Color(0.5f, 0, 0.5f, 0.75f));
}

TEST(Colours, SaturationChangesKeepHueAndValueAndComeOutOpaque) {
    // The first argument is the new saturation. Pure red has value 1, so green and blue rise to 1
    // - 0.5 = 0.5. The incoming alpha of 0.5 is dropped.
    Color half = ColorUtils::UpdateS(0.5f, {1, 0, 0, 0.5f});
    EXPECT_FLOAT_EQ(half.a, 1.f);
    EXPECT_FLOAT_EQ(half.r, 1.f);
    EXPECT_FLOAT_EQ(half.g, 0.5f);
    EXPECT_FLOAT_EQ(half.b, 0.5f);
    // Without saturation the channels meet at the value, which is the largest one, 0.6.
    Color grey = ColorUtils::UpdateS(0, {0.2f, 0.6f, 0.4f, 1});
    EXPECT_FLOAT_EQ(grey.r, 0.6f);
    EXPECT_FLOAT_EQ(grey.g, 0.6f);
    // This colour is already fully saturated, so setting 1 must give it back, apart from rounding.
    Color same = ColorUtils::UpdateS(1, {0, 0.5f, 1, 1});
    EXPECT_NEAR(same.g, 0.5f, 1e-6f);
    EXPECT_NEAR(same.b, 1.f, 1e-6f);
}

TEST(Colours, ThePaylinePaletteFadesEachColourToItsOwnHueAtSaturationPointNine) {
    const auto palette = paylineColours();
    // The two arrays run in parallel, and the sizes are asserted first because the lines below
    // index into both.
    ASSERT_EQ(palette.colorArray.colors.size(), 78u);
    ASSERT_EQ(palette.endColors.size(), 78u);
    EXPECT_EQ(palette.colorArray.colors.front(), ColorUtils::ConvertInt(0xC0FFFF));
    EXPECT_EQ(palette.colorArray.colors.back(), ColorUtils::ConvertInt(0x80FFC0));
    // 0xFFA080 has value 1: at saturation 0.9 the lowest channel drops to 0.1 and the middle one
    // keeps its place between them.
    const Color fade = palette.endColors[13];
    EXPECT_FLOAT_EQ(fade.r, 1.f);
    EXPECT_NEAR(fade.b, 0.1f, 1e-5f);
    // With 0xA0 = 160 and 0x80 = 128 this is 1 - 0.9 * 95 / 127, about 0.327.
    EXPECT_NEAR(fade.g, 1 - 0.9f * (1 - 0xA0 / 255.f) / (1 - 0x80 / 255.f), 1e-5f);
    EXPECT_FLOAT_EQ(fade.a, 1.f);
}
