#pragma once

#include "model/DrawingObject.h"
#include "model/Point.h"
#include "model/Real48.h"
#include "platform/Colour.h"

#include <cstdint>

namespace zolt {

// A straight segment from start to end, drawn with a pen of lineSize and
// lineColour. Start and end keep the direction the line was drawn in.
class Line final : public DrawingObject {
public:
    Line() = default;

    ObjectKind Kind() const override { return ObjectKind::Line; }

    // bounds := the box of start and end, each edge moved outwards by
    // lineSize / 2; centre := its middle.
    void RecomputeBounds() override;

    // Pen of width round(lineSize) in lineColour from the rounded start to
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
};

} // namespace zolt
