#pragma once

#include "brush/BrushSettings.h"
#include "editor/frames/FrameGeometry.h"
#include "model/ObjectCollection.h"
#include "model/Point.h"
#include "shell15/panel/FeedbackFrame.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace zolt {

class ButtonFace;

// The six modes a panel button arms; the next click or drag in the drawing
// area carries them out.
enum class PanelMode : std::uint8_t { Drag, TextPosition, Cut, Join, Look, GroupSelect };
inline constexpr int kPanelModeCount = 6;

} // namespace zolt

namespace zolt::panel {

// The steps of the held buttons: 2 units (20 with Shift) a tick for sizes
// and half that for shifts, 0.5 degrees (10 with Shift) for turns.
inline constexpr double kStep = 2.0;
inline constexpr double kShiftStep = 20.0;
inline constexpr double kAngleStepDegrees = 0.5;
inline constexpr double kShiftAngleStepDegrees = 10.0;
// What the 1.5 edition repaints beyond the objects a change touched.
inline constexpr int kRepaintMargin = 8;

// What a press on a button does.
enum class ButtonKind : std::uint8_t {
    HoldDown, // the feedback frame changes a step each tick; the release applies it
    OnePass,  // the release changes each selected object once
    Brush,    // the release chooses a brush
    Mode,     // the press arms a mode for the drawing area
};

// What must be selected for a press to get past its red frame.
enum class ButtonNeeds : std::uint8_t { Nothing, Selection, SelectedStroke };

// The undo copies a press takes: the release changes the objects as they
// were then.
enum class ButtonCopies : std::uint8_t { Selected, WholeDrawing };

// One tick of a held button: the frame as the step of size units (or the
// angle, in radians) changes it, or nothing when the change is refused.
using FrameStep = std::optional<CornerSet> (*)(const FeedbackFrame& frame, int step, double angle);

// What a release goes on: the feedback frame as the press found it and as
// it is now, and the angle the turn buttons reached.
struct PanelRelease {
    CornerSet start;
    CornerSet now;
    double angle = 0.0;
};

// The change a release makes to each selected object; empty when there is
// nothing to change.
using ObjectChange = std::function<void(DrawingObject&)>;
using PanelApply = ObjectChange (*)(const PanelRelease& release);

// One button of the panel.
struct PanelButton {
    ButtonKind kind;
    ButtonNeeds needs;
    ButtonCopies copies;
    std::string_view hint;          // written below the drawing area while it is held
    void (*face)(ButtonFace& face); // drawn on it
    PanelApply apply = nullptr;     // HoldDown and OnePass: what the release changes
    FrameStep step = nullptr;       // HoldDown
    int turn = 0;                   // HoldDown: +1 a clockwise turn, -1 an anti-clockwise one
    BrushKind brush{};              // Brush
    PanelMode mode{};               // Mode
};

// Button b (0..25), column b mod 2 and row b div 2 of the panel.
const PanelButton& ButtonAt(int b);

// Whether the drawing has the selection the button needs.
bool HasWhatItNeeds(const PanelButton& button, const ObjectCollection& drawing);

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
