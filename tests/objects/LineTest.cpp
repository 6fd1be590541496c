/*
 * Checks that a line computes its bounds, paints itself and duplicates itself as expected. Bounds
 * and centre come from RecomputeBounds and have to be the same whichever end comes first, while
 * the ends keep their direction.
 */
#include "objects/Line.h"

#include "model/ObjectCollection.h"
#include "platform/headless/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace zolt {
namespace {

using testing::DrawnFigure;
using testing::RecordingCanvas;

// Leaves the bounds uncomputed; a test that reads them must call RecomputeBounds first.
Line LineFrom(double x1, double y1, double x2, double y2, double size) {
    Line l;
    l.start = RealPoint(Point{x1, y1});
    l.end = RealPoint(Point{x2, y2});
    l.lineSize = size;
    l.lineColour = {1, 2, 3};
    return l;
}

TEST(LineTest, BoundsHoldBothEndsInAnyDirectionPlusHalfTheLineSize) {
    struct Case {
        double x1, y1, x2, y2;
    };
    for (const Case c : {Case{10, 20, 110, 70}, Case{110, 70, 10, 20}, Case{110, 20, 10, 70}}) {
        Line l = LineFrom(c.x1, c.y1, c.x2, c.y2, 4);
        l.RecomputeBounds();
        EXPECT_EQ(l.bounds, (RealRect{8, 18, 112, 72}));
        EXPECT_EQ(Point(l.centre), (Point{60, 45}));
        // The direction is kept.
        EXPECT_EQ(Point(l.start), (Point{c.x1, c.y1}));
    }
}

TEST(LineTest, DrawsFromTheRoundedStartToTheRoundedEnd) {
    Line l = LineFrom(10.5, 20.5, 99.6, 0.4, 3.5);
    RecordingCanvas canvas;
    l.Paint(canvas, {});
    ASSERT_EQ(canvas.Figures().size(), 1u);
    const DrawnFigure& f = canvas.Figures()[0];
    EXPECT_EQ(f.type, DrawnFigure::Type::Line);
    // Halves go to the even neighbour: 10.5 gives 10, 20.5 gives 20 and the size 3.5 gives 4.
    EXPECT_EQ(f.points, (std::vector<IntPoint>{{10, 20}, {100, 0}}));
    EXPECT_EQ(f.pen, Pen::Solid({1, 2, 3}, 4));
    // Painting must not leave its own pen selected in the canvas.
    EXPECT_EQ(canvas.CurrentPen(), Pen{});
}

TEST(LineTest, DuplicateIsSelectedAndMovesTheSourceByTheOffset) {
    Line l = LineFrom(10, 20, 30, 40, 4);
    l.selected = false;
    ObjectCollection c;
    ASSERT_TRUE(l.DuplicateInto(c, 12));
    const auto& copy = dynamic_cast<const Line&>(c.At(0));
    EXPECT_TRUE(copy.selected);
    EXPECT_EQ(Point(copy.start), (Point{22, 32}));
    EXPECT_EQ(Point(copy.end), (Point{42, 52}));
    EXPECT_EQ(Point(l.start), (Point{22, 32}));
    // The source already stands at (22, 32), so an offset of 0 puts the second copy on top of it.
    ASSERT_TRUE(l.DuplicateInto(c, 0));
    EXPECT_EQ(Point(dynamic_cast<const Line&>(c.At(1)).start), (Point{22, 32}));
}

} // namespace
} // namespace zolt
