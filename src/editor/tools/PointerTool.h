#pragma once

#include "editor/tools/Tool.h"

namespace zolt {

class DrawingEditor;
class DrawingObject;

// Selects objects by clicking, cycling through overlapping ones; Ctrl-click
// adds to the selection. Over a handle of a selected object it arms the
// size frame; pressed inside the selection, the drag frame; elsewhere with
// something selected, the rotate frame. The frames themselves are applied
// by their own types; until they exist a gesture that moved only sets the
// flags the cursor shows.
class PointerTool final : public Tool {
public:
    explicit PointerTool(DrawingEditor& editor) : editor_(editor) {}

    void Press(IntPoint p, KeyState keys) override;
    void Move(IntPoint p, KeyState keys) override;
    void Release(IntPoint p, KeyState keys) override;
    // The handle hover test: hoverHandle := the handle under p, or -1.
    void Hover(IntPoint p) override;
    void Cancel() override;
    // A sizing cursor over a handle, the hand while dragging, the rotater
    // while rotating, else the arrow.
    CursorId Cursor() const override;

private:
    void ClickSelection(IntPoint p, KeyState keys);
    DrawingObject* NextHit(IntPoint p);

    DrawingEditor& editor_;
};

} // namespace zolt
