#include "brush/MarkQuads.h"
#include "brush/Stroke.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>

namespace zolt {

namespace {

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

// The quadrilaterals come from the marks' collection, made once until the
// marks change, and are passed over a run of them at a time where the run's
// box misses the update: a band or a strip of the window visits few.
void Stroke::Paint(Canvas& canvas, const IntRect& update) {
    const bool frame = frameOnly != 0;
    const ScopedPen pen(canvas, frame ? Pen::Solid(kBlack, 1) : Pen::Null());
    const IntPoint scroll = canvas.WindowOrigin();
    const RibbonQuads& quads = std::as_const(marks).Quads(PaintStep());
    const IntRect area = update.Offset(scroll.x, scroll.y);
    if (frame) {
        quads.ForEachMeeting(area, [&canvas](std::span<const IntQuad> run, Colour) {
            for (const IntQuad& quad : run)
                canvas.Polyline(quad);
        });
        return;
    }
    MarkBrush brush(canvas);
    quads.ForEachMeeting(area, [&canvas, &brush](std::span<const IntQuad> run, Colour colour) {
        brush.Use(colour);
        canvas.Quadrilaterals(run);
    });
}

void Stroke::PreparePaint() const {
    marks.PrepareQuads(PaintStep());
}

void Stroke::Draw(Canvas& canvas, std::int32_t printScale) {
    const ScopedPen pen(canvas, Pen::Null());
    MarkBrush brush(canvas);
    NibEnds previous;
    bool first = true;
    for (const BrushMark& mark : std::as_const(marks)) {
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
