/*
 * Paints the window in layers, back to front, from a view the caller fills in, and keeps nothing
 * between calls. Objects and selectors may spill over the edge of the drawing area; the white
 * strips and buttons painted after them cover that, so the order of the layers must stay. The
 * selector functions also serve the window when it draws a selector at once between paints, and
 * the circle's radius in one has to match the area given by the other.
 */
#include "shell15/window/MainWindowPainter.h"

#include "model/Round.h"
#include "shell15/panel/PanelFaces.h"

#include <array>

namespace zolt {

namespace {

constexpr Colour kGridGrey{192, 192, 192};
constexpr Colour kCaptureGrey{128, 128, 128};
constexpr Colour kSelectedGreen{0, 255, 0};
constexpr Colour kUnselectedRed{255, 0, 0};

void PaintGrid(Canvas& canvas, const IntRect& update, const MainWindowView& view) {
    const int g = view.options.gridSpacing;
    // No spacing means no grid, and the test also keeps the divisions below from dividing by zero.
    if (g <= 0)
        return;
    const IntRect area = view.layout.DrawingArea();
    const int left = std::max(area.left, update.left), right = std::min(area.right, update.right);
    const int top = std::max(area.top, update.top), bottom = std::min(area.bottom, update.bottom);
    if (left >= right || top >= bottom)
        return;
    ScopedPen pen(canvas, Pen::Solid(kGridGrey));
    for (int x = (left / g + 1) * g; x < right; x += g)
        if (x > view.layout.Panel().right)
            canvas.Line({x, top}, {x, bottom});
    // Rounds top up to a multiple of g, keeping top when it is one already: with g = 20, a top of
    // 40 starts at 40 and a top of 45 at 60. Lines count from the window's origin, so partial
    // repaints meet the lines already there.
    for (int y = (top / g + (top % g == 0 ? 0 : 1)) * g; y < bottom; y += g)
        if (y > 0)
            canvas.Line({left, y}, {right, y});
}

void PaintCaptureOutline(Canvas& canvas, const IntRect& capture) {
    ScopedPen pen(canvas, Pen{PenStyle::Dash, 1, kCaptureGrey});
    // The right and bottom of a rectangle lie just outside it, hence the - 1: a capture area from
    // 60 to 500 has its right side drawn at 499. The fifth point repeats the first to close the
    // outline.
    const std::array<IntPoint, 5> outline{IntPoint{capture.left, capture.top},
                                          {capture.right - 1, capture.top},
                                          {capture.right - 1, capture.bottom - 1},
                                          {capture.left, capture.bottom - 1},
                                          {capture.left, capture.top}};
    canvas.Polyline(outline);
}

// Fills r white, as the background is erased.
void EraseWhite(Canvas& canvas, const IntRect& r) {
    if (r.IsEmpty())
        return;
    ScopedPen pen(canvas, Pen::Null());
    ScopedBrush white(canvas, Brush::Solid(kWhite));
    // A rectangle without a pen leaves out its right and bottom edges.
    canvas.Rectangle({r.left, r.top, r.right + 1, r.bottom + 1});
}

void PaintDrawingArea(Canvas& canvas, const IntRect& update, const MainWindowView& view) {
    if (view.options.gridVisible)
        PaintGrid(canvas, update, view);
    // The gaps in dotted lines then let the grid and the objects beneath show through; the setting
    // is put back after the loop.
    canvas.SetTransparentBackground(true);
    for (DrawingObject& object : view.drawing) {
        if (object.ClientBounds({0, 0}).Intersects(update))
            object.Paint(canvas, update);
        // Not tied to the bounds test above: the circle round the anchor can reach into update
        // where the object itself does not.
        if (view.selectorsDisplayed)
            DrawSelectorOf(canvas, object, view.layout);
    }
    canvas.SetTransparentBackground(false);
}

} // namespace

void DrawSelectorOf(Canvas& canvas, const DrawingObject& object, const PanelLayout& layout) {
    const int x = Round(object.anchor.x);
    const int y = Round(object.anchor.y);
    // Leaves out circles that would touch the buttons: with a ButtonSize of 50, an anchor at x =
    // 58 gets none, while one at 59 gets a circle starting at 52.
    if (x <= layout.ButtonSize() + 8)
        return;
    ScopedPen pen(canvas,
                  Pen{PenStyle::Dot, 1, object.IsSelected() ? kSelectedGreen : kUnselectedRed});
    // An arc that starts and ends at the same point runs all the way round, giving a circle with
    // no filling, so the drawing inside it stays visible.
    canvas.Arc({x - 7, y - 7, x + 7, y + 7}, {x, y - 8}, {x, y - 8});
}

IntRect SelectorAreaAt(const RealPoint& anchor) {
    const int x = Round(anchor.x);
    const int y = Round(anchor.y);
    // The circle's box with 2 pixels to spare on each side: an anchor at (100, 50) gives 91 to 109
    // across and 41 to 59 down. Change it together with the arc in DrawSelectorOf.
    return IntRect{x - 7, y - 7, x + 7, y + 7}.Inflate(2);
}

void PaintMainWindow(Canvas& canvas, const IntRect& update, const MainWindowView& view) {
    if (view.layout.DrawingArea().Intersects(update))
        PaintDrawingArea(canvas, update, view);
    // The drawing keeps to its area: what of it reached the panel or the
    // strip below is painted over, and the panel stands whole on top.
    for (const IntRect& outside : view.layout.OutsideDrawingArea())
        EraseWhite(canvas, outside.Intersection(update));
    for (int b = 0; b < PanelLayout::kButtonCount; ++b) {
        const IntRect r = view.layout.Button(b);
        if (r.Intersects(update))
            DrawButtonFace(canvas, r, b);
    }
    // Drawn whatever update covers, and last, so that neither the drawing nor the white strips
    // hide it.
    PaintCaptureOutline(canvas, view.captureArea);
}

} // namespace zolt
