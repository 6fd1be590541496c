#pragma once

#include "shell20/tools/Tool.h"

namespace zolt {

class DrawingWindow;
class DrawingObject;

// Selects objects by clicking, cycling through overlapping ones; Ctrl-click
// adds to the selection. Over a handle of a selected object it arms the
// size frame; pressed inside the selection, the drag frame; elsewhere with
// something selected, the rotate frame. The frames themselves are applied
// by their own types; until they exist a gesture that moved only sets the
// flags the cursor shows.
class PointerTool final : public Tool {
public:
    explicit PointerTool(DrawingWindow& window) : window_(window) {}

    void Press(IntPoint p, KeyState keys) override;
    void Move(IntPoint p, KeyState keys) override;
    void Release(IntPoint p, KeyState keys) override;
    // The handle hover test: hoverHandle := the handle under p, or -1.
    void Hover(IntPoint p) override;
    CursorId Cursor(const BrushSettings&) const override { return CursorId::Arrow; }

private:
    void ClickSelection(IntPoint p, KeyState keys);
    DrawingObject* NextHit(IntPoint p);

    DrawingWindow& window_;
};

} // namespace zolt
