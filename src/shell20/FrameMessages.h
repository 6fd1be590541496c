#pragma once

namespace zolt {

class DrawingWindow;

// What a drawing window tells the frame, synchronously: each call takes
// effect before the drawing window goes on.
class FrameMessages {
public:
    virtual ~FrameMessages() = default;

    // UM_END_TEXT: finish the text line being typed, if any.
    virtual void EndText() = 0;
    // UM_SET_ACTIVE: this drawing window is now the active one.
    virtual void SetActive(DrawingWindow& window) = 0;
    // UM_UPDATE_MENUS: recompute the selection-dependent menu items.
    virtual void UpdateMenus() = 0;
    // Enables or grays one item at once (Undo).
    virtual void SetMenuItemEnabled(int id, bool enabled) = 0;
};

} // namespace zolt
