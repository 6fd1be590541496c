/*
 * Runs the drag shared by the move, size, rotate and skew frames. Start sets the corners, Track
 * asks the derived frame for new ones and redraws the outline by XOR, and ApplyFrame changes the
 * selected objects at the end. The derived classes supply the geometry, the change to an object
 * and the choice of area to repaint.
 */
#include "editor/frames/TransformFrame.h"

#include "editor/DrawingEditor.h"
#include "model/Round.h"
#include "platform/Window.h"

#include <utility>

namespace zolt {

namespace {

// Left above right and top above bottom, so a mirrored object still paints
// and is hit where it lies.
void NormaliseBounds(DrawingObject& object) {
    RealRect& b = object.bounds;
    // A scale by a negative percentage can leave left at 120 and right at 20; the two are swapped.
    if (b.left > b.right) {
        const Real48 left = b.left;
        b.left = b.right;
        b.right = left;
    }
    if (b.top > b.bottom) {
        const Real48 top = b.top;
        b.top = b.bottom;
        b.bottom = top;
    }
}

IntRect ClientArea(IntRect box, int margin, IntPoint scroll) {
    return box.Inflate(margin).Offset(-scroll.x, -scroll.y);
}

} // namespace

void TransformFrame::Start(const RealRect& selection, IntPoint press, IntPoint scroll) {
    start_ = current_ = CornersOf(selection);
    firstDraw_ = true;
    // Called last, because the derived frames read the start corners here.
    Started(press, scroll);
}

void TransformFrame::Track(Canvas& canvas, IntPoint pointer, const FrameContext& context) {
    // Asked before current_ changes, since a frame may answer with its current corners or measure
    // them.
    const CornerSet next = Follow(pointer, context);
    if (firstDraw_) {
        // Drawn here and removed just below: nothing that was not drawn is
        // ever removed.
        firstDraw_ = false;
        XorOutline(canvas, current_, context.scroll);
    }
    XorOutline(canvas, current_, context.scroll);
    current_ = next;
    XorOutline(canvas, current_, context.scroll);
}

void TransformFrame::Erase(Canvas& canvas, IntPoint scroll) {
    if (IsShown())
        XorOutline(canvas, current_, scroll);
}

void TransformFrame::InvalidateStartAndSelection(DrawingEditor& editor) const {
    Window* window = editor.HostWindow();
    if (window == nullptr)
        return;
    const int margin = editor.Host().Edition().repaintMargin;
    // Corners 0 and 2 are enough here, as the start frame is an upright rectangle.
    const IntRect start{Round(start_[0].x), Round(start_[0].y), Round(start_[2].x),
                        Round(start_[2].y)};
    window->Invalidate(ClientArea(start, margin, editor.ScrollOffset()), true);
    // Covers the objects where they lie now, so it has to run after they have been transformed.
    editor.InvalidateExtent(editor.SelectionBounds());
}

void TransformFrame::InvalidateStartAndCurrent(DrawingEditor& editor) const {
    Window* window = editor.HostWindow();
    if (window == nullptr)
        return;
    const int margin = editor.Host().Edition().repaintMargin;
    const IntRect a = ClientArea(RoundedBoxOf(start_), margin, editor.ScrollOffset());
    const IntRect b = ClientArea(RoundedBoxOf(current_), margin, editor.ScrollOffset());
    // Overlapping areas are left to be painted together. Separate ones are each painted at once,
    // the old place before the new.
    if (a.Intersects(b)) {
        window->Invalidate(a, true);
        window->Invalidate(b, true);
        return;
    }
    window->Invalidate(a, true);
    window->UpdateNow();
    window->Invalidate(b, true);
    window->UpdateNow();
}

void EraseFrame(DrawingEditor& editor, TransformFrame& frame) {
    if (Window* window = editor.HostWindow())
        if (const std::unique_ptr<Canvas> canvas = window->ImmediateCanvas())
            frame.Erase(*canvas, editor.ScrollOffset());
}

void ApplyFrame(DrawingEditor& editor, TransformFrame& frame) {
    // When the frame does not apply, the objects stay untouched, but the outline is still removed
    // and the area repainted below.
    if (frame.Applies()) {
        editor.Edit(ChangeScope::Selected(), [&] {
            for (DrawingObject& object : editor.Drawing()) {
                if (!object.IsSelected())
                    continue;
                frame.Transform(object);
                // Done per object inside the edit, so later code in the edit and the repaint see
                // ordered bounds.
                NormaliseBounds(object);
            }
        });
    }
    // The outline has to go before InvalidateChange, which may repaint at once; an XOR after that
    // repaint would draw the outline instead of removing it.
    EraseFrame(editor, frame);
    frame.InvalidateChange(editor);
}

} // namespace zolt
