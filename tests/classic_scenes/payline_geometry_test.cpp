/*
 * Checks the geometry that turns a payline, given as one row index per column, into a drawn line.
 * BuildPaylineExpandPath yields cell centres plus one point on either edge, and RoundCornerLine
 * replaces the bends of that path with arcs. KLine and MathEx supply slopes, intersections and
 * point tests, and the PaylineComputer clipping functions find where a line leaves a symbol frame.
 * Expected values are worked out by hand in a centred coordinate system with y pointing up, so row
 * 0 has the largest y.
 */
#include "classic_scenes/paylines/k_line.h"
#include "classic_scenes/paylines/math_ex.h"
#include "classic_scenes/paylines/payline_computer.h"
#include "classic_scenes/paylines/round_corner_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace classic {
namespace {

using engine::Vec2;
using engine::Vec3;

// Compares x and y only. A z in an expected value is there to complete the Vec3 and is not
// checked.
void expectNear(Vec3 actual, Vec3 expected, const char* what, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

// The grid is fixed at 5 columns by 3 rows. The default size gives cells of 300 x 240, so the
// centres lie at x = -600 to 600 and y = 240, 0 and -240.
std::vector<Vec3> path(std::vector<int> payline, Vec2 size = {1500, 720}) {
    return PaylineComputer::BuildPaylineExpandPath(size, 5, 3, payline);
}

TEST(PaylinePath, RunsFromEdgeToEdgeThroughTheCellCentres) {
    const std::vector<Vec3> zigzag{{-750, 240, 0}, {-600, 240, 0}, {-300, 0, 0}, {0, -240, 0},
                                   {300, 0, 0},    {600, 240, 0},  {750, 240, 0}};
    auto got = path({0, 1, 2, 1, 0});
    ASSERT_EQ(got.size(), zigzag.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        expectNear(got[i], zigzag[i], "zigzag");

    // Cells are 200 x 200 here, so the bottom row is centred at y = -200. The edge points take the
    // row of their neighbouring cell, which keeps the whole path level.
    auto bottom = path({2, 2, 2, 2, 2}, {1000, 600});
    EXPECT_FLOAT_EQ(bottom.front().x, -500);
    EXPECT_FLOAT_EQ(bottom.back().x, 500);
    for (auto p : bottom)
        EXPECT_FLOAT_EQ(p.y, -200);
}

TEST(PaylinePath, AStraightLineKeepsItsPointsWhenRounded) {
    auto straight = path({1, 1, 1, 1, 1});
    RoundCornerLine round;
    round.Builder1(8, 8, 10);
    auto rounded = round.Round(straight);
    ASSERT_EQ(rounded.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i)
        expectNear(rounded[i], straight[i], "straight");

    // Two points have no corner between them, so the path must come back unchanged.
    std::vector<Vec3> two{{0, 0, 0}, {5, 5, 0}};
    EXPECT_EQ(round.Round(two), two);
}

TEST(PaylinePath, EachCornerBecomesAnArcTouchingBothLegs) {
    RoundCornerLine round;
    round.Builder1(8, 8, 10);
    // One right-angle corner at the origin: in from the left, out upward.
    auto arc = RoundCornerLine::RoundPath({-100, 0, 0}, {0, 0, 0}, {0, 100, 0}, 8, 10);
    // The last point must be the tangent point itself, although a fraction of i / count would
    // reach just 9/10 at index 9.
    ASSERT_EQ(arc.size(), 10u);
    expectNear(arc.front(), {-8, 0, 0}, "the arc starts on the first leg");
    expectNear(arc.back(), {0, 8, 0}, "and ends on the second");
    // The centre is (-8, 8); every point keeps the radius and bends toward the corner.
    for (std::size_t i = 1; i + 1 < arc.size(); ++i) {
        EXPECT_NEAR(std::hypot(arc[i].x + 8, arc[i].y - 8), 8, 1e-3f);
        // The radius test alone would also accept the upper half of the circle; y below 8 leaves
        // just the side facing the corner.
        EXPECT_LT(arc[i].y, 8);
    }
    // x steps by a tenth of the chord: the fraction is i / count.
    EXPECT_NEAR(arc[1].x, -8 + 0.8f, 1e-4f);

    // Of the seven points, the two ends stay. The path bends at x = -600, 0 and 600, and runs
    // straight through x = -300 and 300, which gives 2 + 30 + 2 = 34.
    auto zigzag = round.Round(path({0, 1, 2, 1, 0}));
    EXPECT_EQ(zigzag.size(), 2u + 3 * 10 + 2 * 1)
        << "three corners of 10 points, two straight-through points";
}

TEST(PaylineLines, SlopesIntersectionsAndPerpendiculars) {
    // A vertical line has a zero x difference, and its slope is reported as positive infinity.
    EXPECT_EQ(MathEx::ComputeLineK({3, 0, 0}, {3, 9, 0}), std::numeric_limits<float>::infinity());
    EXPECT_EQ(MathEx::ComputeLineK({0, 2, 0}, {5, 2, 0}), 0);
    EXPECT_FLOAT_EQ(MathEx::ComputeLineK({0, 0, 0}, {2, 4, 0}), 2);

    KLine vertical;
    vertical.Setup(Vec3{3, 0, 0}, Vec3{3, 9, 0});
    // isXLine marks a line of constant x and isYLine one of constant y. A vertical line has no
    // finite slope, so intersections with it need a case of their own.
    EXPECT_TRUE(vertical.isXLine);
    KLine across = vertical.GetVerticalLine({1, 5, 0});
    EXPECT_TRUE(across.isYLine);
    EXPECT_FLOAT_EQ(across.LineY, 5);
    expectNear(vertical.ComputeIntersection(across), {3, 5, 0}, "vertical meets horizontal");

    KLine rising;
    rising.Setup(Vec3{0, 0, 0}, Vec3{1, 1, 0});
    KLine falling;
    // This is y = 4 - x, which meets y = x at (2, 2). The next two checks meet y = x with x = 3
    // and y = 5.
    falling.Setup(Vec3{0, 4, 0}, Vec3{1, 3, 0});
    expectNear(rising.ComputeIntersection(falling), {2, 2, 0}, "two slopes");
    expectNear(rising.ComputeIntersection(vertical), {3, 3, 0}, "slope meets vertical");
    expectNear(rising.ComputeIntersection(across), {5, 5, 0}, "slope meets horizontal");
    KLine normal = rising.GetVerticalLine({2, 2, 0});
    // The perpendicular to slope 1 has slope -1; through (2, 2) it is y = 4 - x, hence 4 at x = 0.
    EXPECT_FLOAT_EQ(normal.k, -1);
    EXPECT_FLOAT_EQ(normal.ComputeY(0), 4);
}

TEST(PaylineClipping, TheWayOutOfASymbolFrame) {
    // From the centre of a 20 x 10 frame to a point far right and up: enter at the centre, leave
    // through the right edge.
    auto c = PaylineComputer::liang_barsky_clipper(-10, -5, 10, 5, 0, 0, 40, 10);
    // The result holds the entry point and then the exit point. The right edge is reached at 10/40
    // = 0.25 of the way and the top edge at 5/10 = 0.5, so the right edge comes first, at y = 0.25
    // * 10 = 2.5.
    EXPECT_FLOAT_EQ(c[0], 0);
    EXPECT_FLOAT_EQ(c[1], 0);
    EXPECT_FLOAT_EQ(c[2], 10);
    EXPECT_FLOAT_EQ(c[3], 2.5f);

    // In this overload the Vec2 holds half the frame's width and height, measured from the first
    // point.
    expectNear(PaylineComputer::ComputeXY2D(Vec3{0, 0, 0}, Vec2{10, 5}, Vec3{0, 50, 0}), {0, 5, 0},
               "straight up leaves through the middle of the top edge");
    expectNear(PaylineComputer::ComputeXY2D(Vec3{0, 0, 0}, Vec2{10, 5}, Vec3{-40, -10, 0}), {-10, -2.5f, 0},
               "down-left leaves through the left edge");
    expectNear(PaylineComputer::ComputeXY2D(Vec3{0, 0, 0}, Vec2{10, 5}, Vec3{4, 1, 0}), {4, 1, 0},
               "a point inside is its own way out");

    // This overload takes two points and an x, and returns the point of their line at that x. On a
    // vertical line the x fixes no single y, so the midpoint stands in.
    expectNear(PaylineComputer::ComputeXY2D(Vec3{0, 0, 0}, Vec3{10, 10, 0}, 4), {4, 4, 0}, "on a slope");
    expectNear(PaylineComputer::ComputeXY2D(Vec3{2, 0, 0}, Vec3{2, 10, 0}, 2), {2, 5, 0},
               "vertical: the middle");
}

TEST(PaylineMath, SameLineNeedsAllThreePointsInLine) {
    EXPECT_TRUE(MathEx::SameLine({0, 0, 0}, {1, 1, 0}, {5, 5, 0}));
    EXPECT_FALSE(MathEx::SameLine({0, 0, 0}, {1, 1, 0}, {5, 5.1f, 0}));
    // A leg without length has no direction to compare, so repeated points do not count as being
    // in line.
    EXPECT_FALSE(MathEx::SameLine({0, 0, 0}, {0, 0, 0}, {5, 5, 0})) << "a zero-length leg";
    EXPECT_FALSE(MathEx::SameLine({0, 0, 0}, {1, 0, 0}, {-1, 0, 0})) << "opposite directions";
    // On a circle of radius 5 around the origin, x = 3 gives y = -4 and 4, the lower one first.
    auto [low, high] = MathEx::ComputeCircleY({0, 0, 0}, 5, 3);
    EXPECT_FLOAT_EQ(low, -4);
    EXPECT_FLOAT_EQ(high, 4);
    // The first argument is the direction and the second the start. (3, 4) has length 5, so ten
    // units along it add (6, 8) to (1, 1).
    expectNear(MathEx::Move({3, 4, 0}, {1, 1, 7}, 10), {7, 9, 0}, "move along a direction");
}

} // namespace
} // namespace classic
