#include "brush/MarkQuads.h"

namespace zolt {

void PaintQuad(Canvas& canvas, const BrushMark& mark, NibEnds& previous) {
    canvas.Polygon(MarkQuad(previous, mark));
    previous = mark.GetEnds();
}

void FrameQuad(Canvas& canvas, const BrushMark& mark, NibEnds& previous) {
    canvas.Polyline(MarkQuad(previous, mark));
    previous = mark.GetEnds();
}

void PrintQuad(Canvas& canvas, const BrushMark& mark, NibEnds& previous, std::int32_t printScale) {
    canvas.Polygon(MarkQuad(previous, mark, printScale));
    previous = mark.GetEnds();
}

} // namespace zolt
