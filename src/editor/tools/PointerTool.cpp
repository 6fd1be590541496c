/*
 * Turns presses, moves and releases into a selection click, a rubber band or a sized, dragged or
 * rotated selection. The press starts the frames the gesture might need; the first move sets one
 * flag in the editor's shared interaction state, and that flag names the frame for the rest of the
 * gesture. The release applies that frame, or treats the gesture as a click when none was chosen.
 * Hover leaves behind the handle that the next press reads.
 */
#include "editor/tools/PointerTool.h"

#include "editor/DrawingEditor.h"
#include "platform/Window.h"

namespace zolt {

namespace {

bool AnySelected(const ObjectCollection& drawing) {
    for (const DrawingObject& object : drawing)
        if (object.IsSelected())
            return true;
    return false;
}

bool AnyUnder(const ObjectCollection& drawing, IntPoint p, IntPoint scroll) {
    for (const DrawingObject& object : drawing)
        if (object.IsUnder(p, scroll))
            return true;
    return false;
}

bool InsideSelection(const ObjectCollection& drawing, IntPoint p, IntPoint scroll) {
    for (const DrawingObject& object : drawing)
        if (object.IsSelected() && object.IsUnder(p, scroll))
            return true;
    return false;
}

} // namespace

void PointerTool::Press(IntPoint p, KeyState) {
    InteractionState& state = editor_.State();
    const IntPoint scroll = editor_.ScrollOffset();
    const RealRect selection = editor_.SelectionBounds();
    anySelected_ = AnySelected(editor_.Drawing());
    // A frame needs a selection to act on: a handle left hovered from
    // before the selection changed arms nothing.
    sizeArmed_ = anySelected_ && state.hoverHandle >= 0;
    // Sizing does not exclude the frames below: a press on a handle also starts the drag or rotate
    // frame, and Move settles it by testing sizeArmed_ first.
    if (sizeArmed_) {
        size_.SetHandle(state.hoverHandle);
        size_.Start(selection, p, scroll);
    }
    state.pressInsideSelection = InsideSelection(editor_.Drawing(), p, scroll);
    if (state.pressInsideSelection)
        drag_.Start(selection, p, scroll);
    else if (anySelected_)
        rotate_.Start(selection, p, scroll);
    else if (!AnyUnder(editor_.Drawing(), p, scroll))
        band_.Arm(p);
}

TransformFrame* PointerTool::FrameInUse() {
    const InteractionState& state = editor_.State();
    if (state.sizing)
        return &size_;
    if (state.dragging)
        return &drag_;
    if (state.rotating)
        return &rotate_;
    return nullptr;
}

void PointerTool::Move(IntPoint p, KeyState) {
    if (band_.IsArmed()) {
        band_.Track(p);
        return;
    }
    InteractionState& state = editor_.State();
    // The choice is made once: with a flag set, FrameInUse is no longer null, so leaving the
    // selection later does not turn a drag into a rotation.
    if (FrameInUse() == nullptr) {
        if (sizeArmed_)
            state.sizing = true;
        else if (state.pressInsideSelection)
            state.dragging = true;
        else if (anySelected_)
            state.rotating = true;
    }
    TransformFrame* frame = FrameInUse();
    if (frame == nullptr)
        return;
    Window* window = editor_.HostWindow();
    if (window == nullptr)
        return;
    if (const std::unique_ptr<Canvas> canvas = window->ImmediateCanvas())
        frame->Track(*canvas, p, editor_.FramesContext());
}

void PointerTool::Release(IntPoint p, KeyState keys) {
    InteractionState& state = editor_.State();
    // Looked up, and sizing remembered, before the flags are cleared, because FrameInUse reads
    // those same flags.
    TransformFrame* frame = FrameInUse();
    const bool wasSizing = state.sizing;
    state.sizing = state.dragging = state.rotating = false;
    if (band_.IsArmed() && band_.Release())
        return;
    if (frame == nullptr) {
        ClickSelection(p, keys);
        return;
    }
    // After sizing, the hovered handle is forgotten, so a new press arms no sizing until
    // hoverHandle is set again.
    ApplyFrame(editor_, *frame);
    if (wasSizing)
        state.hoverHandle = -1;
}

void PointerTool::Cancel() {
    band_.Cancel();
    InteractionState& state = editor_.State();
    // The frame is erased while its flag still stands; with the flags cleared first, FrameInUse
    // would return null and nothing would be erased.
    if (TransformFrame* frame = FrameInUse())
        EraseFrame(editor_, *frame);
    state.sizing = state.dragging = state.rotating = false;
}

CursorId PointerTool::Cursor() const {
    const InteractionState& state = editor_.Records().state;
    // A hovered handle wins over the dragging and rotating flags. Opposite handles share a cursor,
    // such as 0 and 2 or 4 and 6.
    switch (state.hoverHandle) {
    case 0:
    case 2:
        return CursorId::SizeNWSE;
    case 1:
    case 3:
        return CursorId::SizeNESW;
    case 4:
    case 6:
        return CursorId::SizeNS;
    case 5:
    case 7:
        return CursorId::SizeWE;
    default:
        break;
    }
    if (state.dragging)
        return CursorId::HAND;
    if (state.rotating)
        return CursorId::ROTATER;
    return CursorId::Arrow;
}

// Goes round the drawing at most once, starting where the last click stopped. With three objects
// all under the point and clickCycle at 2, this click returns object 2 and leaves 3; the next
// wraps 3 to 0 and returns object 0.
DrawingObject* PointerTool::NextHit(IntPoint p) {
    ObjectCollection& drawing = editor_.Drawing();
    InteractionState& state = editor_.State();
    const std::int32_t n = drawing.Count();
    const IntPoint scroll = editor_.ScrollOffset();
    for (std::int32_t tested = 0; tested < n; ++tested) {
        // The remainder also brings the index back into range when the drawing has shrunk since
        // the last click. With an empty drawing the loop does not run, so n is not zero here.
        state.clickCycle = std::uint16_t(state.clickCycle % n);
        DrawingObject& candidate = drawing.At(state.clickCycle);
        ++state.clickCycle;
        if (candidate.IsUnder(p, scroll))
            return &candidate;
    }
    return nullptr;
}

void PointerTool::ClickSelection(IntPoint p, KeyState keys) {
    DrawingObject* hit = NextHit(p);
    if (hit == nullptr) {
        editor_.DeselectAll();
        return;
    }
    editor_.Undo().Gray();
    editor_.EmptyUndoCopies();
    if (hit->IsSelected()) {
        hit->SetSelected(false);
    } else {
        if (!keys.IsControlOnly())
            editor_.DeselectAllOthers(hit);
        hit->SetSelected(true);
    }
    editor_.ShowSelectionChange(*hit);
    editor_.SelectionChanged();
}

// Handles keep their size on the screen: they are found in screen pixels,
// whatever the zoom.
void PointerTool::Hover(IntPoint) {
    InteractionState& state = editor_.State();
    const Window* screen = editor_.ScreenWindow();
    if (screen == nullptr)
        return;
    const IntPoint p = screen->PointerPosition();
    const ViewTransform view = editor_.ScreenTransform();
    for (const DrawingObject& object : editor_.Drawing()) {
        if (!object.IsSelected())
            continue;
        const IntRect b = view.ToScreenRect(object.bounds.Rounded());
        // Only points within about 5 pixels of the bounds' edge go on to the handle test: for
        // bounds from 100 to 200 both ways, (150, 150) and (220, 150) are both skipped.
        if (!b.Inflate(5).Contains(p) || b.Inflate(-5).Contains(p))
            continue;
        const auto centres = object.HandleCentres();
        for (std::int16_t handle = 0; handle < 8; ++handle) {
            const IntPoint c = view.ToScreenPixel(centres[std::size_t(handle)]);
            if (HandleSquare(c).Contains(p)) {
                state.hoverHandle = handle;
                return;
            }
        }
    }
    state.hoverHandle = -1;
}

} // namespace zolt
