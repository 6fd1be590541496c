#include "brush/MarkQuads.h"

#include "model/Round.h"

namespace zolt {

std::array<IntPoint, 4> MarkQuad(const NibEnds& previous, const BrushMark& mark,
                                 std::int32_t printScale) {
    const double s = printScale;
    return {{{Round(previous.x2 * s), Round(previous.y2 * s)},
             {Round(mark.x2 * s), Round(mark.y2 * s)},
             {Round(mark.x1 * s), Round(mark.y1 * s)},
             {Round(previous.x1 * s), Round(previous.y1 * s)}}};
}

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
