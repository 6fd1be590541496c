#pragma once

#include "platform/Cursor.h"

#include <cstdint>

namespace zolt {

// The tools of the Tools menu, by the value the program keeps for them.
enum class ToolKind : std::uint8_t {
    Pointer = 0,
    Skew = 1,
    Brush = 2,
    Rectangle = 3,
    RoundedRectangle = 4,
    Ellipse = 5,
    Line = 6,
    Text = 7,
};
inline constexpr int kToolKindCount = 8;

// What the drawing windows share: one current tool, one button, one gesture,
// one scroll offset and one modified flag for the whole program. The
// application object owns it; every drawing window holds a reference, and
// creating a drawing window resets it (ResetForNewWindow).
struct InteractionState {
    ToolKind currentTool = ToolKind::Brush;
    bool buttonDown = false;
    std::int16_t hoverHandle = -1; // 0..7 under the pointer, or -1
    bool pressInsideSelection = false;
    bool sizing = false;
    bool dragging = false;
    bool rotating = false;
    bool shiftDown = false;
    bool textEntryActive = false;
    std::int16_t scrollX = 0; // scroll position x 50
    std::int16_t scrollY = 0;
    CursorId currentCursor = CursorId::None;
    std::uint16_t clickCycle = 0;
    bool drawingModified = false;
    bool drawingUntitled = true; // no drawing file name yet
    bool epsUntitled = true;     // no PostScript file name yet

    // The state a new drawing window starts with (the brush choice is reset
    // by the window itself, in the brush settings).
    void ResetForNewWindow() {
        const bool text = textEntryActive;
        *this = InteractionState{};
        textEntryActive = text; // text entry ends only through the frame
    }
};

} // namespace zolt
