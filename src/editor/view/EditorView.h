#pragma once

#include "editor/view/ViewTransform.h"
#include "editor/view/ViewWindow.h"
#include "model/Point.h"
#include "platform/Window.h"
#include "platform/WindowHandler.h"

#include <string>

namespace zolt {

// Where one drawing window looks and how close: its zoom and scroll. The
// scroll bars move in whole units of kScrollUnit pixels; what a zoom about
// a point or a pan needs beyond them is the pan, kept here, so the view's
// scroll is the scroll bars' position plus the pan. While the zoom is not 1
// the window's scroll range is the one it has at actual size, scaled.
class EditorView {
public:
    const ViewTransform& Transform() const { return transform_; }
    bool IsActualSize() const { return transform_.IsActualSize(); }
    double Zoom() const { return transform_.zoom; }

    // Reads the window's scroll position.
    void Sync(const Window& window);
    // The window the tools work on: the window itself at actual size,
    // otherwise the view of it in drawing units (ViewWindow).
    Window* ToolWindow(Window* screen);

    // Zooms to zoom (held within the bounds), the drawing point under the
    // screen point staying where it is; the window is repainted.
    void ZoomAbout(Window& window, double zoom, Point screen);
    // Zooms so that a drawing rectangle (with room for its handles) fits
    // the window, centred.
    void ShowExtent(Window& window, const RealRect& extent);
    // Moves the view by a distance in screen pixels (a middle-button drag):
    // the drawing follows the pointer.
    void PanBy(Window& window, IntPoint distance);
    // A scroll bar moved (or was pushed against its end): the view follows
    // it on its axis. The pan within a unit stays while the bar is past its
    // minimum, so a line moves the view a unit; at the minimum the drawing's
    // origin is at the window's edge, and a view the bars could not reach
    // (left of or above the origin, past the end) comes to where the bar is.
    // The window is repainted when the pan changes.
    void FollowScrollBar(Window& window, ScrollBar bar);
    // The window's client area changed size: while zoomed, its scroll range
    // is the one of the new size, and the drawing point at the top left
    // stays there, unless the bars reached the view before and no longer
    // do, where the view stops at their end as a scroll bar's thumb does.
    // At actual size the range does not depend on the size: nothing
    // changes.
    void FollowResize(Window& window);
    // Moves the view within what the scroll bars reach: nothing left of or
    // above the drawing's origin, nothing past the bars' ends.
    void HoldWithinScrollBars(Window& window);
    // The centre of the window's client area.
    static Point CentreOf(const Window& window);

    // "200%", or nothing at actual size.
    std::string ZoomText() const;

private:
    void ScrollTo(Window& window, IntPoint scroll);

    ViewTransform transform_;
    IntPoint pan_;
    IntSize worldRange_{20, 20};
    ViewWindow toolWindow_;
};

} // namespace zolt
