#pragma once

#include "model/DrawingObject.h"
#include "model/Point.h"
#include "model/Real48.h"
#include "platform/Colour.h"

#include <cstdint>
#include <memory>

namespace zolt {

// An axis-aligned rectangle, rounded rectangle or ellipse: an outline drawn
// with a pen of lineSize and lineColour, its interior optionally filled with
// fillColour. The three kinds share this one layout and differ only in the
// figure they paint and the kind their copies are.
//
// first and second are the centre line of the pen: the top-left and
// bottom-right corners once the shape is made; bounds is that outline
// enlarged by half the line size on every side.
class Shape : public DrawingObject {
public:
    // bounds := the corners enlarged by lineSize / 2; centre := their middle.
    void RecomputeBounds() override;

    // Pen of width round(lineSize) in lineColour, a solid brush of fillColour
    // when filled (hollow otherwise), then the kind's figure over the
    // rounded corners. Paint ignores the update rectangle.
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
