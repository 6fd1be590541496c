#pragma once

#include "editor/frames/DragFrame.h"
#include "editor/frames/RotateFrame.h"
#include "editor/frames/SizeFrame.h"
#include "editor/tools/BandSelection.h"
#include "editor/tools/Tool.h"

namespace zolt {

class DrawingEditor;
class DrawingObject;

// Selects objects by clicking, cycling through overlapping ones; Ctrl-click
// adds to the selection. With something selected a drag changes it: pressed
// on a handle it sizes, pressed inside the selection it moves, pressed
// elsewhere it rotates about the selection's centre. The first move decides
// which; a release without a move is a click. With nothing selected, a drag
// from empty drawing selects with a rubber band (BandSelection).
class PointerTool final : public Tool {
public:
    explicit PointerTool(DrawingEditor& editor) : editor_(editor), band_(editor) {}

    void Press(IntPoint p, KeyState keys) override;
    void Move(IntPoint p, KeyState keys) override;
    void Release(IntPoint p, KeyState keys) override;
    // The handle hover test: hoverHandle := the handle under p, or -1.
    void Hover(IntPoint p) override;
    // The frame being dragged goes without a change.
    void Cancel() override;
    // A sizing cursor over a handle, the hand while dragging, the rotater
    // while rotating, else the arrow.
    CursorId Cursor() const override;

    const SizeFrame& Sizing() const { return size_; }
    const DragFrame& Dragging() const { return drag_; }
    const RotateFrame& Rotating() const { return rotate_; }
    const BandSelection& Band() const { return band_; }

private:
    void ClickSelection(IntPoint p, KeyState keys);
    DrawingObject* NextHit(IntPoint p);
    TransformFrame* FrameInUse();

    DrawingEditor& editor_;
    SizeFrame size_;
    DragFrame drag_;
    RotateFrame rotate_;
    BandSelection band_;
    bool sizeArmed_ = false;
    bool anySelected_ = false;
};

} // namespace zolt
