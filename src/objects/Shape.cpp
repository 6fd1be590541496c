/*
 * Implements what rectangles, rounded rectangles and ellipses have in common, leaving only the
 * figure and the copy to the derived classes. The corners mark the middle of the pen, and bounds
 * lie half a pen outside them. Rotating and skewing place the corners and then rebuild bounds,
 * while scaling has the base class scale bounds and then sets the corners inside them. The
 * operations count on first being top left and second bottom right, which SetSecondCorner
 * establishes.
 */
#include "objects/Shape.h"

#include "model/Geometry.h"
#include "model/ObjectCollection.h"
#include "model/Round.h"
#include "objects/ShapeLineEdits.h"

#include <algorithm>
#include <utility>

namespace zolt {

void Shape::Begin(Point start, const ShapeSettings& settings) {
    first = second = RealPoint(start);
    anchor = RealPoint(start);
    lineSize = settings.lineSize;
    lineColour = settings.lineColour;
    filled = settings.filled;
    fillColour = settings.fillColour;
    selected = true;
}

// Each axis is ordered on its own: a press at (50, 20) and a release at (10, 60) give first (10,
// 20) and second (50, 60). After a swap first no longer holds the press point, so a further call
// would measure from the wrong corner.
void Shape::SetSecondCorner(IntPoint corner) {
    second = RealPoint(Point{double(corner.x), double(corner.y)});
    if (second.x < first.x)
        std::swap(first.x, second.x);
    if (second.y < first.y)
        std::swap(first.y, second.y);
}

double Shape::DrawnLineSize() const {
    return std::max(0.0, double(lineSize));
}

void Shape::BoundCorners() {
    const double w = DrawnLineSize() / 2.0;
    // Takes the corners as ordered; unlike a line's ends they are not compared here.
    bounds = {first.x - w, first.y - w, second.x + w, second.y + w};
}

void Shape::RecomputeBounds() {
    BoundCorners();
    CentreOnBounds();
}

void Shape::AlterByIncrements(const ObjectIncrements& increments) {
    lineSize = shapeline::AlteredLineSize(lineSize, increments.lineSize);
    if (increments.lineSize != 0)
        RecomputeBounds();
    lineColour = AlteredColour(lineColour, increments.red, increments.green, increments.blue);
    if (increments.toggleFill)
        filled = !filled;
    // Applies to a hollow shape as well, where the new colour shows once the fill is switched on.
    fillColour =
        AlteredColour(fillColour, increments.fillRed, increments.fillGreen, increments.fillBlue);
}

void Shape::Shift(double dx, double dy) {
    DrawingObject::Shift(dx, dy);
    first = RealPoint(Point{first.x + dx, first.y + dy});
    second = RealPoint(Point{second.x + dx, second.y + dy});
}

// The outer bounds scale exactly, the corners only nearly. Corners 100 by 40 apart with a pen of 4
// have bounds of 104 by 44; at 200 and 100 percent these become 208 by 44 with a pen of 6, so the
// corners end up 202 by 38 apart.
void Shape::Scale(double sx, double sy, double px, double py) {
    const std::optional<double> newSize = shapeline::ScaledLineSize(lineSize, bounds, sx, sy);
    if (!newSize)
        return;
    DrawingObject::Scale(sx, sy, px, py);
    lineSize = *newSize;
    const double w = DrawnLineSize() / 2.0;
    first = RealPoint(Point{bounds.left + w, bounds.top + w});
    second = RealPoint(Point{bounds.right - w, bounds.bottom - w});
}

void Shape::Rotate(double angle, double px, double py) {
    const Point size = Point(second) - Point(first);
    // Only the middle turns. A half turn about (0, 0) takes corners (20, 15) and (40, 25) to (-40,
    // -25) and (-20, -15), still in order.
    const Point middle = RotateAbout({px, py}, Midpoint(first, second), angle);
    first = RealPoint(middle - size * 0.5);
    second = RealPoint(Point(first) + size);
    BoundCorners();
}

void Shape::Skew(const SkewParameters& skew) {
    // Taken before first moves, because second is rebuilt from it.
    const Point size = Point(second) - Point(first);
    first = RealPoint(Point{first.x + SkewDisplacement(skew, first.y), first.y});
    second = RealPoint(Point(first) + size);
    BoundCorners();
}

void Shape::Paint(Canvas& canvas, const IntRect& update) {
    (void)update;
    Draw(canvas, 1);
}

void Shape::Draw(Canvas& canvas, std::int32_t printScale) {
    (void)printScale;
    // Pen and brush are named objects so that both last until DrawFigure has run.
    ScopedPen pen(canvas, Pen::Solid(lineColour, Round(DrawnLineSize())));
    ScopedBrush brush(canvas,
                      filled ? Brush::Solid(fillColour) : Brush{BrushStyle::Hollow, fillColour});
    DrawFigure(canvas, {Round(first.x), Round(first.y), Round(second.x), Round(second.y)});
}

bool Shape::DuplicateInto(ObjectCollection& collection, std::int16_t offset) {
    if (offset != 0) {
        first = RealPoint(Point{first.x + offset, first.y + offset});
        second = RealPoint(Point{second.x + offset, second.y + offset});
    }
    // Copy is virtual, so the duplicate keeps its derived class; it is made after the move and
    // therefore lies exactly on this shape.
    std::unique_ptr<Shape> copy = Copy();
    copy->selected = true;
    return collection.Append(std::move(copy));
}

void RectShape::DrawFigure(Canvas& canvas, const IntRect& corners) const {
    canvas.Rectangle(corners);
}

std::int32_t RoundRectShape::CornerSize() const {
    // A fifth of the mean side, from the unrounded corners: 100 by 40 gives 140 / 2 * 0.2 = 14.
    return Round(((second.x - first.x) + (second.y - first.y)) / 2.0 * 0.2);
}

void RoundRectShape::DrawFigure(Canvas& canvas, const IntRect& corners) const {
    const std::int32_t c = CornerSize();
    canvas.RoundRectangle(corners, c, c);
}

void EllipseShape::DrawFigure(Canvas& canvas, const IntRect& corners) const {
    canvas.Ellipse(corners);
}

// A further kind of shape needs its own case here, or callers receive null. The result still needs
// Begin and SetSecondCorner.
std::unique_ptr<Shape> MakeShape(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Rectangle:
        return std::make_unique<RectShape>();
    case ObjectKind::RoundRectangle:
        return std::make_unique<RoundRectShape>();
    case ObjectKind::Ellipse:
        return std::make_unique<EllipseShape>();
    default:
        return nullptr;
    }
}

} // namespace zolt
