// The steadiness weight: where strokes start and end, how it smooths, and
// that it answers to time rather than to the number of samples.
#include "brush/SteadinessFilter.h"
#include "brush/StrokeCapture.h"
#include "model/Geometry.h"
#include "platform/headless/FakeWindow.h"
#include "platform/headless/ManualClock.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zolt {
namespace {

using testing::FakeWindow;
using testing::ManualClock;

// A hand drawing a wavy line to the right: 300 pixels a second, a 6 Hz
// wave of 8 pixels, t in milliseconds.
Point Hand(double t) {
    return {100.0 + 0.3 * t, 200.0 + 8.0 * std::sin(2.0 * kPi * 6.0 * t / 1000.0)};
}

// The ticks a pen sampled `rate` times a second reports over a second.
std::vector<std::uint32_t> Ticks(int rate) {
    std::vector<std::uint32_t> ticks;
    for (int i = 0; i * 1000 <= 1000 * rate; ++i)
        ticks.push_back(std::uint32_t(std::lround(i * 1000.0 / rate)));
    return ticks;
}

TEST(SteadinessFilterTest, AtZeroTheWeightIsWhereThePenIs) {
    SteadinessFilter filter(0);
    EXPECT_FALSE(filter.Active());
    filter.Start({3, 4}, 0);
    EXPECT_EQ(filter.Follow({10.25, -7.5}, 16), (Point{10.25, -7.5}));
    EXPECT_EQ(filter.CatchUp(), (std::vector<Point>{{10.25, -7.5}}));
}

// A pen that jumps and stays: the weight sets off at rest, comes closer
// every moment without ever passing the pen, the more slowly the steadier.
TEST(SteadinessFilterTest, TheWeightApproachesAJumpWithoutSwingingPast) {
    double reachedAt30 = 0.0;
    for (const int steadiness : {30, 70}) {
        SteadinessFilter filter(steadiness);
        filter.Start({0, 0}, 0);
        double before = 0.0;
        for (std::uint32_t t = 1; t <= 400; ++t) {
            const double x = filter.Follow({100, 0}, t).x;
            EXPECT_GT(x, before) << steadiness << " at " << t;
            EXPECT_LT(x, 100.0) << steadiness << " at " << t;
            before = x;
            if (t == 100 && steadiness == 30)
                reachedAt30 = x;
            if (t == 100 && steadiness == 70)
                EXPECT_LT(x, reachedAt30 - 20.0);
        }
        EXPECT_GT(before, 90.0) << steadiness;
    }
}

// The same motion of the hand sampled at 60 and at 240 Hz moves the weight
// the same way: at the moments both rates sample it lies within a quarter of
// a pixel, where it trails the pen by a dozen and more.
TEST(SteadinessFilterTest, SixtyAndTwoHundredFortyHertzMoveTheWeightAlike) {
    SteadinessFilter slow(50);
    SteadinessFilter fast(50);
    slow.Start(Hand(0), 0);
    fast.Start(Hand(0), 0);
    std::vector<Point> atSlowTicks;
    for (const std::uint32_t t : Ticks(60))
        atSlowTicks.push_back(slow.Follow(Hand(t), t));
    std::size_t compared = 0;
    double farthest = 0.0;
    double lag = 0.0;
    const std::vector<std::uint32_t> slowTicks = Ticks(60);
    for (const std::uint32_t t : Ticks(240)) {
        const Point weight = fast.Follow(Hand(t), t);
        const auto at = std::find(slowTicks.begin(), slowTicks.end(), t);
        if (at == slowTicks.end())
            continue;
        ++compared;
        farthest =
            std::max(farthest, Distance(weight, atSlowTicks[std::size_t(at - slowTicks.begin())]));
        lag = std::max(lag, Distance(weight, Hand(t)));
    }
    EXPECT_EQ(compared, slowTicks.size());
    EXPECT_LT(farthest, 0.25);
    EXPECT_GT(lag, 12.0);
}

// The capture at work: fixed nib, uniform, the default nib (size 49).
class SteadyCaptureTest : public ::testing::Test {
protected:
    PenSample At(Point p) const { return {p, 1.0, 0.0, 0.0, clock.TickCount()}; }

    // The hand's path sampled `rate` times a second from press to release,
    // with steadiness s; the finished stroke.
    std::unique_ptr<Stroke> Draw(int rate, std::int32_t steadiness) {
        PenResponse pen;
        pen.settings.steadiness = steadiness;
        const std::vector<std::uint32_t> ticks = Ticks(rate);
        clock.Set(ticks.front());
        capture.BeginStroke(brush, pen, At(Hand(0)), {});
        for (std::size_t i = 1; i + 1 < ticks.size(); ++i) {
            clock.Set(ticks[i]);
            capture.Sample(window, At(Hand(ticks[i])), {}, false);
        }
        clock.Set(ticks.back());
        return capture.EndStroke(window, At(Hand(ticks.back())), {});
    }

    ManualClock clock{0};
    FakeWindow window;
    BrushSettings brush;
    StrokeCapture capture{clock};
};

Point Centre(const BrushMark& mark) {
    const NibEnds e = mark.GetEnds();
    return {(e.x1 + e.x2) / 2.0, (e.y1 + e.y2) / 2.0};
}

// The nearest a point comes to a polyline.
double DistanceToPath(Point p, const std::vector<Point>& path) {
    double nearest = Distance(p, path.front());
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Point a = path[i - 1];
        const Point d = path[i] - a;
        const double length2 = d.x * d.x + d.y * d.y;
        double t = length2 > 0 ? ((p.x - a.x) * d.x + (p.y - a.y) * d.y) / length2 : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        nearest = std::min(nearest, Distance(p, a + d * t));
    }
    return nearest;
}

std::vector<Point> Centres(const Stroke& stroke) {
    std::vector<Point> centres;
    for (const BrushMark& mark : stroke.marks)
        centres.push_back(Centre(mark));
    return centres;
}

TEST_F(SteadyCaptureTest, AStrokeStartsAtThePressAndEndsAtTheRelease) {
    for (const std::int32_t steadiness : {30, 70, 100}) {
        const std::unique_ptr<Stroke> stroke = Draw(60, steadiness);
        ASSERT_NE(stroke, nullptr);
        const std::vector<Point> centres = Centres(*stroke);
        EXPECT_EQ(centres.front(), Hand(0)) << steadiness;
        const Point release = Hand(1000);
        EXPECT_LE(Distance(centres.back(), {std::round(release.x), std::round(release.y)}), 0.5)
            << steadiness;
    }
}

TEST_F(SteadyCaptureTest, WhileThePenMovesTheBrushTrailsIt) {
    PenResponse pen;
    pen.settings.steadiness = 30;
    capture.BeginStroke(brush, pen, At(Hand(0)), {});
    for (std::uint32_t t = 16; t <= 480; t += 16) { // the last one used
        clock.Set(t);
        capture.Sample(window, At(Hand(t)), {}, false);
    }
    // Twice the time constant at 0.3 pixels a millisecond: 18 pixels.
    const double behind = Hand(480).x - Centre(capture.StrokeInProgress()->marks.Last()).x;
    EXPECT_NEAR(behind, 18.0, 1.0);
    capture.EndStroke();
}

// The catch-up continues the way the weight was going and marks it: no
// mark is a jump of more than the stroke's usual steps.
TEST_F(SteadyCaptureTest, TheCatchUpMarksTheWayToTheRelease) {
    const std::unique_ptr<Stroke> stroke = Draw(60, 70);
    ASSERT_NE(stroke, nullptr);
    const std::vector<Point> centres = Centres(*stroke);
    for (std::size_t i = 1; i < centres.size(); ++i)
        EXPECT_LT(Distance(centres[i - 1], centres[i]), 20.0) << "mark " << i;
}

// The marks of the same motion at 60 and at 240 Hz lie along one path.
TEST_F(SteadyCaptureTest, SixtyAndTwoHundredFortyHertzDrawTheSameStroke) {
    for (const std::int32_t steadiness : {0, 30, 70}) {
        const std::unique_ptr<Stroke> slow = Draw(60, steadiness);
        const std::unique_ptr<Stroke> fast = Draw(240, steadiness);
        ASSERT_NE(slow, nullptr);
        ASSERT_NE(fast, nullptr);
        const std::vector<Point> fastPath = Centres(*fast);
        double farthest = 0.0;
        for (const Point p : Centres(*slow))
            farthest = std::max(farthest, DistanceToPath(p, fastPath));
        EXPECT_LT(farthest, 1.5) << steadiness;
        if (steadiness > 0) // both end at the release
            EXPECT_EQ(Centres(*slow).back(), fastPath.back()) << steadiness;
    }
}

// Steadiness smooths the wave away: the steadier, the flatter the stroke.
TEST_F(SteadyCaptureTest, TheSteadierTheFlatterTheWave) {
    double previous = 1e9;
    for (const std::int32_t steadiness : {0, 30, 70}) {
        const std::unique_ptr<Stroke> stroke = Draw(240, steadiness);
        ASSERT_NE(stroke, nullptr);
        double swing = 0.0;
        for (const Point p : Centres(*stroke))
            if (p.x > 160 && p.x < 340) // away from the ends
                swing = std::max(swing, std::fabs(p.y - 200.0));
        EXPECT_LT(swing, previous) << steadiness;
        previous = swing;
    }
    EXPECT_LT(previous, 4.0);
}

// A click stays a click: no movement, no catch-up mark.
TEST_F(SteadyCaptureTest, AClickWithSteadinessLaysNoSecondMark) {
    PenResponse pen;
    pen.settings.steadiness = 50;
    capture.BeginStroke(brush, pen, At({40, 40}), {});
    clock.Advance(100);
    EXPECT_EQ(capture.EndStroke(window, At({40, 40}), {}), nullptr);
}

} // namespace
} // namespace zolt
