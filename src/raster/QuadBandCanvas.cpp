/*
 * Selections are only stored; each figure tests them when it is drawn, then goes to the filler. A
 * refusal sets declined_, which nothing here clears, so one marks the whole canvas.
 */
#include "raster/QuadBandCanvas.h"

namespace zolt::raster {

Pen QuadBandCanvas::SelectPen(const Pen& pen) {
    const Pen previous = pen_;
    pen_ = pen;
    return previous;
}

Brush QuadBandCanvas::SelectBrush(const Brush& brush) {
    const Brush previous = brush_;
    brush_ = brush;
    return previous;
}

MixMode QuadBandCanvas::SetMixMode(MixMode mode) {
    const MixMode previous = mix_;
    mix_ = mode;
    return previous;
}

bool QuadBandCanvas::FillsMarks() const {
    return mix_ == MixMode::Copy && pen_.style == PenStyle::Null &&
           brush_.style == BrushStyle::Solid;
}

void QuadBandCanvas::Polygon(std::span<const IntPoint> points) {
    if (!FillsMarks() || !fill_.FillWithin(points, origin_, brush_.colour, within_))
        declined_ = true;
}

// If the filler stops at the third of five, it answers 2: two stay filled and 2 < 5 declines.
void QuadBandCanvas::Quadrilaterals(std::span<const IntQuad> quads) {
    if (!FillsMarks() || fill_.FillRunWithin(quads, origin_, brush_.colour, within_) < quads.size())
        declined_ = true;
}

// Measuring declines too, as the empty size is no real measurement.
IntSize QuadBandCanvas::TextExtent(std::string_view) {
    declined_ = true;
    return {};
}

TextMetrics QuadBandCanvas::GetTextMetrics() {
    declined_ = true;
    return {};
}

} // namespace zolt::raster
