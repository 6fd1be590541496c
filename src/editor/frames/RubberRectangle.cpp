/*
 * Shows a rectangle between a fixed anchor and a moving corner by XOR. Both points are kept in
 * drawing coordinates and the scroll offset is taken off only for the window. Start comes first,
 * Track follows each move, and Finish clears the outline and invalidates its area.
 */
#include "editor/frames/RubberRectangle.h"

#include "editor/DrawingEditor.h"
#include "model/Round.h"
#include "platform/Window.h"

#include <algorithm>

namespace zolt {

namespace {

CornerSet CornersBetween(IntPoint a, IntPoint b) {
    return CornersOf(a.x, a.y, b.x, b.y);
}

} // namespace

void RubberRectangle::Start(IntPoint press, IntPoint scroll) {
    anchor_ = corner_ = press + scroll;
    firstDraw_ = true;
}

void RubberRectangle::Track(Canvas& canvas, IntPoint pointer, const FrameContext& context) {
    IntPoint next = pointer + context.scroll;
    if (context.GridSnaps())
        next = {context.SnapToGrid(next.x), context.SnapToGrid(next.y)};
    if (firstDraw_) {
        firstDraw_ = false;
        // Cancels out with the next call, so the first move leaves only the new outline.
        XorOutline(canvas, CornersBetween(anchor_, corner_), context.scroll);
    }
    XorOutline(canvas, CornersBetween(anchor_, corner_), context.scroll);
    corner_ = next;
    XorOutline(canvas, CornersBetween(anchor_, corner_), context.scroll);
}

void RubberRectangle::Finish(DrawingEditor& editor, double lineSize) {
    Window* window = editor.HostWindow();
    if (window == nullptr)
        return;
    const IntPoint scroll = editor.ScrollOffset();
    // Without a Track call there is no outline to remove.
    if (!firstDraw_)
        if (const std::unique_ptr<Canvas> canvas = window->ImmediateCanvas())
            XorOutline(*canvas, CornersBetween(anchor_, corner_), scroll);
    const double half = lineSize / 2.0;
    const int margin = editor.Host().Edition().repaintMargin;
    // The corner may lie left of or above the anchor, hence the minimum and maximum. For x from 50
    // to 20 and a line size of 2, the area runs from 19 to 51 before the margin is added.
    const IntRect area{Round(std::min(anchor_.x, corner_.x) - half) - margin,
                       Round(std::min(anchor_.y, corner_.y) - half) - margin,
                       Round(std::max(anchor_.x, corner_.x) + half) + margin,
                       Round(std::max(anchor_.y, corner_.y) + half) + margin};
    window->Invalidate(area.Offset(-scroll.x, -scroll.y), true);
}

} // namespace zolt
