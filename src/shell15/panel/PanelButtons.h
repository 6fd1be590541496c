#pragma once

#include "editor/frames/FrameGeometry.h"
#include "model/Point.h"
#include "shell15/modes/PanelModes.h"

#include <optional>

namespace zolt::panel {

// The steps of the held buttons: 2 units (20 with Shift) a tick for sizes
// and half that for shifts, 0.5 degrees (10 with Shift) for turns.
inline constexpr double kStep = 2.0;
inline constexpr double kShiftStep = 20.0;
inline constexpr double kAngleStepDegrees = 0.5;
inline constexpr double kShiftAngleStepDegrees = 10.0;
// What the 1.5 edition repaints beyond the objects a change touched.
inline constexpr int kRepaintMargin = 8;

// The classes of the 26 buttons.
inline bool IsRepeatButton(int b) {
    return b >= 0 && b <= 11;
}
inline bool IsOutlineButton(int b) {
    return b >= 12 && b <= 15;
}
inline bool IsBrushButton(int b) {
    return b >= 16 && b <= 19;
}
inline std::optional<PanelMode> ModeOfButton(int b) {
    if (b < 20 || b > 25)
        return std::nullopt;
    return PanelMode(b - 20);
}

// Whether every corner lies inside area.
inline bool CornersInside(const CornerSet& corners, const IntRect& area) {
    for (const Point& c : corners)
        if (!(c.x >= area.left && c.x < area.right && c.y >= area.top && c.y < area.bottom))
            return false;
    return true;
}

// A drawing-unit extent rounded and grown by margin; empty for no extent.
inline IntRect RoundedInflated(const RealRect& r, int margin) {
    if (r.left > r.right || r.top > r.bottom)
        return {};
    return r.Rounded().Inflate(margin);
}

} // namespace zolt::panel
