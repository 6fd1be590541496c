/*
 * Paints one panel button in two layers: the grey raised border, then the line drawing named by
 * the button's row in the table. That drawing works through ButtonFace in grid units, which At
 * scales to pixels, so the same face fits a button of another size.
 */
#include "shell15/panel/PanelFaces.h"

#include "shell15/panel/PanelButtons.h"

#include <array>
#include <span>

namespace zolt {

namespace {

constexpr Colour kFace{192, 192, 192};
constexpr Colour kLight{255, 255, 255};
constexpr Colour kShadow{128, 128, 128};
constexpr Colour kInk{0, 0, 0};

void DrawRaisedBorder(Canvas& canvas, const IntRect& r) {
    {
        ScopedPen pen(canvas, Pen::Null());
        ScopedBrush brush(canvas, Brush::Solid(kFace));
        canvas.Rectangle(r);
    }
    ScopedPen light(canvas, Pen::Solid(kLight));
    canvas.Line({r.left, r.bottom - 1}, {r.left, r.top});
    canvas.Line({r.left, r.top}, {r.right - 1, r.top});
    ScopedPen shadow(canvas, Pen::Solid(kShadow));
    canvas.Line({r.right - 1, r.top}, {r.right - 1, r.bottom - 1});
    canvas.Line({r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1});
}

} // namespace

void ButtonFace::Line(FacePoint a, FacePoint b) {
    canvas_.Line(At(a), At(b));
}

void ButtonFace::Arrow(FacePoint from, FacePoint to) {
    Line(from, to);
    // The head's strokes run back from the tip, against the arrow's direction. For (8,8) to (15,8)
    // dx is -3, so they end at (12,5) and (12,11). A slanted arrow gets the head of a horizontal
    // one.
    const int dx = to.x > from.x ? -3 : (to.x < from.x ? 3 : 0);
    const int dy = to.y > from.y ? -3 : (to.y < from.y ? 3 : 0);
    if (dx != 0) {
        Line(to, {to.x + dx, to.y - 3});
        Line(to, {to.x + dx, to.y + 3});
    } else {
        Line(to, {to.x - 3, to.y + dy});
        Line(to, {to.x + 3, to.y + dy});
    }
}

void ButtonFace::Box(FacePoint a, FacePoint b) {
    const IntPoint p = At(a), q = At(b);
    const std::array<IntPoint, 5> box{p, {q.x, p.y}, q, {p.x, q.y}, p};
    canvas_.Polyline(box);
}

void ButtonFace::Curve(std::initializer_list<FacePoint> points) {
    std::array<IntPoint, 8> run{};
    std::size_t n = 0;
    // Points after the eighth are dropped, which keeps the writes inside run.
    for (const FacePoint& p : points)
        if (n < run.size())
            run[n++] = At(p);
    canvas_.Polyline(std::span<const IntPoint>(run.data(), n));
}

void ButtonFace::ColourBar() {
    ScopedPen red(canvas_, Pen::Solid({255, 0, 0}, 2));
    Line({2, 15}, {14, 15});
}

void DrawButtonFace(Canvas& canvas, const IntRect& r, int b) {
    DrawRaisedBorder(canvas, r);
    ScopedPen ink(canvas, Pen::Solid(kInk));
    ButtonFace face(canvas, r);
    panel::ButtonAt(b).face(face);
}

} // namespace zolt
