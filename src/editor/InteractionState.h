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
    CutStroke = 8,
    JoinStrokes = 9,
    LookAtMark = 10,
};
inline constexpr int kToolKindCount = 11;

// What the drawings share: one current tool, one button, one gesture and one
// scroll offset for the whole program (whether a drawing changed, and its
// file names, belong to each drawing). The application object owns it; every
// editor holds a reference, and creating one resets it (ResetForNewWindow).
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

    // The state a new drawing window starts with (the brush choice is reset
    // by the window itself, in the brush settings).
    void ResetForNewWindow() {
        const bool text = textEntryActive;
        *this = InteractionState{};
        textEntryActive = text; // text entry ends only through the frame
    }
};

} // namespace zolt
