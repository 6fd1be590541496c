/*
 * Draws a rubber band and turns it into a selection on release. Arm sets both corners, Track moves
 * one of them, and Release or Cancel takes the band off the screen. Corners are kept in drawing
 * coordinates, so the scroll offset is added to each pointer position. shown_ has to match what is
 * on the screen, since the same XorBand call both draws and erases.
 */
#include "editor/tools/BandSelection.h"

#include "editor/DrawingEditor.h"
#include "editor/frames/FrameGeometry.h"
#include "platform/Window.h"

#include <algorithm>

namespace zolt {

void BandSelection::Arm(IntPoint p) {
    anchor_ = corner_ = p + editor_.ScrollOffset();
    armed_ = true;
    shown_ = false;
}

void BandSelection::XorBand() {
    Window* window = editor_.HostWindow();
    if (window == nullptr)
        return;
    if (const std::unique_ptr<Canvas> canvas = window->ImmediateCanvas())
        XorOutline(*canvas, CornersOf(anchor_.x, anchor_.y, corner_.x, corner_.y),
                   editor_.ScrollOffset());
}

void BandSelection::Track(IntPoint p) {
    if (!armed_)
        return;
    // A second XOR of the same outline erases it, so this must come before corner_ changes.
    if (shown_)
        XorBand();
    corner_ = p + editor_.ScrollOffset();
    shown_ = true;
    XorBand();
}

IntRect BandSelection::Band() const {
    return {std::min(anchor_.x, corner_.x), std::min(anchor_.y, corner_.y),
            std::max(anchor_.x, corner_.x), std::max(anchor_.y, corner_.y)};
}

void BandSelection::Cancel() {
    if (shown_)
        XorBand();
    armed_ = shown_ = false;
}

bool BandSelection::Release() {
    const bool shown = shown_;
    // Clears the flags but leaves the corners, so Band below still gives the last rectangle.
    Cancel();
    if (!shown)
        return false;
    const IntRect band = Band();
    const auto inside = [&band](const DrawingObject& object) {
        // A stroke without marks has no bounds to lie anywhere.
        const RealRect& b = object.bounds;
        // Edges count as inside: a band from 10 to 50 takes an object spanning exactly 10 to 50.
        return b.left <= b.right && b.top <= b.bottom && b.left >= band.left &&
               b.right <= band.right && b.top >= band.top && b.bottom <= band.bottom;
    };
    const std::unique_ptr<Canvas> canvas = editor_.SelectionCanvas();
    bool selected = false;
    for (DrawingObject& object : editor_.Drawing()) {
        if (object.IsSelected() || !inside(object))
            continue;
        object.SetSelected(true);
        if (canvas)
            editor_.Host().ShowSelectionChange(*canvas, object);
        selected = true;
    }
    if (selected) {
        // A selection made, as by a click: the one level of undo is gone.
        editor_.Undo().Gray();
        editor_.EmptyUndoCopies();
        editor_.SelectionChanged();
    }
    return true;
}

} // namespace zolt
