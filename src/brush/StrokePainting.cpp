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

// Whether the quadrilateral between two nib positions surely misses the
// update (client pixels; scroll is the offset): the box of the ends, widened
// by what rounding can move them and by the box's right and bottom edges,
// lies beside it. Cheaper than rounding the corners, so a band or a strip of
// the window passes over most marks this way; the rest are measured as
// they are filled.
bool SurelyMisses(const NibEnds& previous, const BrushMark& mark, const IntRect& update,
                  IntPoint scroll) {
    const double top = double(update.top) + scroll.y;
    const double bottom = double(update.bottom) + scroll.y;
    const double left = double(update.left) + scroll.x;
    const double right = double(update.right) + scroll.x;
    const double y1 = mark.y1, y2 = mark.y2, x1 = mark.x1, x2 = mark.x2;
    const double maxY = std::max(std::max(previous.y1, previous.y2), std::max(y1, y2));
    const double minY = std::min(std::min(previous.y1, previous.y2), std::min(y1, y2));
    const double maxX = std::max(std::max(previous.x1, previous.x2), std::max(x1, x2));
    const double minX = std::min(std::min(previous.x1, previous.x2), std::min(x1, x2));
    return maxY < top - 2 || minY > bottom + 1 || maxX < left - 2 || minX > right + 1;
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
        if (SurelyMisses(previous, mark, update, scroll)) {
            previous = mark.GetEnds();
            continue;
        }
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
