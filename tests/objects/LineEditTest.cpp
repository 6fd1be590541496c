/*
 * Checks how a line changes when it is drawn, scaled, rotated, skewed, altered or shifted, with
 * the expected numbers worked out by hand. A line is held as two directed end points and a size,
 * and its bounds are the box round the ends widened by half the size. The edits have to keep these
 * in step, so many tests compare ends and bounds together. Setting the fields directly leaves the
 * bounds behind, which is why the helper recomputes them before handing a line out.
 */
#include "objects/Line.h"
#include "platform/headless/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace zolt {
namespace {

using testing::RecordingCanvas;

Line LineAt(double x1, double y1, double x2, double y2, double size) {
    Line l;
    l.start = RealPoint(Point{x1, y1});
    l.end = RealPoint(Point{x2, y2});
    l.lineSize = size;
    l.RecomputeBounds();
    return l;
}

TEST(LineCreation, KeepsTheDirectionItWasDrawnIn) {
    LineSettings settings;
    settings.lineSize = 6;
    settings.lineColour = {7, 8, 9};
    Line l;
    l.selected = false;
    l.Begin({110, 70}, settings);
    EXPECT_EQ(l.GetStart(), (IntPoint{110, 70}));
    l.SetEnd({10, 20});
    l.RecomputeBounds();
    EXPECT_EQ(Point(l.start), (Point{110, 70}));
    EXPECT_EQ(Point(l.end), (Point{10, 20}));
    // The lowest and highest coordinates are 10, 20 and 110, 70; half of size 6 takes them out by
    // 3. The ends themselves are not sorted.
    EXPECT_EQ(l.bounds, (RealRect{7, 17, 113, 73}));
    EXPECT_EQ(Point(l.anchor), (Point{110, 70}));
    EXPECT_TRUE(l.selected);
    EXPECT_EQ(l.GetLineSize(), 6.0);
    EXPECT_EQ(l.lineColour, (Colour{7, 8, 9}));
}

// The size grows by the mean of the two scales without their signs: 150 and 150 percent of 4 give
// 6. The ends lie half the new size inside the scaled bounds, so 18 and 102 with size 4 give 20
// and 100. A negative scale swaps the ends across that axis.
TEST(LineScale, PutsTheEndsOnTheSameDiagonalOfTheNewBounds) {
    struct Case {
        const char* name;
        Point start, end;
        double size, sx, sy;
        Point pivot;
        double newSize;
        Point newStart, newEnd;
    } cases[] = {
        // Bounds 9, 9, 51, 31 become 18, 18, 102, 62; the new size is 4.
        {"doubled about the origin",
         {10, 10},
         {50, 30},
         2,
         200,
         200,
         {0, 0},
         4,
         {20, 20},
         {100, 60}},
        // Bottom right to top left, 150 % about the centre (60, 50): bounds
        // 18, 18, 102, 82 become -3, 2, 123, 98, the new size is 6.
        {"drawn backwards keeps its direction",
         {100, 80},
         {20, 20},
         4,
         150,
         150,
         {60, 50},
         6,
         {120, 95},
         {0, 5}},
        {"rising diagonal", {10, 30}, {50, 10}, 2, 200, 200, {0, 0}, 4, {20, 60}, {100, 20}},
        // Mirrored about x = 30: the bounds stay, the diagonal flips.
        {"mirrored left to right",
         {10, 10},
         {50, 30},
         2,
         -100,
         100,
         {30, 20},
         2,
         {50, 10},
         {10, 30}},
        {"mirrored top to bottom",
         {10, 10},
         {50, 30},
         2,
         100,
         -100,
         {30, 20},
         2,
         {10, 30},
         {50, 10}},
        {"mirrored both ways", {10, 10}, {50, 30}, 2, -100, -100, {30, 20}, 2, {50, 30}, {10, 10}},
        // A horizontal line stays horizontal when both scales agree.
        {"horizontal", {10, 20}, {50, 20}, 4, 50, 50, {10, 20}, 2, {10, 20}, {30, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line l = LineAt(c.start.x, c.start.y, c.end.x, c.end.y, c.size);
        l.Scale(c.sx, c.sy, c.pivot.x, c.pivot.y);
        EXPECT_EQ(l.GetLineSize(), c.newSize);
        EXPECT_EQ(Point(l.start), c.newStart);
        EXPECT_EQ(Point(l.end), c.newEnd);
        // Mirroring turns the edges round, so they have to be put back in order.
        EXPECT_LE(l.bounds.left, l.bounds.right);
        EXPECT_LE(l.bounds.top, l.bounds.bottom);
    }
}

TEST(LineScale, RefusedWhenTheNewPenWouldBeHigherThanTheNewBounds) {
    // A horizontal line of size 4 has bounds 4 high; 200 % by 100 % asks
    // for a pen of 6.
    Line l = LineAt(10, 20, 50, 20, 4);
    // The height of 4 is kept by 100 percent, while the size would go to 4 * 150 / 100 = 6. A
    // refusal leaves bounds and ends as they were, not just the size.
    const Line before = l;
    l.Scale(200, 100, 0, 0);
    EXPECT_EQ(l.GetLineSize(), 4.0);
    EXPECT_EQ(l.bounds, before.bounds);
    EXPECT_EQ(Point(l.start), Point(before.start));
    EXPECT_EQ(Point(l.end), Point(before.end));
    // Equal pen and height is allowed.
    l.Scale(100, 100, 0, 0);
    EXPECT_EQ(l.GetLineSize(), 4.0);
}

TEST(LineRotate, TurnsTheLineAndLeavesItsCentre) {
    Line l = LineAt(10, 20, 50, 20, 2); // bounds 9, 19, 51, 21
    l.centre = RealPoint(Point{30, 20});
    // A quarter turn clockwise as seen on screen, where y grows downwards: the start, 20 to the
    // left of the pivot, ends 20 above it at (30, 0). The tolerance below is for the rounding in
    // sine and cosine.
    l.Rotate(kHalfPi, 30, 20);
    EXPECT_NEAR(l.start.x, 30, 1e-9);
    EXPECT_NEAR(l.start.y, 0, 1e-9);
    EXPECT_NEAR(l.end.x, 30, 1e-9);
    EXPECT_NEAR(l.end.y, 40, 1e-9);
    EXPECT_NEAR(l.bounds.left, 29, 1e-9);
    EXPECT_NEAR(l.bounds.top, -1, 1e-9);
    EXPECT_NEAR(l.bounds.right, 31, 1e-9);
    EXPECT_NEAR(l.bounds.bottom, 41, 1e-9);
    EXPECT_EQ(Point(l.centre), (Point{30, 20}));
}

TEST(LineRotate, AboutAPointOffTheLineMovesItRound) {
    Line l = LineAt(10, 0, 20, 0, 0);
    l.Rotate(kPi, 0, 0);
    EXPECT_NEAR(l.start.x, -10, 1e-9);
    EXPECT_NEAR(l.end.x, -20, 1e-9);
    EXPECT_NEAR(l.start.y, 0, 1e-9);
}

TEST(LineSkew, EachEndMovesByTheDisplacementAtItsOwnHeight) {
    // The frame spans y 0-100; its top edge moved 10 to the right.
    Line l = LineAt(50, 0, 50, 100, 2);
    const RealPoint centre = l.centre;
    // The shift falls evenly from 10 at y 0 through 0 at y 50 to -10 at y 100, that is 10 * (50 -
    // y) / 50. The stored centre is left alone.
    l.Skew({110, 100, 0, 0, 100});
    EXPECT_EQ(Point(l.start), (Point{60, 0}));
    EXPECT_EQ(Point(l.end), (Point{40, 100}));
    EXPECT_EQ(l.bounds, (RealRect{39, -1, 61, 101}));
    EXPECT_EQ(l.centre, centre);

    // Ends at a quarter and three quarters of the height: 20 + 5 and 80 - 5.
    Line middle = LineAt(20, 25, 80, 75, 2);
    middle.Skew({110, 100, 0, 0, 100});
    EXPECT_EQ(Point(middle.start), (Point{25, 25}));
    EXPECT_EQ(Point(middle.end), (Point{75, 75}));
}

TEST(LineSkew, AFlatSelectionMovesNothing) {
    Line l = LineAt(20, 50, 80, 50, 0);
    // Top and bottom are both 50, so there is no height to spread the shift of 30 over.
    l.Skew({130, 100, 0, 50, 50});
    EXPECT_EQ(Point(l.start), (Point{20, 50}));
    EXPECT_EQ(Point(l.end), (Point{80, 50}));
    EXPECT_EQ(l.bounds, (RealRect{20, 50, 80, 50}));
}

TEST(LineAlter, SizeStopsAtZeroAndColoursStayWithinTheirRange) {
    struct Case {
        const char* name;
        ObjectIncrements increments;
        double newSize;
        Colour colour;
    } cases[] = {
        {"nothing", {}, 4, {0, 100, 255}},
        {"grows", {5}, 9, {0, 100, 255}},
        {"shrinks to 0", {-9}, 0, {0, 100, 255}},
        {"colours up by 300", {0, 300, 300, 300}, 4, {255, 255, 255}},
        {"colours down", {0, -1, -101, -300}, 4, {0, 0, 0}},
        // A line has no fill: those increments are not its own.
        {"fill increments", {0, 0, 0, 0, true, 50, 50, 50}, 4, {0, 100, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line l = LineAt(10, 20, 50, 30, 4);
        // One channel at each limit and one between, so both stops are seen: 100 - 101 ends at 0
        // and 100 + 300 at 255.
        l.lineColour = {0, 100, 255};
        l.AlterByIncrements(c.increments);
        EXPECT_EQ(l.GetLineSize(), c.newSize);
        EXPECT_EQ(l.lineColour, c.colour);
        const double w = c.newSize / 2;
        EXPECT_EQ(l.bounds, (RealRect{10 - w, 20 - w, 50 + w, 30 + w}));
    }
}

TEST(LineAlter, ASizeBelowZeroIsKeptButPaintedAndBoundedAsZero) {
    Line l = LineAt(10, 20, 50, 30, -3);
    EXPECT_EQ(l.bounds, (RealRect{10, 20, 50, 30}));
    // A size increment of 0 leaves the stored -3 alone; only the pen and the bounds treat it as 0.
    l.AlterByIncrements({0, 1, 1, 1});
    EXPECT_EQ(l.GetLineSize(), -3.0);
    RecordingCanvas canvas;
    l.Draw(canvas, 1);
    EXPECT_EQ(canvas.Figures().at(0).pen.width, 0);
}

TEST(LineShift, MovesBothEndsWithTheBounds) {
    Line l = LineAt(10, 20, 50, 30, 4);
    l.Shift(-10, 5);
    EXPECT_EQ(Point(l.start), (Point{0, 25}));
    EXPECT_EQ(Point(l.end), (Point{40, 35}));
    EXPECT_EQ(l.bounds, (RealRect{-2, 23, 42, 37}));
}

} // namespace
} // namespace zolt
