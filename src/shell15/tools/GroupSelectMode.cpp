/*
 * Selects objects by a rubber rectangle: the press anchors it, moves stretch it, and the release
 * adds the objects inside to the selection. Objects selected before stay selected.
 */
#include "shell15/tools/GroupSelectMode.h"

#include "editor/DrawingEditor.h"
#include "platform/Window.h"
#include "shell15/tools/PanelModeHost.h"

#include <algorithm>

namespace zolt {

void GroupSelectMode::Begin(IntPoint p) {
    rubber_.Start(p, {0, 0});
}

void GroupSelectMode::Follow(IntPoint p) {
    Window* window = editor_.HostWindow();
    if (window == nullptr)
        return;
    if (const std::unique_ptr<Canvas> canvas = window->ImmediateCanvas())
        rubber_.Track(*canvas, p, {{0, 0}, editor_.Records().options, false});
}

void GroupSelectMode::CarryOut(IntPoint, KeyState) {
    // The corners are read before Finish ends the rectangle, and sorted because the drag may go in
    // any direction.
    const IntPoint a = rubber_.Anchor(), b = rubber_.MovingCorner();
    const double left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const double top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    rubber_.Finish(editor_, 0);
    // A selection change: the undo copies no longer match it.
    editor_.EmptyUndoCopies();
    editor_.Undo().Gray();
    Window* window = editor_.HostWindow();
    const std::unique_ptr<Canvas> canvas = window != nullptr ? window->ImmediateCanvas() : nullptr;
    for (DrawingObject& object : editor_.Drawing()) {
        const double x = object.anchor.x, y = object.anchor.y;
        // The test is strict, so an anchor on the edge is left out, and a rectangle of no width or
        // height selects nothing.
        if (object.IsSelected() || !(x > left && x < right && y > top && y < bottom))
            continue;
        object.SetSelected(true);
        if (canvas && host_.SelectorsDisplayed())
            host_.DrawSelector(*canvas, object);
    }
    // Told once, after the loop, when the selection is complete.
    editor_.SelectionChanged();
}

void GroupSelectMode::LeaveOff() {
    rubber_.Finish(editor_, 0);
}

} // namespace zolt
