/*
 * Pins the plane geometry helpers to values worked out by hand: directions, angles, offsets,
 * rotation, curve fitting, range mapping and bounds. Results that pass through trigonometry or
 * roots are compared within 1e-12, while the mappings and bounds must match exactly. The tests
 * share no state.
 */
#include "model/Geometry.h"

#include "model/BoundsAccumulator.h"

#include <cmath>
#include <gtest/gtest.h>

namespace zolt {
namespace {

constexpr double kDeg = kPi / 180.0;

// Two results differ from std::atan2: no movement at all gives minus a quarter turn instead of 0,
// and straight left gives -pi instead of pi.
TEST(Direction, FollowsTheSlopeRuleAtEveryEdge) {
    struct Case {
        double dx, dy, expected;
    } cases[] = {
        {0, 0, -kHalfPi},    {0, 1, kHalfPi},      {-1, 0, -kPi},
        {-5, 0, -kPi},       {-1, 1, 3 * kPi / 4}, {3, -3, -kPi / 4},
        {1, 0, 0},           {0, -1, -kHalfPi},    {-1, -1, -3 * kPi / 4},
        {1e-19, 5, kHalfPi}, {-1e-19, 5, kHalfPi}, {-1e-19, -5, -kHalfPi},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Direction(c.dx, c.dy), c.expected, 1e-12) << c.dx << "," << c.dy;
}

TEST(MeanAngle, TakesTheShortWayRound) {
    // The plain average of 170 and -170 degrees would be 0, the opposite direction.
    EXPECT_NEAR(MeanAngle(170 * kDeg, -170 * kDeg), kPi, 1e-12);
    EXPECT_NEAR(MeanAngle(-170 * kDeg, 170 * kDeg), kPi, 1e-12);
    EXPECT_NEAR(MeanAngle(10 * kDeg, 30 * kDeg), 20 * kDeg, 1e-12);
    EXPECT_NEAR(MeanAngle(10 * kDeg, -30 * kDeg), -10 * kDeg, 1e-12);
}

TEST(Geometry, DistanceMidpointPolarOffset) {
    EXPECT_DOUBLE_EQ(Distance(0, 0, 3, 4), 5.0);
    EXPECT_EQ(Midpoint({1, 2}, {3, 6}), (Point{2, 4}));
    const Point p = PolarOffset(10, kHalfPi, 5, 5);
    EXPECT_NEAR(p.x, 5, 1e-12);
    EXPECT_NEAR(p.y, 15, 1e-12);
}

TEST(Geometry, RotateAboutTurnsClockwiseOnScreen) {
    // The first point is the centre. The second lies to its right and ends up at the larger y,
    // which is below it on a screen.
    const Point p = RotateAbout({10, 10}, {20, 10}, kHalfPi);
    EXPECT_NEAR(p.x, 10, 1e-12);
    EXPECT_NEAR(p.y, 20, 1e-12);
}

TEST(Geometry, CurveFitPointIsTheWeightedBlend) {
    const Point p0{0, 0}, p1{10, 0}, p2{20, 10};
    const Point r = CurveFitPoint(p0, p1, p2);
    // Q = P1 continued straight on by |P1P2|; R = (4 P1 + Q + 3 P2) / 8.
    const double leg = std::sqrt(200.0);
    // The leg is about 14.14, so x is (40 + 24.14 + 60) / 8, about 15.52, and y is 3.75.
    EXPECT_NEAR(r.x, (4 * 10 + (10 + leg) + 3 * 20) / 8.0, 1e-12);
    EXPECT_NEAR(r.y, (0 + 0 + 3 * 10) / 8.0, 1e-12);
}

TEST(Interpolate, ClampsAndAllowsFallingMappings) {
    EXPECT_EQ(Interpolate(0, 255, -1, 0, 300), 0.0);
    EXPECT_EQ(Interpolate(0, 255, 301, 0, 300), 255.0);
    EXPECT_EQ(Interpolate(0, 255, 150, 0, 300), 127.5);
    EXPECT_EQ(Interpolate(0, 255, 300, 0, 300), 255.0);
    EXPECT_EQ(Interpolate(200, 50, 0, 0, 10), 200.0);
    EXPECT_EQ(Interpolate(200, 50, 5, 0, 10), 125.0);
    EXPECT_EQ(Interpolate(200, 50, 10, 0, 10), 50.0);
    EXPECT_GT(Interpolate(200, 50, 4, 0, 10), Interpolate(200, 50, 6, 0, 10));
}

TEST(BoundsAccumulator, StartsInsideOutAndWidens) {
    BoundsAccumulator box;
    // With the limits reversed like this, the first point added replaces all four.
    EXPECT_EQ(box.minX, 1e10);
    EXPECT_EQ(box.maxX, -1e10);
    EXPECT_EQ(box.minY, 1e10);
    EXPECT_EQ(box.maxY, -1e10);
    box.Add(5, -2);
    box.Add(-1, 7);
    EXPECT_EQ(box.Get(), (RealRect{-1.0, -2.0, 5.0, 7.0}));
}

} // namespace
} // namespace zolt
