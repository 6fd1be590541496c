/*
 * Checks what the rectangle, rounded rectangle and ellipse shapes compute, draw and copy, and
 * which kinds MakeShape builds. MakeShapeAt gives a shape two corners, a line size and two
 * distinct colours but leaves the bounds alone, so tests that read bounds call RecomputeBounds
 * first. Painting goes to a RecordingCanvas, and the figures it kept are compared with the
 * expected type, pixels, pen and brush.
 */
#include "objects/Shape.h"

#include "model/ObjectCollection.h"
#include "platform/headless/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace zolt {
namespace {

using testing::DrawnFigure;
using testing::RecordingCanvas;

template <class Kind>
std::unique_ptr<Shape> MakeShapeAt(double x1, double y1, double x2, double y2) {
    auto s = std::make_unique<Kind>();
    s->first = RealPoint(Point{x1, y1});
    s->second = RealPoint(Point{x2, y2});
    s->lineSize = 8.0;
    s->lineColour = {10, 20, 30};
    s->fillColour = {200, 100, 50};
    return s;
}

TEST(ShapeTest, BoundsAreTheCornersEnlargedByHalfTheLineSize) {
    auto s = MakeShapeAt<RectShape>(10, 20, 110, 70);
    s->RecomputeBounds();
    // Half of the line size 8 is 4, so the left edge goes from 10 to 6 and the right from 110 to
    // 114. The centre is the middle of the corners: (10 + 110) / 2 = 60 and (20 + 70) / 2 = 45.
    EXPECT_EQ(s->bounds, (RealRect{6, 16, 114, 74}));
    EXPECT_EQ(Point(s->centre), (Point{60, 45}));
}

TEST(ShapeTest, EachKindPaintsItsOwnFigureWithThePenAndFill) {
    struct Case {
        std::unique_ptr<Shape> shape;
        ObjectKind kind;
        DrawnFigure::Type figure;
    };
    // A plain array, because Case owns its shape through a unique_ptr and a std::vector could not
    // copy it out of an initializer list.
    Case cases[] = {
        {MakeShapeAt<RectShape>(10.4, 20.6, 110, 70), ObjectKind::Rectangle,
         DrawnFigure::Type::Rectangle},
        {MakeShapeAt<RoundRectShape>(10.4, 20.6, 110, 70), ObjectKind::RoundRectangle,
         DrawnFigure::Type::RoundRectangle},
        {MakeShapeAt<EllipseShape>(10.4, 20.6, 110, 70), ObjectKind::Ellipse,
         DrawnFigure::Type::Ellipse},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        EXPECT_EQ(c.shape->Kind(), c.kind);
        for (const bool filled : {false, true}) {
            c.shape->filled = filled;
            RecordingCanvas canvas;
            c.shape->Paint(canvas, {0, 0, 1, 1});
            ASSERT_EQ(canvas.Figures().size(), 1u);
            const DrawnFigure& f = canvas.Figures()[0];
            EXPECT_EQ(f.type, c.figure);
            // Corners round to the nearest pixel: 10.4 becomes 10 and 20.6 becomes 21, where
            // truncation would give 20.
            EXPECT_EQ(f.rect, (IntRect{10, 21, 110, 70}));
            EXPECT_EQ(f.pen, Pen::Solid({10, 20, 30}, 8));
            EXPECT_EQ(f.brush.style, filled ? BrushStyle::Solid : BrushStyle::Hollow);
            if (filled) {
                EXPECT_EQ(f.brush.colour, (Colour{200, 100, 50}));
            }
            // The previous pen and brush are back.
            EXPECT_EQ(canvas.CurrentPen(), Pen{});
            EXPECT_EQ(canvas.CurrentBrush(), Brush{});
        }
    }
}

TEST(ShapeTest, RoundedCornersAreAFifthOfTheMeanSide) {
    RoundRectShape s;
    s.second = RealPoint(Point{100, 50});
    // (100 + 50) / 2 is 75, and a fifth of that is 15.
    EXPECT_EQ(s.CornerSize(), 15);
    RecordingCanvas canvas;
    s.Draw(canvas, 1);
    EXPECT_EQ(canvas.Figures().at(0).corner, (IntSize{15, 15}));
}

TEST(ShapeTest, DuplicateMakesASelectedCopyOfTheSameKindAndMovesTheSource) {
    auto s = MakeShapeAt<EllipseShape>(10, 20, 110, 70);
    s->filled = true;
    // Done before copying, so that the comparison of bounds below is between computed values.
    s->RecomputeBounds();
    s->selected = false;
    ObjectCollection paste;
    ASSERT_TRUE(s->DuplicateInto(paste, 12));
    ASSERT_EQ(paste.Count(), 1);
    // A reference cast throws on a copy of another kind, which fails the test.
    const auto& copy = dynamic_cast<const EllipseShape&>(paste.At(0));
    EXPECT_TRUE(copy.selected);
    EXPECT_EQ(Point(copy.first), (Point{22, 32}));
    EXPECT_EQ(Point(copy.second), (Point{122, 82}));
    EXPECT_EQ(Point(s->first), (Point{22, 32})); // the source moved first
    EXPECT_EQ(copy.bounds, s->bounds);           // bounds are copied as they are
    EXPECT_TRUE(copy.filled);
    EXPECT_EQ(copy.lineColour, s->lineColour);
    EXPECT_EQ(copy.fillColour, s->fillColour);
    EXPECT_EQ(double(copy.lineSize), 8.0);
}

TEST(ShapeTest, MakeShapeKnowsOnlyTheThreeShapeKinds) {
    EXPECT_EQ(MakeShape(ObjectKind::Rectangle)->Kind(), ObjectKind::Rectangle);
    EXPECT_EQ(MakeShape(ObjectKind::RoundRectangle)->Kind(), ObjectKind::RoundRectangle);
    EXPECT_EQ(MakeShape(ObjectKind::Ellipse)->Kind(), ObjectKind::Ellipse);
    // Line and Stroke give a null pointer, so a caller has to test the result before using it.
    EXPECT_EQ(MakeShape(ObjectKind::Line), nullptr);
    EXPECT_EQ(MakeShape(ObjectKind::Stroke), nullptr);
}

} // namespace
} // namespace zolt
