/*
 * Divides the client area into button panel, drawing area and hint strip, and finds buttons by
 * position.
 */
#include "shell15/panel/PanelLayout.h"

#include "model/Round.h"

#include <algorithm>

namespace zolt {

// For 1024 x 728 the button size is 728 / 13 - 3 = 53, the panel ends at x 105 and the drawing
// area runs from 106 to 1024 and down to 713. The minimum of 8 keeps ButtonAt from dividing by
// zero.
PanelLayout::PanelLayout(IntSize client)
    : client_(client),
      buttonSize_(std::max(8, client.height / kRows - 3)), panel_{0, 0, 2 * buttonSize_ - 1,
                                                                  client.height},
      drawingArea_{2 * buttonSize_, 0, client.width, std::max(0, client.height - 15)} {}

std::array<IntRect, 2> PanelLayout::OutsideDrawingArea() const {
    return {IntRect{0, 0, drawingArea_.left, client_.height},
            IntRect{drawingArea_.left, drawingArea_.bottom, client_.width, client_.height}};
}

IntRect PanelLayout::Button(int b) const {
    const int s = buttonSize_;
    const int column = b % 2;
    const int row = b / 2;
    return {s * column, s * row, s * (column + 1), s * (row + 1)};
}

std::optional<int> PanelLayout::ButtonAt(IntPoint p) const {
    // Integer division rounds towards zero, so -5 would otherwise count as column or row 0.
    if (p.x < 0 || p.y < 0)
        return std::nullopt;
    const int column = p.x / buttonSize_;
    const int row = p.y / buttonSize_;
    if (column > 1 || row >= kRows)
        return std::nullopt; // below the last row the panel has no button
    return row * 2 + column;
}

IntRect PanelLayout::CaptureArea(double halfSize) const {
    return drawingArea_.Inflate(-(Round(halfSize) + 1));
}

} // namespace zolt
