#include "brush/MarkQuads.h"
#include "brush/Stroke.h"
#include "model/BoundsAccumulator.h"
#include "model/Round.h"

namespace zolt {

namespace {

// The pixels the quadrilateral between two marks may touch, in client
// coordinates. The box's right and bottom edges are taken in too, since the
// frame-only outline draws on them.
IntRect QuadClientBox(const NibEnds& previous, const BrushMark& mark, IntPoint scroll) {
    BoundsAccumulator box;
    box.Add(previous.x1, previous.y1);
    box.Add(previous.x2, previous.y2);
    box.Add(mark.x1, mark.y1);
    box.Add(mark.x2, mark.y2);
    return IntRect{Round(box.minX), Round(box.minY), Round(box.maxX) + 1, Round(box.maxY) + 1}
        .Offset(-scroll.x, -scroll.y);
}

} // namespace

void Stroke::Paint(Canvas& canvas, const IntRect& update) {
    const bool frame = frameOnly != 0;
    const ScopedPen pen(canvas, frame ? Pen::Solid(kBlack, 1) : Pen::Null());
    const IntPoint scroll = canvas.WindowOrigin();
    // A step of 0 only comes from a damaged file; it paints every mark.
    const std::int32_t step = displayStep > 0 ? displayStep : 1;
    const std::int32_t last = marks.Count() - 1;

    NibEnds previous;
    for (std::int32_t counter = 0; counter <= last; ++counter) {
        const BrushMark& mark = marks[counter];
        if (counter == 0) {
            previous = mark.GetEnds();
            continue;
        }
        // Skipped marks leave the previous ends alone, so the next painted
        // quadrilateral reaches back to the last painted mark.
        if (counter < last && counter % step != 0)
            continue;
        if (!QuadClientBox(previous, mark, scroll).Intersects(update)) {
            previous = mark.GetEnds();
            continue;
        }
        if (frame) {
            FrameQuad(canvas, mark, previous);
        } else {
            const ScopedBrush brush(canvas, Brush::Solid(mark.GetColour()));
            PaintQuad(canvas, mark, previous);
        }
    }
}

void Stroke::Draw(Canvas& canvas, std::int32_t printScale) {
    const ScopedPen pen(canvas, Pen::Null());
    NibEnds previous;
    bool first = true;
    for (const BrushMark& mark : marks) {
        if (first) {
            previous = mark.GetEnds();
            first = false;
            continue;
        }
        const ScopedBrush brush(canvas, Brush::Solid(mark.GetColour()));
        PrintQuad(canvas, mark, previous, printScale);
    }
}

} // namespace zolt
