/*
 * Checks how rectangles and ellipses are created, altered, scaled, rotated, skewed and shifted. A
 * shape is held as an upper left and a lower right corner with a line size, and its bounds lie
 * half that size outside the corners. Scaling works on the bounds and puts the corners back inside
 * them, while rotation and skewing carry the outline along without changing its form. Corners,
 * size and bounds must agree after an edit, so expected bounds are often derived from expected
 * corners.
 */
#include "model/ObjectCollection.h"
#include "objects/Shape.h"
#include "platform/headless/RecordingCanvas.h"

#include <cmath>
#include <gtest/gtest.h>

namespace zolt {
namespace {

using testing::RecordingCanvas;

// A rectangle between the corners with the given line size, its bounds
// computed.
RectShape RectangleAt(double x1, double y1, double x2, double y2, double size) {
    RectShape s;
    s.first = RealPoint(Point{x1, y1});
    s.second = RealPoint(Point{x2, y2});
    s.lineSize = size;
    s.RecomputeBounds();
    return s;
}

TEST(ShapeCreation, CornersComeOutOrderedWhicheverWayTheDragWent) {
    struct Case {
        const char* name;
        IntPoint press, release;
    } cases[] = {
        {"down and right", {10, 20}, {110, 70}},
        {"up and left", {110, 70}, {10, 20}},
        {"up and right", {10, 70}, {110, 20}},
        {"down and left", {110, 20}, {10, 70}},
    };
    ShapeSettings settings;
    settings.lineSize = 6;
    settings.lineColour = {1, 2, 3};
    settings.filled = true;
    settings.fillColour = {4, 5, 6};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EllipseShape s;
        s.selected = false;
        s.Begin({double(c.press.x), double(c.press.y)}, settings);
        // Read before the release point is set, while the first corner is still the press point;
        // afterwards the corners are sorted.
        EXPECT_EQ(s.GetFirstCorner(), c.press);
        s.SetSecondCorner(c.release);
        s.RecomputeBounds();
        EXPECT_EQ(Point(s.first), (Point{10, 20}));
        EXPECT_EQ(Point(s.second), (Point{110, 70}));
        // Half the line size outside the corners.
        EXPECT_EQ(s.bounds, (RealRect{7, 17, 113, 73}));
        EXPECT_EQ(Point(s.centre), (Point{60, 45}));
        // The anchor stays at the press point even where that is no longer the first corner.
        EXPECT_EQ(Point(s.anchor), (Point{double(c.press.x), double(c.press.y)}));
        EXPECT_TRUE(s.selected);
        EXPECT_EQ(s.GetLineSize(), 6.0);
        EXPECT_EQ(s.lineColour, (Colour{1, 2, 3}));
        EXPECT_TRUE(s.filled);
        EXPECT_EQ(s.fillColour, (Colour{4, 5, 6}));
    }
}

// The increments are given by position: size, three line channels, the fill toggle, three fill
// channels. The fill row gives 10 + 250 = 260, stopped at 255, then 20 - 15 = 5 and 30 + 5 = 35.
TEST(ShapeAlter, ChangesSizeAndColoursByTheIncrementsWithinTheirLimits) {
    struct Case {
        const char* name;
        double size;
        ObjectIncrements increments;
        double newSize;
        Colour line, fill;
        bool filled;
    } cases[] = {
        {"nothing", 4, {}, 4, {0, 100, 255}, {10, 20, 30}, false},
        {"grows", 4, {3}, 7, {0, 100, 255}, {10, 20, 30}, false},
        {"line colour up by 300", 4, {0, 300, 300, 300}, 4, {255, 255, 255}, {10, 20, 30}, false},
        {"line colour down by 300", 4, {0, -300, -300, -300}, 4, {0, 0, 0}, {10, 20, 30}, false},
        {"fill colour", 4, {0, 0, 0, 0, false, 250, -15, 5}, 4, {0, 100, 255}, {255, 5, 35}, false},
        {"toggle fill", 4, {0, 0, 0, 0, true}, 4, {0, 100, 255}, {10, 20, 30}, true},
        // The size stops at 0 rather than turning the bounds inside out.
        {"shrinks to 0", 4, {-10}, 0, {0, 100, 255}, {10, 20, 30}, false},
        {"shrinks exactly to 0", 4, {-4}, 0, {0, 100, 255}, {10, 20, 30}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectShape s = RectangleAt(10, 20, 110, 70, c.size);
        s.lineColour = {0, 100, 255};
        s.fillColour = {10, 20, 30};
        s.AlterByIncrements(c.increments);
        EXPECT_EQ(s.GetLineSize(), c.newSize);
        EXPECT_EQ(s.lineColour, c.line);
        EXPECT_EQ(s.fillColour, c.fill);
        EXPECT_EQ(s.filled, c.filled);
        const double w = c.newSize / 2;
        EXPECT_EQ(s.bounds, (RealRect{10 - w, 20 - w, 110 + w, 70 + w}));
        EXPECT_LE(s.bounds.left, s.bounds.right);
    }
}

TEST(ShapeAlter, ToggleFillTwiceLeavesTheFillAsItWas) {
    RectShape s = RectangleAt(0, 0, 10, 10, 1);
    ObjectIncrements toggle;
    toggle.toggleFill = true;
    s.AlterByIncrements(toggle);
    s.AlterByIncrements(toggle);
    EXPECT_FALSE(s.filled);
}

// Only a drawing file can hold a size below 0.
TEST(ShapeAlter, ASizeBelowZeroIsKeptButPaintedAndBoundedAsZero) {
    RectShape s = RectangleAt(10, 20, 110, 70, -6);
    EXPECT_EQ(s.bounds, (RealRect{10, 20, 110, 70}));
    // A size increment of 0 does not touch the size, so a mere colour change does not raise -6 to
    // 0.
    s.AlterByIncrements({0, 5});
    EXPECT_EQ(s.GetLineSize(), -6.0);
    RecordingCanvas canvas;
    s.Paint(canvas, {});
    EXPECT_EQ(canvas.Figures().at(0).pen.width, 0);
    // An increment starts from the stored size and stops at 0.
    s.AlterByIncrements({2});
    EXPECT_EQ(s.GetLineSize(), 0.0);
}

// The new size is the old one times the mean of the two scales without signs: 8 * (1 + 999) / 200
// = 40. A pen wider than the new bounds would leave no room for the corners inside them, so the
// scaling is dropped as a whole and the shape stays as it was.
TEST(ShapeScale, RefusedWhenTheNewPenWouldBeWiderThanTheNewBounds) {
    // Corners 10 apart, size 8: bounds 18 x 18.
    struct Case {
        const char* name;
        double sx, sy;
        bool refused;
        double newSize;
        RealRect newBounds;
    } cases[] = {
        // New size 40, new width 0.18.
        {"1 and 999 percent", 1, 999, true, 8, {-4, -4, 14, 14}},
        // New size 4, new width and height 9.
        {"50 percent", 50, 50, false, 4, {0.5, 0.5, 9.5, 9.5}},
        {"mirrored", -100, 100, false, 8, {-4, -4, 14, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectShape s = RectangleAt(0, 0, 10, 10, 8);
        s.Scale(c.sx, c.sy, 5, 5);
        EXPECT_EQ(s.GetLineSize(), c.newSize);
        EXPECT_EQ(s.bounds, c.newBounds);
        const double w = c.newSize / 2;
        EXPECT_EQ(Point(s.first), (Point{c.newBounds.left + w, c.newBounds.top + w}));
        EXPECT_EQ(Point(s.second), (Point{c.newBounds.right - w, c.newBounds.bottom - w}));
    }
}

TEST(ShapeScale, APenExactlyAsHighAsTheNewBoundsIsAllowed) {
    // Corners 8 apart, size 8: bounds 16 x 16. 75 and 25 percent give a new
    // size of 4 and a new height of 4; 76 and 24 a new height of 3.84.
    RectShape s = RectangleAt(0, 0, 8, 8, 8);
    // Refused, since 3.84 is below 4; the next call therefore still starts from size 8.
    s.Scale(76, 24, 0, 0);
    EXPECT_EQ(s.GetLineSize(), 8.0);
    s.Scale(75, 25, 0, 0);
    EXPECT_EQ(s.GetLineSize(), 4.0);
    EXPECT_EQ(s.bounds, (RealRect{-3, -1, 9, 3}));
    // The corners meet in y: 2 inside the top at -1 and 2 inside the bottom at 3 both give 1.
    EXPECT_EQ(Point(s.first), (Point{-1, 1}));
    EXPECT_EQ(Point(s.second), (Point{7, 1}));
}

TEST(ShapeScale, AboutAPivotMovesTheCornersWithTheBounds) {
    RectShape s = RectangleAt(10, 10, 50, 30, 2); // bounds 9, 9, 51, 31
    s.Scale(200, 300, 0, 0);
    // New size 2 * 250 / 100 = 5.
    EXPECT_EQ(s.GetLineSize(), 5.0);
    EXPECT_EQ(s.bounds, (RealRect{18, 27, 102, 93}));
    // Half of 5 inside the bounds: 18 + 2.5 and 27 + 2.5. The corners are not scaled by
    // themselves, which would put the first at (20, 30).
    EXPECT_EQ(Point(s.first), (Point{20.5, 29.5}));
    EXPECT_EQ(Point(s.second), (Point{99.5, 90.5}));
}

TEST(ShapeRotate, CarriesTheOutlineRoundThePivotWithoutTurningIt) {
    struct Case {
        const char* name;
        double degrees;
        Point pivot;
        Point first, second;
    } cases[] = {
        // About its own centre the shape stays where it is.
        {"half turn about its centre", 180, {60, 45}, {10, 20}, {110, 70}},
        {"quarter turn about its centre", 90, {60, 45}, {10, 20}, {110, 70}},
        // The centre (60, 45) goes a quarter turn clockwise about (0, 0)
        // to (-45, 60).
        {"quarter turn about the origin", 90, {0, 0}, {-95, 35}, {5, 85}},
        {"half turn about a corner", 180, {10, 20}, {-90, -30}, {10, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectShape s = RectangleAt(10, 20, 110, 70, 4);
        // In effect the centre is turned and both corners move by the same step. A half turn about
        // (10, 20) takes (60, 45) to (-40, -5), and 50 and 25 less give the first corner (-90,
        // -30).
        s.Rotate(c.degrees * kPi / 180, c.pivot.x, c.pivot.y);
        // Positions get a tolerance for the rounding in sine and cosine, while width and height
        // are compared exactly further down.
        EXPECT_NEAR(s.first.x, c.first.x, 1e-9);
        EXPECT_NEAR(s.first.y, c.first.y, 1e-9);
        EXPECT_NEAR(s.second.x, c.second.x, 1e-9);
        EXPECT_NEAR(s.second.y, c.second.y, 1e-9);
        EXPECT_NEAR(s.bounds.left, c.first.x - 2, 1e-9);
        EXPECT_NEAR(s.bounds.bottom, c.second.y + 2, 1e-9);
        // Width and height stay exactly.
        EXPECT_EQ(s.second.x - s.first.x, 100.0);
        EXPECT_EQ(s.second.y - s.first.y, 50.0);
    }
}

TEST(ShapeSkew, MovesTheWholeShapeByTheDisplacementAtItsFirstCorner) {
    // The frame spans y 0-100 and its top edge was dragged 10 to the right.
    const SkewParameters skew{110, 100, 0, 0, 100};
    struct Case {
        const char* name;
        double y;
        double dx;
    } cases[] = {
        {"on the top edge", 0, 10},       {"a quarter down", 25, 5},
        {"on the middle line", 50, 0},    {"three quarters", 75, -5},
        {"on the bottom edge", 100, -10}, {"above the frame", -20, 10},
        {"below the frame", 130, -10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second corner lies 30 lower, yet moves by the same dx, as the first corner alone
        // decides. The bounds' top edge, 2 higher, does not count: at y 25 it would give 5.4
        // instead of 5.
        RectShape s = RectangleAt(20, c.y, 60, c.y + 30, 4);
        const RealPoint centre = s.centre;
        s.Skew(skew);
        EXPECT_DOUBLE_EQ(s.first.x, 20 + c.dx);
        EXPECT_DOUBLE_EQ(s.second.x, 60 + c.dx);
        EXPECT_EQ(s.first.y, c.y);
        EXPECT_EQ(s.second.y, c.y + 30);
        EXPECT_DOUBLE_EQ(s.bounds.left, 18 + c.dx);
        // The stored centre does not follow a skew, although it does follow a shift.
        EXPECT_EQ(s.centre, centre);
    }
}

TEST(ShapeSkew, AFlatSelectionMovesNothing) {
    // A rectangle without height and line size 0: the frame's top and
    // bottom are the same height.
    RectShape s = RectangleAt(20, 50, 60, 50, 0);
    s.Skew({130, 100, 0, 50, 50});
    EXPECT_EQ(Point(s.first), (Point{20, 50}));
    EXPECT_EQ(Point(s.second), (Point{60, 50}));
    EXPECT_EQ(s.bounds, (RealRect{20, 50, 60, 50}));
}

TEST(ShapeShift, MovesCornersBoundsAnchorAndCentre) {
    RectShape s = RectangleAt(10, 20, 110, 70, 4);
    // The helper sets no anchor, so it is given one here to see it move along.
    s.anchor = RealPoint(Point{10, 20});
    s.Shift(5, -7);
    EXPECT_EQ(Point(s.first), (Point{15, 13}));
    EXPECT_EQ(Point(s.second), (Point{115, 63}));
    EXPECT_EQ(s.bounds, (RealRect{13, 11, 117, 65}));
    EXPECT_EQ(Point(s.anchor), (Point{15, 13}));
    EXPECT_EQ(Point(s.centre), (Point{65, 38}));
}

} // namespace
} // namespace zolt
