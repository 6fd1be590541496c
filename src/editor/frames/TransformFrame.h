#pragma once

#include "editor/frames/FrameGeometry.h"
#include "model/DrawingObject.h"

namespace zolt {

class DrawingEditor;

// A dotted outline that shows what a drag will do to the selection, and the
// change it makes at the release. It starts at the press with the bounds of
// the selection, draws nothing until the first move, follows each move by
// removing its old outline and drawing the new one (XOR), and at the release
// is applied to every selected object.
class TransformFrame {
public:
    virtual ~TransformFrame() = default;

    // selection: the bounds of the selection; press: client coordinates.
    void Start(const RealRect& selection, IntPoint press, IntPoint scroll);
    // One move with the button held; canvas in client coordinates.
    void Track(Canvas& canvas, IntPoint pointer, const FrameContext& context);
    // Whether an outline is on the screen (a move has been tracked).
    bool IsShown() const { return !firstDraw_; }
    // Removes the outline, if one is shown.
    void Erase(Canvas& canvas, IntPoint scroll);

    // Whether the release changes anything: a frame squeezed to nothing
    // applies nothing (and takes no undo copies).
    virtual bool Applies() const { return true; }
    // The change the frame stands for, on one selected object.
    virtual void Transform(DrawingObject& object) const = 0;
    // Repaints what the change and the outline touched.
    virtual void InvalidateChange(DrawingEditor& editor) const = 0;

    const CornerSet& StartCorners() const { return start_; }
    const CornerSet& CurrentCorners() const { return current_; }

protected:
    virtual void Started(IntPoint press, IntPoint scroll) {
        (void)press;
        (void)scroll;
    }
    // The corners for this move; IsFirstMove() tells the first one.
    virtual CornerSet Follow(IntPoint pointer, const FrameContext& context) = 0;
    bool IsFirstMove() const { return firstDraw_; }

    // The rotate and skew frames repaint the start rectangle and the
    // selection afterwards.
    void InvalidateStartAndSelection(DrawingEditor& editor) const;
    // The drag and size frames repaint the start and current boxes: once if
    // they meet, else each at once in turn.
    void InvalidateStartAndCurrent(DrawingEditor& editor) const;

private:
    CornerSet start_{};
    CornerSet current_{};
    bool firstDraw_ = true;
};

// Applies a frame at the release: one change of the selection, the frame's
// alteration of every selected object (each object's bounds kept in order), the outline
// removed, the area repainted. A frame that applies nothing only removes its
// outline.
void ApplyFrame(DrawingEditor& editor, TransformFrame& frame);

// Removes a frame's outline without applying it (a cancelled gesture).
void EraseFrame(DrawingEditor& editor, TransformFrame& frame);

} // namespace zolt
