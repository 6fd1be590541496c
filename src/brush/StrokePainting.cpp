#include "brush/MarkQuads.h"
#include "brush/Stroke.h"

#include <algorithm>
#include <array>
#include <optional>

namespace zolt {

namespace {

// The pixels a quadrilateral may touch, in client coordinates. The box's
// right and bottom edges are taken in too, since the frame-only outline
// draws on them. Rounding keeps order, so the box of the rounded corners is
// the rounded box of the marks' ends.
IntRect QuadClientBox(const std::array<IntPoint, 4>& quad, IntPoint scroll) {
    const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
    const auto [top, bottom] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
    return IntRect{left, top, right + 1, bottom + 1}.Offset(-scroll.x, -scroll.y);
}

// The solid brush of the marks being filled. It is selected for the first
// quadrilateral and again only when the colour changes (it stays the same
// over long runs of marks); the brush the canvas had is put back at the end.
class MarkBrush {
public:
    explicit MarkBrush(Canvas& canvas) : canvas_(canvas) {}
    ~MarkBrush() {
        if (previous_)
            canvas_.SelectBrush(*previous_);
    }
    MarkBrush(const MarkBrush&) = delete;
    MarkBrush& operator=(const MarkBrush&) = delete;

    void Use(Colour colour) {
        if (!previous_)
            previous_ = canvas_.SelectBrush(Brush::Solid(colour));
        else if (colour != colour_)
            canvas_.SelectBrush(Brush::Solid(colour));
        colour_ = colour;
    }

private:
    Canvas& canvas_;
    std::optional<Brush> previous_;
    Colour colour_;
};

} // namespace

void Stroke::Paint(Canvas& canvas, const IntRect& update) {
    const bool frame = frameOnly != 0;
    const ScopedPen pen(canvas, frame ? Pen::Solid(kBlack, 1) : Pen::Null());
    const IntPoint scroll = canvas.WindowOrigin();
    // A step of 0 only comes from a damaged file; it paints every mark.
    const std::int32_t step = displayStep > 0 ? displayStep : 1;
    const std::int32_t last = marks.Count() - 1;

    MarkBrush brush(canvas);
    NibEnds previous;
    for (std::int32_t counter = 0; counter <= last; ++counter) {
        const BrushMark& mark = marks[counter];
        if (counter == 0) {
            previous = mark.GetEnds();
            continue;
        }
        // Skipped marks leave the previous ends alone, so the next painted
        // quadrilateral reaches back to the last painted mark.
        if (step > 1 && counter < last && counter % step != 0)
            continue;
        const std::array<IntPoint, 4> quad = MarkQuad(previous, mark);
        previous = mark.GetEnds();
        if (!QuadClientBox(quad, scroll).Intersects(update))
            continue;
        if (frame) {
            canvas.Polyline(quad);
            continue;
        }
        brush.Use(mark.GetColour());
        canvas.Polygon(quad);
    }
}

void Stroke::Draw(Canvas& canvas, std::int32_t printScale) {
    const ScopedPen pen(canvas, Pen::Null());
    MarkBrush brush(canvas);
    NibEnds previous;
    bool first = true;
    for (const BrushMark& mark : marks) {
        if (first) {
            previous = mark.GetEnds();
            first = false;
            continue;
        }
        brush.Use(mark.GetColour());
        PrintQuad(canvas, mark, previous, printScale);
    }
}

} // namespace zolt
