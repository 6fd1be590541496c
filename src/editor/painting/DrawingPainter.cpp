#include "editor/painting/DrawingPainter.h"

#include "editor/view/ViewCanvas.h"
#include "platform/Window.h"

#include <cmath>
#include <vector>

namespace zolt {

namespace {

constexpr Colour kGridGrey{192, 192, 192};

// How many grid lines the scrollable width (or height) holds: the range
// and the page of the scroller plus two units, in pixels, over the spacing.
std::int32_t GridLineCount(std::int32_t rangeUnits, std::int32_t clientPixels,
                           std::int32_t spacing) {
    const std::int32_t page = clientPixels / kScrollUnit;
    return (rangeUnits + page + 2) * kScrollUnit / spacing;
}

} // namespace

void PaintGrid(Canvas& canvas, const IntRect& update, const WorkingOptions& options,
               const DrawingView& view) {
    const std::int32_t g = options.gridSpacing;
    if (g <= 0)
        return;
    ScopedPen pen(canvas, Pen::Solid(kGridGrey));
    const IntPoint s = view.scroll;
    const std::int32_t columns = GridLineCount(view.scrollRange.width, view.clientSize.width, g);
    for (std::int32_t k = 1; k <= columns; ++k) {
        const std::int32_t x = k * g;
        if (s.x + update.left <= x && x < s.x + update.right)
            canvas.Line({x, s.y + update.top}, {x, s.y + update.bottom});
    }
    const std::int32_t rows = GridLineCount(view.scrollRange.height, view.clientSize.height, g);
    for (std::int32_t k = 1; k <= rows; ++k) {
        const std::int32_t y = k * g;
        if (s.y + update.top <= y && y < s.y + update.bottom)
            canvas.Line({s.x + update.left, y}, {s.x + update.right, y});
    }
}

namespace {

// A zoomed window: the drawing in drawing units through a view canvas over
// the screen's canvas, with the drawing rectangle that covers update; the
// handles keep their screen size.
void PaintZoomedDrawing(Canvas& screen, const IntRect& update, const ObjectCollection& drawing,
                        const WorkingOptions& options, const DrawingView& view) {
    const ViewTransform transform{view.zoom, view.scroll};
    ViewCanvas canvas(screen, transform);
    const IntRect area = transform.ToDrawingRect(update);
    if (options.gridVisible && options.gridSpacing * view.zoom >= kSmallestShownGridSpacing) {
        // The lines the window would show at actual size, as far as the
        // zoomed scroll range reaches.
        const auto actual = [&view](std::int32_t pixels) {
            return std::int32_t(std::ceil(pixels / view.zoom));
        };
        const DrawingView actualView{
            {},
            {actual(view.scrollRange.width), actual(view.scrollRange.height)},
            {actual(view.clientSize.width), actual(view.clientSize.height)}};
        PaintGrid(canvas, area, options, actualView);
    }
    DrawingView drawingView;
    drawingView.scrollRange = view.scrollRange;
    drawingView.clientSize = view.clientSize;
    // The objects are painted over no more than the part of the update they
    // reach: zoomed out, a drawing may fill a corner of the window, and the
    // marks' bands then divide that corner's rows among them.
    IntRect reached;
    for (const DrawingObject& object : drawing)
        if (const IntRect b = object.ClientBounds({}); b.Intersects(area))
            reached = reached.Union(b.Intersection(area));
    WorkingOptions gridDrawn = options;
    gridDrawn.gridVisible = false;
    PaintDrawing(canvas, reached.Inflate(1).Intersection(area), drawing, gridDrawn, drawingView);
}

} // namespace

void PaintDrawing(Canvas& canvas, const IntRect& update, const ObjectCollection& drawing,
                  const WorkingOptions& options, const DrawingView& view) {
    if (view.zoom != 1.0) {
        PaintZoomedDrawing(canvas, update, drawing, options, view);
        return;
    }
    const IntPoint previousOrigin = canvas.WindowOrigin();
    canvas.SetWindowOrigin(view.scroll);
    if (options.gridVisible)
        PaintGrid(canvas, update, options, view);
    canvas.SetTransparentBackground(true);
    // Objects that only fill brush marks go to the canvas a run at a time,
    // in drawing order, to be painted in bands where the canvas can.
    std::vector<DrawingObject*> marks;
    const auto paintMarks = [&canvas, &update, &marks, &view] {
        if (marks.empty())
            return;
        canvas.PaintMarks(
            [&marks, &view](Canvas& band, const IntRect& bandUpdate) {
                for (const DrawingObject* object : marks) {
                    if (object->ClientBounds(view.scroll).Intersects(bandUpdate))
                        object->PreparePaint();
                }
                for (DrawingObject* object : marks) {
                    if (object->ClientBounds(view.scroll).Intersects(bandUpdate))
                        object->Paint(band, bandUpdate);
                }
            },
            update);
        marks.clear();
    };
    for (DrawingObject& object : drawing) {
        if (!object.ClientBounds(view.scroll).Intersects(update))
            continue;
        if (object.PaintsOnlyMarks()) {
            marks.push_back(&object);
            continue;
        }
        paintMarks();
        object.Paint(canvas, update);
    }
    paintMarks();
    {
        ScopedMixMode xorMode(canvas, MixMode::Xor);
        ScopedPen pen(canvas, Pen{});
        ScopedBrush brush(canvas, Brush{});
        for (const DrawingObject& object : drawing) {
            if (object.IsSelected())
                object.DrawHandles(canvas);
        }
    }
    canvas.SetWindowOrigin(previousOrigin);
}

} // namespace zolt
