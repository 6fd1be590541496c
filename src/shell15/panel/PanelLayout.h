#pragma once

#include "platform/IntGeometry.h"

#include <array>
#include <optional>

namespace zolt {

// Where things are in the 1.5 main window, from the size of its client area
// when maximised: 26 square buttons in two columns and thirteen rows at the
// left edge, the drawing area right of them (15 pixels above the bottom,
// where the hints are written), and the capture area inside the drawing
// area that a stroke keeps to.
class PanelLayout {
public:
    static constexpr int kButtonCount = 26;
    static constexpr int kRows = 13;

    explicit PanelLayout(IntSize client = {1024, 728});

    IntSize Client() const { return client_; }
    int ButtonSize() const { return buttonSize_; }
    IntRect Panel() const { return panel_; }
    IntRect DrawingArea() const { return drawingArea_; }
    // The client area outside the drawing area: the strip left of it (the
    // panel) and the strip below it (where the hints are written).
    std::array<IntRect, 2> OutsideDrawingArea() const;
    // Button b (0..25): column b mod 2, row b div 2.
    IntRect Button(int b) const;
    // The button under p; none in the panel below the last row or outside it.
    std::optional<int> ButtonAt(IntPoint p) const;
    // The drawing area inset by round(halfSize) + 1 on every side.
    IntRect CaptureArea(double halfSize) const;
    // Where the hint of a pressed button is written.
    // (The strip below the drawing area is 15 pixels high; the hint reaches
    // one pixel above it so that it is not cut at the bottom.)
    IntPoint HintPosition() const { return {3, panel_.bottom - 16}; }

private:
    IntSize client_;
    int buttonSize_;
    IntRect panel_;
    IntRect drawingArea_;
};

} // namespace zolt
