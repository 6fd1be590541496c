/*
 * Fills one ribbon quadrilateral per call, with previous carrying the ends between calls.
 */
#include "brush/MarkQuads.h"

namespace zolt {

void PrintQuad(Canvas& canvas, const BrushMark& mark, NibEnds& previous, std::int32_t printScale) {
    canvas.Polygon(MarkQuad(previous, mark, printScale));
    previous = mark.GetEnds();
}

} // namespace zolt
