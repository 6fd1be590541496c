#pragma once

#include "brush/BrushMark.h"
#include "model/Round.h"
#include "platform/Canvas.h"

#include <array>
#include <cstdint>

namespace zolt {

// The quadrilateral between the previous mark's ends and this mark's, in
// device pixels: previous second end, current second end, current first
// end, previous first end. printScale multiplies every coordinate before
// it is rounded. Inline, so that a stroke's paint loop keeps the corners in
// registers.
inline std::array<IntPoint, 4> MarkQuad(const NibEnds& previous, const BrushMark& mark,
                                        std::int32_t printScale = 1) {
    const double s = printScale;
    return {{{Round(previous.x2 * s), Round(previous.y2 * s)},
             {Round(mark.x2 * s), Round(mark.y2 * s)},
             {Round(mark.x1 * s), Round(mark.y1 * s)},
             {Round(previous.x1 * s), Round(previous.y1 * s)}}};
}

// Each fills (or outlines) the quadrilateral reaching back from the mark to
// previous, then makes the mark's ends the previous ends.
//
// PaintQuad fills it with the canvas's brush and pen.
void PaintQuad(Canvas& canvas, const BrushMark& mark, NibEnds& previous);
// FrameQuad draws the open polyline through its four corners in the pen:
// the side joining the two previous ends is left out.
void FrameQuad(Canvas& canvas, const BrushMark& mark, NibEnds& previous);
// PrintQuad fills it like PaintQuad, at the print scale.
void PrintQuad(Canvas& canvas, const BrushMark& mark, NibEnds& previous, std::int32_t printScale);

} // namespace zolt
