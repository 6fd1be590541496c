/*
 * Draws figures given in drawing units on a screen canvas, mapping their points and scaling pens,
 * corners and fonts before passing each call on. The canvas remembers the pen and font as the
 * caller chose them, so what callers get back or measure stays in their own units. Mapped points
 * go into buffers reused from call to call.
 */
#include "editor/view/ViewCanvas.h"

#include <algorithm>
#include <cmath>

namespace zolt {

namespace {

// Zero stays zero, as a font size of 0 asks for the default. Any other size keeps its sign and is
// at least 1 in magnitude: 3 at zoom 1/16 is 0.19, which rounds to 0 and is made 1.
std::int16_t ScaledSize(std::int16_t size, double zoom) {
    if (size == 0)
        return 0;
    // Held to the 16-bit range first, as casting a larger double would be undefined.
    const double scaled = std::clamp(std::round(size * zoom), -32767.0, 32767.0);
    if (scaled == 0)
        return size > 0 ? 1 : -1;
    return std::int16_t(scaled);
}

std::int32_t ScaledLength(std::int32_t length, double zoom) {
    return std::int32_t(std::clamp(std::round(length * zoom), 0.0, double(kDeviceCoordinateLimit)));
}

} // namespace

LogicalFont ScaledFont(const LogicalFont& font, double zoom) {
    LogicalFont scaled = font;
    scaled.height = ScaledSize(font.height, zoom);
    scaled.width = ScaledSize(font.width, zoom);
    return scaled;
}

ViewCanvas::ViewCanvas(Canvas& screen, const ViewTransform& view) : screen_(screen), view_(view) {}

// owned_ must stay declared before screen_: members are initialised in that order, and screen_
// refers to what owned_ holds. The pointer must not be null.
ViewCanvas::ViewCanvas(std::unique_ptr<Canvas> screen, const ViewTransform& view)
    : owned_(std::move(screen)), screen_(*owned_), view_(view) {}

// Returns the pen as the caller gave it, not the scaled one, so selecting it again to restore it
// does not scale it twice: width 4 at zoom 2 is shown as 8 but returned as 4.
Pen ViewCanvas::SelectPen(const Pen& pen) {
    const Pen previous = pen_;
    pen_ = pen;
    Pen shown = pen;
    if (pen.width > 1)
        shown.width = std::max<std::int32_t>(1, ScaledLength(pen.width, view_.zoom));
    screen_.SelectPen(shown);
    return previous;
}

IntRect ViewCanvas::MapRect(const IntRect& r) const {
    const IntPoint a = Map({r.left, r.top});
    const IntPoint b = Map({r.right, r.bottom});
    return {a.x, a.y, b.x, b.y};
}

// The result points into points_ and holds only until the next call, so a figure can have just one
// mapped list at a time.
std::span<const IntPoint> ViewCanvas::MapPoints(std::span<const IntPoint> points) {
    points_.resize(points.size());
    std::transform(points.begin(), points.end(), points_.begin(),
                   [this](IntPoint p) { return Map(p); });
    return points_;
}

void ViewCanvas::Polygon(std::span<const IntPoint> points) {
    screen_.Polygon(MapPoints(points));
}

// Zoomed out, many quadrilaterals shrink to one point, which fills no pixel:
// they are left out.
void ViewCanvas::Quadrilaterals(std::span<const IntQuad> quads) {
    quads_.resize(quads.size());
    std::size_t kept = 0;
    for (const IntQuad& quad : quads) {
        // A slot is overwritten until its quadrilateral is kept: if the second of three shrinks to
        // a point, the third takes its place and kept ends at 2.
        IntQuad& mapped = quads_[kept];
        for (std::size_t k = 0; k < 4; ++k)
            mapped[k] = Map(quad[k]);
        const bool point =
            mapped[0] == mapped[1] && mapped[0] == mapped[2] && mapped[0] == mapped[3];
        kept += point ? 0 : 1;
    }
    screen_.Quadrilaterals(std::span<const IntQuad>(quads_.data(), kept));
}

void ViewCanvas::Polyline(std::span<const IntPoint> points) {
    screen_.Polyline(MapPoints(points));
}

void ViewCanvas::Line(IntPoint from, IntPoint to) {
    screen_.Line(Map(from), Map(to));
}

void ViewCanvas::Rectangle(const IntRect& r) {
    screen_.Rectangle(MapRect(r));
}

void ViewCanvas::RoundRectangle(const IntRect& r, std::int32_t cornerWidth,
                                std::int32_t cornerHeight) {
    // The corner sizes are lengths, not places, so they are scaled without the origin or the
    // scroll.
    screen_.RoundRectangle(MapRect(r), ScaledLength(cornerWidth, view_.zoom),
                           ScaledLength(cornerHeight, view_.zoom));
}

void ViewCanvas::Ellipse(const IntRect& r) {
    screen_.Ellipse(MapRect(r));
}

void ViewCanvas::Arc(const IntRect& r, IntPoint start, IntPoint end) {
    screen_.Arc(MapRect(r), Map(start), Map(end));
}

void ViewCanvas::Handle(IntPoint centre) {
    screen_.Handle(Map(centre));
}

void ViewCanvas::SelectFont(const LogicalFont& font) {
    font_ = font;
    shownFont_ = ScaledFont(font, view_.zoom);
    // A font of the default size (height 0) is the screen's own default
    // cell: shown at that cell scaled, or it would keep its size at every
    // zoom while its characters' places scale.
    if (font.height == 0 && !view_.IsActualSize()) {
        screen_.SelectFont(font);
        // Measured with the unscaled font selected; a cell of 16 at zoom 2 gives a shown height of
        // 32.
        const std::int32_t cell = screen_.GetTextMetrics().height;
        shownFont_.height = ScaledSize(std::int16_t(std::clamp(cell, 1, 32767)), view_.zoom);
    }
    screen_.SelectFont(shownFont_);
}

void ViewCanvas::TextOut(IntPoint p, std::string_view text) {
    screen_.TextOut(Map(p), text);
}

// Measures in the caller's font, then puts the scaled one back, which TextOut relies on being
// selected.
IntSize ViewCanvas::TextExtent(std::string_view text) {
    screen_.SelectFont(font_);
    const IntSize extent = screen_.TextExtent(text);
    screen_.SelectFont(shownFont_);
    return extent;
}

TextMetrics ViewCanvas::GetTextMetrics() {
    screen_.SelectFont(font_);
    const TextMetrics metrics = screen_.GetTextMetrics();
    screen_.SelectFont(shownFont_);
    return metrics;
}

void ViewCanvas::PaintMarks(const MarkPainter& paint, const IntRect& update) {
    // Each band paints through a view canvas of its own over the band's
    // canvas, with the drawing rectangle that covers its rows.
    const IntPoint origin = origin_;
    // Copies for the bands, so that their painting reads no member of this canvas.
    const ViewTransform view = view_;
    screen_.PaintMarks(
        [&paint, origin, view](Canvas& band, const IntRect& bandUpdate) {
            ViewCanvas drawingBand(band, view);
            drawingBand.SetWindowOrigin(origin);
            paint(drawingBand, view.ToDrawingRect(bandUpdate));
        },
        view.ToScreenRect(update));
}

} // namespace zolt
