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
// it is rounded. The one quadrilateral of the ribbon: a repaint
// (Stroke::Paint), the live painting while a stroke is made (StrokeCapture)
// and printing all fill it. Inline, so that a stroke's paint loop keeps the
// corners in registers.
inline std::array<IntPoint, 4> MarkQuad(const NibEnds& previous, const BrushMark& mark,
                                        std::int32_t printScale = 1) {
    const double s = printScale;
    return {{{Round(previous.x2 * s), Round(previous.y2 * s)},
             {Round(mark.x2 * s), Round(mark.y2 * s)},
             {Round(mark.x1 * s), Round(mark.y1 * s)},
             {Round(previous.x1 * s), Round(previous.y1 * s)}}};
}

// Fills the quadrilateral reaching back from the mark to previous with the
// canvas's brush and pen at the print scale, then makes the mark's ends the
// previous ends.
void PrintQuad(Canvas& canvas, const BrushMark& mark, NibEnds& previous, std::int32_t printScale);

} // namespace zolt
