/*
 * Turns pointer gestures into selection changes or into one of three flags in the window's shared
 * interaction state. Hover records the handle under the pointer, Press records whether the point
 * lies inside the selection, and Move uses both to pick sizing, dragging or rotating. Release
 * clears the flag, or treats the gesture as a click when none was set.
 */
#include "shell20/tools/PointerTool.h"

#include "shell20/window/DrawingWindow.h"

namespace zolt {

namespace {

bool AnySelected(const ObjectCollection& drawing) {
    for (const DrawingObject& object : drawing)
        if (object.IsSelected())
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
    InteractionState& state = window_.State();
    // The size, drag and rotate frames start here once they exist; the
    // press only decides which of them the first move picks.
    state.pressInsideSelection = InsideSelection(window_.Drawing(), p, window_.ScrollOffset());
}

// A handle wins over the inside of the selection, which wins over rotating. With nothing selected
// and no handle no flag is set, so a gesture that moved still ends as a click at the release
// point.
void PointerTool::Move(IntPoint, KeyState) {
    InteractionState& state = window_.State();
    if (state.hoverHandle >= 0)
        state.sizing = true;
    else if (state.pressInsideSelection)
        state.dragging = true;
    else if (AnySelected(window_.Drawing()))
        state.rotating = true;
}

void PointerTool::Release(IntPoint p, KeyState keys) {
    InteractionState& state = window_.State();
    if (state.sizing) {
        state.sizing = false;
    } else if (state.dragging) {
        state.dragging = false;
    } else if (state.rotating) {
        state.rotating = false;
    } else {
        ClickSelection(p, keys);
    }
}

// Tests at most every object once, starting where the last click stopped. The counter is left one
// past the hit, so another click at the same point reaches the next overlapping object. With 3
// objects and a hit at index 2 it becomes 3, which wraps to 0 next time. An empty drawing skips
// the loop, so there is no division by zero.
DrawingObject* PointerTool::NextHit(IntPoint p) {
    ObjectCollection& drawing = window_.Drawing();
    InteractionState& state = window_.State();
    const std::int32_t n = drawing.Count();
    const IntPoint scroll = window_.ScrollOffset();
    for (std::int32_t tested = 0; tested < n; ++tested) {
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
        window_.DeselectAll();
        return;
    }
    window_.GrayUndo();
    window_.EmptyUndoCopies();
    // Clicking a selected object deselects just that one, with or without Ctrl.
    if (hit->IsSelected()) {
        hit->SetSelected(false);
    } else {
        if (!keys.IsControlOnly())
            window_.DeselectAllOthers(hit);
        hit->SetSelected(true);
    }
    // The handles are drawn by XOR, so one call after either change shows or removes them.
    window_.XorHandles(*hit);
}

void PointerTool::Hover(IntPoint p) {
    InteractionState& state = window_.State();
    const IntPoint scroll = window_.ScrollOffset();
    for (const DrawingObject& object : window_.Drawing()) {
        if (!object.IsSelected())
            continue;
        const IntRect b = object.ClientBounds(scroll);
        // Handles sit on the edge of the bounds, so points well outside or deep inside skip the
        // eight handle tests.
        if (!b.Inflate(5).Contains(p) || b.Inflate(-5).Contains(p))
            continue;
        const auto centres = object.HandleCentres();
        for (std::int16_t handle = 0; handle < 8; ++handle) {
            // Subtracting the scroll offset brings the centre into client coordinates, where p is:
            // a centre at x = 120 with a scroll of 100 is tested at 20.
            const IntPoint c = centres[std::size_t(handle)] - scroll;
            if (HandleSquare(c).Contains(p)) {
                state.hoverHandle = handle;
                return;
            }
        }
    }
    // Without this reset, an old handle would make the next Move start sizing.
    state.hoverHandle = -1;
}

} // namespace zolt
