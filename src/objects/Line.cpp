#include "objects/Line.h"

#include "model/ObjectCollection.h"
#include "model/Round.h"

#include <algorithm>
#include <memory>

namespace zolt {

void Line::RecomputeBounds() {
    const double w = lineSize / 2.0;
    bounds = {std::min<double>(start.x, end.x) - w, std::min<double>(start.y, end.y) - w,
              std::max<double>(start.x, end.x) + w, std::max<double>(start.y, end.y) + w};
    CentreOnBounds();
}

void Line::Paint(Canvas& canvas, const IntRect& update) {
    (void)update;
    Draw(canvas, 1);
}

void Line::Draw(Canvas& canvas, std::int32_t printScale) {
    (void)printScale;
    ScopedPen pen(canvas, Pen::Solid(lineColour, Round(lineSize)));
    canvas.Line(RoundPoint(start), RoundPoint(end));
}

bool Line::DuplicateInto(ObjectCollection& collection, std::int16_t offset) {
    if (offset != 0) {
        start = RealPoint(Point{start.x + offset, start.y + offset});
        end = RealPoint(Point{end.x + offset, end.y + offset});
    }
    auto copy = std::make_unique<Line>(*this);
    copy->selected = true;
    return collection.Append(std::move(copy));
}

} // namespace zolt
