#pragma once

#include "model/DrawingObject.h"
#include "model/Point.h"
#include "model/Real48.h"
#include "objects/LineSettings.h"
#include "platform/Colour.h"

#include <cstdint>

namespace zolt {

// A straight segment from start to end, drawn with a pen of lineSize and
// lineColour. Start and end keep the direction the line was drawn in; unlike
// a shape, a line turns when rotated and slants when skewed.
//
// A line size below 0 (only a drawing file can hold one) is kept as stored,
// and painted and bounded as 0.
class Line final : public DrawingObject {
public:
    Line() = default;

    ObjectKind Kind() const override { return ObjectKind::Line; }

    // The line tool's press: start (and the anchor) at the point, the pen
    // from the settings. The end follows at the release.
    void Begin(Point startPoint, const LineSettings& settings);
    void SetEnd(IntPoint point) { end = RealPoint(Point{double(point.x), double(point.y)}); }
    IntPoint GetStart() const { return RoundPoint(start); }
    double GetLineSize() const { return lineSize; }
    // The line size the line is painted and bounded with: never below 0.
    double DrawnLineSize() const;

    // bounds := the box of start and end, each edge moved outwards by half
    // the line size; centre := its middle.
    void RecomputeBounds() override;

    // Line size + increment (stopping at 0), colour components + their
    // increments (held to 0-255).
    void AlterByIncrements(const ObjectIncrements& increments) override;

    void Shift(double dx, double dy) override;
    // Refused, leaving the line as it was, when the new line size would be
    // wider than the new bounds or higher than them. Otherwise start and end
    // sit on the diagonal of the scaled bounds they ran along before, inside
    // by half the new line size; a negative scale mirrors that diagonal.
    void Scale(double sx, double sy, double px, double py) override;
    // Turns start and end about the pivot; bounds follow, centre stays.
    void Rotate(double angle, double px, double py) override;
    // Moves start and end sideways by the skew's displacement at their own
    // heights; bounds follow, centre stays.
    void Skew(const SkewParameters& skew) override;

    // Pen of width round(line size) in lineColour from the rounded start to
    // the rounded end. Paint ignores the update rectangle.
    void Paint(Canvas& canvas, const IntRect& update) override;
    void Draw(Canvas& canvas, std::int32_t printScale) override;

    // A selected copy; a non-zero offset first moves this line's start and
    // end by it in x and y.
    bool DuplicateInto(ObjectCollection& collection, std::int16_t offset) override;

    RealPoint start;
    RealPoint end;
    Real48 lineSize;
    Colour lineColour = kBlack;

private:
    // bounds := the box of start and end grown by half the line size,
    // centre untouched.
    void BoundEnds();
};

} // namespace zolt
