#include "objects/Shape.h"

#include "model/ObjectCollection.h"
#include "model/Round.h"

namespace zolt {

void Shape::RecomputeBounds() {
    const double w = lineSize / 2.0;
    bounds = {first.x - w, first.y - w, second.x + w, second.y + w};
    CentreOnBounds();
}

void Shape::Paint(Canvas& canvas, const IntRect& update) {
    (void)update;
    Draw(canvas, 1);
}

void Shape::Draw(Canvas& canvas, std::int32_t printScale) {
    (void)printScale;
    ScopedPen pen(canvas, Pen::Solid(lineColour, Round(lineSize)));
    ScopedBrush brush(canvas,
                      filled ? Brush::Solid(fillColour) : Brush{BrushStyle::Hollow, fillColour});
    DrawFigure(canvas, {Round(first.x), Round(first.y), Round(second.x), Round(second.y)});
}

bool Shape::DuplicateInto(ObjectCollection& collection, std::int16_t offset) {
    if (offset != 0) {
        first = RealPoint(Point{first.x + offset, first.y + offset});
        second = RealPoint(Point{second.x + offset, second.y + offset});
    }
    std::unique_ptr<Shape> copy = Copy();
    copy->selected = true;
    return collection.Append(std::move(copy));
}

void RectShape::DrawFigure(Canvas& canvas, const IntRect& corners) const {
    canvas.Rectangle(corners);
}

std::int32_t RoundRectShape::CornerSize() const {
    return Round(((second.x - first.x) + (second.y - first.y)) / 2.0 * 0.2);
}

void RoundRectShape::DrawFigure(Canvas& canvas, const IntRect& corners) const {
    const std::int32_t c = CornerSize();
    canvas.RoundRectangle(corners, c, c);
}

void EllipseShape::DrawFigure(Canvas& canvas, const IntRect& corners) const {
    canvas.Ellipse(corners);
}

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
