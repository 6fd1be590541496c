/*
 * Supplies the corner, outline, XOR drawing and snapping helpers that the frames and rubber bands
 * share. Corners stay in drawing coordinates as reals; rounding and the scroll offset are applied
 * only when an outline is made for the window.
 */
#include "editor/frames/FrameGeometry.h"

#include "model/Round.h"

#include <algorithm>

namespace zolt {

namespace {

constexpr Pen kFramePen{PenStyle::Dot, 1, kBlack};

} // namespace

CornerSet CornersOf(double x1, double y1, double x2, double y2) {
    return {Point{x1, y1}, Point{x2, y1}, Point{x2, y2}, Point{x1, y2}};
}

CornerSet CornersOf(const RealRect& r) {
    return CornersOf(r.left, r.top, r.right, r.bottom);
}

std::array<IntPoint, 5> OutlineOf(const CornerSet& corners, IntPoint scroll) {
    std::array<IntPoint, 5> outline;
    for (std::size_t i = 0; i < 4; ++i)
        outline[i] = IntPoint{Round(corners[i].x), Round(corners[i].y)} - scroll;
    outline[4] = outline[0];
    return outline;
}

IntRect RoundedBoxOf(const CornerSet& corners) {
    IntRect box{Round(corners[0].x), Round(corners[0].y), Round(corners[0].x), Round(corners[0].y)};
    for (const Point& c : corners) {
        box.left = std::min(box.left, Round(c.x));
        box.top = std::min(box.top, Round(c.y));
        box.right = std::max(box.right, Round(c.x));
        box.bottom = std::max(box.bottom, Round(c.y));
    }
    return box;
}

// A second call removes the outline only if the corners and scroll are the same as in the first.
void XorOutline(Canvas& canvas, const CornerSet& corners, IntPoint scroll) {
    ScopedPen pen(canvas, kFramePen);
    ScopedMixMode xorMode(canvas, MixMode::Xor);
    const std::array<IntPoint, 5> outline = OutlineOf(corners, scroll);
    canvas.Polyline(outline);
}

void XorLine(Canvas& canvas, IntPoint from, IntPoint to) {
    ScopedPen pen(canvas, kFramePen);
    ScopedMixMode xorMode(canvas, MixMode::Xor);
    canvas.Line(from, to);
}

double FrameContext::SnapToGrid(double v) const {
    // A spacing of zero or less counts as 1, which also avoids a division by zero.
    const double g = options.gridSpacing > 0 ? options.gridSpacing : 1;
    // With a spacing of 10, 25 gives 2.5 and snaps to 20, while 35 gives 3.5 and snaps to 40.
    return RoundHalfEven(v / g) * g;
}

std::int32_t FrameContext::SnapToGrid(std::int32_t v) const {
    return Round(SnapToGrid(double(v)));
}

double FrameContext::SnapAngle(double angle) const {
    const double step = options.angleStep;
    // Written as a negation so that a NaN step, like zero or a negative one, leaves the angle
    // unsnapped.
    if (!(step > 0.0))
        return angle;
    return RoundHalfEven(angle / step) * step;
}

} // namespace zolt
