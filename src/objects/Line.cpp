/*
 * Holds a line as two ends and keeps its bounds half a pen width outside them. Rotating and
 * skewing move the ends first and derive bounds from them; scaling goes the other way, letting the
 * base class scale bounds and reading the ends back out. Shifting moves the ends here and leaves
 * bounds to the base class. Painting uses the ends and the pen alone.
 */
#include "objects/Line.h"

#include "model/Geometry.h"
#include "model/ObjectCollection.h"
#include "model/Round.h"
#include "objects/ShapeLineEdits.h"

#include <algorithm>
#include <memory>

namespace zolt {

// Sets neither bounds nor centre, and SetEnd doesn't either, so RecomputeBounds has to follow once
// the end is known.
void Line::Begin(Point startPoint, const LineSettings& settings) {
    start = end = RealPoint(startPoint);
    anchor = RealPoint(startPoint);
    lineSize = settings.lineSize;
    lineColour = settings.lineColour;
    selected = true;
}

double Line::DrawnLineSize() const {
    return std::max(0.0, double(lineSize));
}

void Line::BoundEnds() {
    const double w = DrawnLineSize() / 2.0;
    // The ends may lie in any order, hence min and max. A line of size 4 from (10, 50) to (30, 20)
    // gets the bounds 8, 18, 32, 52.
    bounds = {std::min<double>(start.x, end.x) - w, std::min<double>(start.y, end.y) - w,
              std::max<double>(start.x, end.x) + w, std::max<double>(start.y, end.y) + w};
}

void Line::RecomputeBounds() {
    BoundEnds();
    CentreOnBounds();
}

void Line::AlterByIncrements(const ObjectIncrements& increments) {
    lineSize = shapeline::AlteredLineSize(lineSize, increments.lineSize);
    // Recomputing also resets centre, so a change of colour alone leaves the centre as it was.
    if (increments.lineSize != 0)
        RecomputeBounds();
    lineColour = AlteredColour(lineColour, increments.red, increments.green, increments.blue);
}

void Line::Shift(double dx, double dy) {
    DrawingObject::Shift(dx, dy);
    start = RealPoint(Point{start.x + dx, start.y + dy});
    end = RealPoint(Point{end.x + dx, end.y + dy});
}

void Line::Scale(double sx, double sy, double px, double py) {
    // Must be worked out from the old bounds and before any member changes, because a refusal has
    // to leave the line intact.
    const std::optional<double> newSize = shapeline::ScaledLineSize(lineSize, bounds, sx, sy);
    if (!newSize)
        return;
    // Which ends of the diagonal start lies on; a scale that is not above 0
    // mirrors the bounds, and the diagonal with them.
    const bool startLeft = (start.x <= end.x) == (sx > 0.0);
    // With start.y 20, end.y 50 and sy -100 this is true == false, so start moves to the bottom
    // edge.
    const bool startTop = (start.y <= end.y) == (sy > 0.0);
    DrawingObject::Scale(sx, sy, px, py);
    lineSize = *newSize;
    // Needs the new lineSize. Bounds 24 wide around a pen of 4 become 12 around a pen of 2 at 50
    // percent both ways, which puts the ends 10 apart.
    const double w = DrawnLineSize() / 2.0;
    const double left = bounds.left + w;
    const double right = bounds.right - w;
    const double top = bounds.top + w;
    const double bottom = bounds.bottom - w;
    start = RealPoint(Point{startLeft ? left : right, startTop ? top : bottom});
    end = RealPoint(Point{startLeft ? right : left, startTop ? bottom : top});
}

void Line::Rotate(double angle, double px, double py) {
    const Point pivot{px, py};
    start = RealPoint(RotateAbout(pivot, start, angle));
    end = RealPoint(RotateAbout(pivot, end, angle));
    // BoundEnds rather than RecomputeBounds, which would move centre too.
    BoundEnds();
}

void Line::Skew(const SkewParameters& skew) {
    start = RealPoint(Point{start.x + SkewDisplacement(skew, start.y), start.y});
    end = RealPoint(Point{end.x + SkewDisplacement(skew, end.y), end.y});
    BoundEnds();
}

void Line::Paint(Canvas& canvas, const IntRect& update) {
    (void)update;
    Draw(canvas, 1);
}

void Line::Draw(Canvas& canvas, std::int32_t printScale) {
    (void)printScale;
    ScopedPen pen(canvas, Pen::Solid(lineColour, Round(DrawnLineSize())));
    canvas.Line(RoundPoint(start), RoundPoint(end));
}

bool Line::DuplicateInto(ObjectCollection& collection, std::int16_t offset) {
    if (offset != 0) {
        start = RealPoint(Point{start.x + offset, start.y + offset});
        end = RealPoint(Point{end.x + offset, end.y + offset});
    }
    // Copied after the move, so both lines coincide: with offset 10, a line starting at (0, 0)
    // leaves original and copy starting at (10, 10).
    auto copy = std::make_unique<Line>(*this);
    copy->selected = true;
    return collection.Append(std::move(copy));
}

} // namespace zolt
