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

void QuadBandCanvas::Polygon(std::span<const IntPoint> points) {
    const bool mark =
        mix_ == MixMode::Copy && pen_.style == PenStyle::Null && brush_.style == BrushStyle::Solid;
    if (!mark || !fill_.FillWithin(points, origin_, brush_.colour, within_))
        declined_ = true;
}

IntSize QuadBandCanvas::TextExtent(std::string_view) {
    declined_ = true;
    return {};
}

TextMetrics QuadBandCanvas::GetTextMetrics() {
    declined_ = true;
    return {};
}

} // namespace zolt::raster
