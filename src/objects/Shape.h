#pragma once

#include "model/DrawingObject.h"
#include "model/Point.h"
#include "model/Real48.h"
#include "objects/ShapeSettings.h"
#include "platform/Colour.h"

#include <cstdint>
#include <memory>

namespace zolt {

// An axis-aligned rectangle, rounded rectangle or ellipse: an outline drawn
// with a pen of lineSize and lineColour, its interior optionally filled with
// fillColour. The three kinds share this one layout and differ only in the
// figure they paint and the kind their copies are. A shape never turns:
// rotating or skewing it carries it along.
//
// first and second are the centre line of the pen: the top-left and
// bottom-right corners once the shape is made; bounds is that outline
// enlarged by half the line size on every side.
//
// A line size below 0 (only a drawing file can hold one) is kept as stored,
// and painted and bounded as 0.
class Shape : public DrawingObject {
public:
    // A shape tool's press: the first corner (and the anchor) at start, the
    // pen, fill and colours from the settings. The second corner follows at
    // the release.
    void Begin(Point start, const ShapeSettings& settings);
    // Stores the second corner, then puts the corners in order: first top
    // left, second bottom right.
    void SetSecondCorner(IntPoint corner);
    IntPoint GetFirstCorner() const { return RoundPoint(first); }
    double GetLineSize() const { return lineSize; }
    // The line size the shape is painted and bounded with: never below 0.
    double DrawnLineSize() const;

    // bounds := the corners enlarged by half the line size; centre := their
    // middle.
    void RecomputeBounds() override;

    // Line size + increment (stopping at 0), colour components + their
    // increments (held to 0-255), the fill toggled when asked.
    void AlterByIncrements(const ObjectIncrements& increments) override;

    void Shift(double dx, double dy) override;
    // Refused, leaving the shape as it was, when the new line size would be
    // wider than the new bounds or higher than them. Otherwise bounds are
    // scaled and the corners sit inside them by half the new line size.
    void Scale(double sx, double sy, double px, double py) override;
    // Carries the outline's centre round the pivot; the outline keeps its
    // width, height and upright orientation.
    void Rotate(double angle, double px, double py) override;
    // Moves the shape sideways by the skew's displacement at the height of
    // its first corner; the outline keeps its size, centre is not touched.
    void Skew(const SkewParameters& skew) override;

    // Pen of width round(line size) in lineColour, a solid brush of
    // fillColour when filled (hollow otherwise), then the kind's figure over
    // the rounded corners. Paint ignores the update rectangle.
    void Paint(Canvas& canvas, const IntRect& update) override;
    void Draw(Canvas& canvas, std::int32_t printScale) override;

    // A selected copy of the same kind; a non-zero offset first moves this
    // shape's corners by it in x and y.
    bool DuplicateInto(ObjectCollection& collection, std::int16_t offset) override;

    RealPoint first;
    RealPoint second;
    Real48 lineSize;
    Colour lineColour = kBlack;
    bool filled = false;
    Colour fillColour = kWhite;

protected:
    Shape() = default;
    Shape(const Shape&) = default;
    Shape& operator=(const Shape&) = default;

    // The kind's figure over the rounded corners, in the selected pen and brush.
    virtual void DrawFigure(Canvas& canvas, const IntRect& corners) const = 0;
    // A copy of this shape, of the same kind.
    virtual std::unique_ptr<Shape> Copy() const = 0;

private:
    // bounds := the corners enlarged by half the line size, centre untouched.
    void BoundCorners();
};

class RectShape final : public Shape {
public:
    RectShape() = default;
    ObjectKind Kind() const override { return ObjectKind::Rectangle; }

private:
    void DrawFigure(Canvas& canvas, const IntRect& corners) const override;
    std::unique_ptr<Shape> Copy() const override { return std::make_unique<RectShape>(*this); }
};

// The corner ellipses are round(((second x - first x) + (second y - first y))
// / 2 * 0.2) wide and high.
class RoundRectShape final : public Shape {
public:
    RoundRectShape() = default;
    ObjectKind Kind() const override { return ObjectKind::RoundRectangle; }

    std::int32_t CornerSize() const;

private:
    void DrawFigure(Canvas& canvas, const IntRect& corners) const override;
    std::unique_ptr<Shape> Copy() const override { return std::make_unique<RoundRectShape>(*this); }
};

class EllipseShape final : public Shape {
public:
    EllipseShape() = default;
    ObjectKind Kind() const override { return ObjectKind::Ellipse; }

private:
    void DrawFigure(Canvas& canvas, const IntRect& corners) const override;
    std::unique_ptr<Shape> Copy() const override { return std::make_unique<EllipseShape>(*this); }
};

// An empty shape of the given kind (Rectangle, RoundRectangle or Ellipse);
// null for any other kind.
std::unique_ptr<Shape> MakeShape(ObjectKind kind);

} // namespace zolt
