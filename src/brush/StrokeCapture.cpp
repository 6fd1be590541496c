/*
 * Turns pointer samples into the marks of a stroke and paints each new quadrilateral as it
 * appears. A sample passes the steadiness filter when that is active, then the delay gate, Shift
 * and the skip toggle; what is left goes to UseSample, which settles size, colour and nib angle
 * before the tracker takes the point. The catch-up at the end of a stroke enters at UseSample,
 * past the gate and the toggle. BeginStroke has to come first, as it makes both the stroke and the
 * gate. Points stay in client coordinates until AddMark adds the scroll.
 */
#include "brush/StrokeCapture.h"

#include "brush/MarkQuads.h"
#include "platform/Canvas.h"

namespace zolt {

StrokeCapture::StrokeCapture(const Clock& clock) : clock_(clock) {}

bool StrokeCapture::UsesFixedNib() const {
    return brush_.simple ? brush_.uniform.applied.fixedNib : brush_.variable.applied.fixedNib;
}

void StrokeCapture::BeginStroke(const BrushSettings& brush, IntPoint point, IntPoint scroll) {
    BeginStroke(brush, PenResponse{}, PenSample::Mouse(point, clock_.TickCount()), scroll);
}

void StrokeCapture::BeginStroke(const BrushSettings& brush, const PenResponse& pen,
                                const PenSample& press, IntPoint scroll) {
    stroke_ = std::make_unique<Stroke>();
    brush_ = brush;
    pen_ = pen;
    steadiness_ = SteadinessFilter(pen.settings.steadiness);
    steadiness_.Start(press.position, press.tick);
    lastPen_ = press;
    const Point point = press.position;
    // The anchor is put into document coordinates here, as the marks are in AddMark;
    // currentSample_ and currentPoint_ stay in client coordinates.
    anchor_ = RealPoint(Point{point.x + scroll.x, point.y + scroll.y});
    currentSample_ = RoundPoint(point);
    currentPoint_ = point;

    // The first mark of a variable stroke uses the minimums, which do not
    // enter the means.
    double halfSize = 0.0;
    double nibAngle = 0.0;
    Colour colour;
    std::uint16_t delay = 0;
    if (brush_.simple) {
        const UniformBrush& u = brush_.uniform.applied;
        halfSize = u.halfSize;
        nibAngle = u.nibAngle;
        colour = u.colour;
        delay = u.delay;
    } else {
        const VariableBrush& v = brush_.variable.applied;
        halfSize = v.halfSizeMin;
        nibAngle = v.nibAngle;
        colour = v.MinimumColour();
        delay = v.delay;
        // Fresh means keep the previous stroke's colours and sizes out of this one. A uniform
        // brush leaves them alone because NextAppearance does not consult them for it.
        for (RunningMean& mean : colourMeans_)
            mean = RunningMean(v.averageColour);
        sizeMean_ = RunningMean(v.averageSize);
    }
    halfSize = pen_.PressedHalfSize(halfSize, press.pressure);
    colour = pen_.PressedColour(colour, press.pressure);

    const std::uint32_t now = clock_.TickCount();
    if (UsesFixedNib()) {
        fixedNib_.Init(nibAngle);
        // Comes after Init, because the tilt lookup is given the nib's current angle, and before
        // the mark is taken, so that the first mark already has the tilted angle.
        TurnNibWithTilt(press);
        fixedNib_.Add(halfSize, point.x, point.y, now);
        AddMark(fixedNib_, scroll, colour);
    } else {
        swivelNib_.Init();
        // Only hands over the first point: the swivel nib's marks trail one point behind, so
        // AddPoint makes the first of them.
        swivelNib_.Add(halfSize, point.x, point.y, now);
    }
    // Replaces the gate of the stroke before with one using this brush's delay. Sample
    // dereferences it unchecked, relying on a stroke in progress to mean that it is set.
    delayGate_.emplace(clock_, delay);
}

void StrokeCapture::Sample(Window& window, IntPoint point, IntPoint scroll, bool shiftDown) {
    Sample(window, PenSample::Mouse(point, clock_.TickCount()), scroll, shiftDown);
}

void StrokeCapture::Sample(Window& window, const PenSample& sample, IntPoint scroll,
                           bool shiftDown) {
    if (!stroke_)
        return;
    lastPen_ = sample;
    const Point at =
        steadiness_.Active() ? steadiness_.Follow(sample.position, sample.tick) : sample.position;
    // The gate is asked first, Shift or not: a true restarts its interval.
    const bool gateOpen = delayGate_->Elapsed();
    if (!gateOpen || shiftDown)
        return;
    // Counts only samples that passed the gate with Shift up. From the initial 1 the first is
    // dropped (toggle 0) and the second used (toggle 1). A stroke that ends on 0 lets the next
    // stroke's first such sample through.
    if (skipToggle_ == 1) {
        skipToggle_ = 0;
        return;
    }
    skipToggle_ = 1;
    if (stroke_->marks.IsFull())
        return; // the stroke is kept as it stands; nothing more is painted
    UseSample(window, at, sample, scroll);
}

void StrokeCapture::UseSample(Window& window, Point at, const PenSample& pen, IntPoint scroll) {
    currentSample_ = RoundPoint(at);
    currentPoint_ = at;
    // To be called once per used sample, since with a variable brush it feeds the running means.
    // Pressure is applied afterwards, so the means hold the brush's own sizes and colours, not the
    // pressed ones.
    VariableAppearance look = NextAppearance();
    look.halfSize = pen_.PressedHalfSize(look.halfSize, pen.pressure);
    look.colour = pen_.PressedColour(look.colour, pen.pressure);
    TurnNibWithTilt(pen);
    AddPoint(window, at, scroll, look);
}

void StrokeCapture::TurnNibWithTilt(const PenSample& pen) {
    if (!pen_.settings.tiltTurnsNib || !UsesFixedNib())
        return;
    // Without an answer the nib keeps the angle it has now, which may come from an earlier tilt
    // and not from the brush.
    if (const std::optional<double> angle = TiltNibAngle(pen.tiltX, pen.tiltY, fixedNib_.nibAngle))
        fixedNib_.TurnTo(*angle);
}

VariableAppearance StrokeCapture::NextAppearance() {
    if (!brush_.simple)
        return NextVariableAppearance();
    const UniformBrush& u = brush_.uniform.applied;
    return {u.colour, u.halfSize};
}

VariableAppearance StrokeCapture::NextVariableAppearance() {
    // Read from the active tracker before the point is given to it, so the
    // values describe the path up to the previous used sample.
    const NibTracker& tracker =
        UsesFixedNib() ? static_cast<const NibTracker&>(fixedNib_) : swivelNib_;
    VariableAppearance look =
        ComputeVariableAppearance(brush_.variable.applied, tracker, clock_.TickCount());

    // The order red, green, blue ties each component to its own mean in colourMeans_, and the
    // result is put back in the same order.
    const std::uint8_t computed[3] = {look.colour.red, look.colour.green, look.colour.blue};
    std::uint8_t averaged[3];
    for (std::size_t i = 0; i < 3; ++i) {
        // Where the mean gives no value, the computed component is used as it is; the size below
        // is treated the same way.
        const std::optional<double> mean = colourMeans_[i].Add(computed[i]);
        averaged[i] = mean ? RoundComponentClamped(*mean) : computed[i];
    }
    look.colour = {averaged[0], averaged[1], averaged[2]};
    if (const std::optional<double> mean = sizeMean_.Add(look.halfSize))
        look.halfSize = *mean;
    return look;
}

void StrokeCapture::AddPoint(Window& window, Point point, IntPoint scroll,
                             const VariableAppearance& look) {
    const std::uint32_t now = clock_.TickCount();
    if (UsesFixedNib()) {
        fixedNib_.Add(look.halfSize, point.x, point.y, now);
        AddMark(fixedNib_, scroll, look.colour);
    } else if (swivelNib_.Add(look.halfSize, point.x, point.y, now)) {
        // The swivel nib marks the point before the latest.
        AddMark(swivelNib_, scroll, look.colour);
    } else {
        return;
    }
    PaintNewestQuad(window, scroll);
}

void StrokeCapture::PaintNewestQuad(Window& window, IntPoint scroll) const {
    const MarkCollection& marks = stroke_->marks;
    // The fixed nib has a mark from BeginStroke, so its first used sample already paints. The
    // swivel nib's first mark has no partner yet and paints nothing.
    if (marks.Count() < 2)
        return;
    const std::unique_ptr<Canvas> canvas = window.ImmediateCanvas();
    // Without a canvas only the painting is lost; the mark is already in the stroke.
    if (!canvas)
        return;
    const BrushMark& mark = marks.Last();
    // The stored marks include the scroll, and this origin takes it off again: document x 130 at
    // scroll 100 is painted at client x 30.
    canvas->SetWindowOrigin(scroll);
    ScopedBrush brush(*canvas, Brush::Solid(mark.GetColour()));
    ScopedPen pen(*canvas, Pen::Null());
    canvas->Polygon(MarkQuad(marks[marks.Count() - 2].GetEnds(), mark));
}

void StrokeCapture::AddMark(const NibTracker& tracker, IntPoint scroll, Colour colour) {
    const NibEnds e = tracker.GetNibEnds();
    stroke_->AddMark(
        BrushMark(e.x1 + scroll.x, e.y1 + scroll.y, e.x2 + scroll.x, e.y2 + scroll.y, colour));
}

std::unique_ptr<Stroke> StrokeCapture::EndStroke(Window& window, const PenSample& release,
                                                 IntPoint scroll) {
    if (stroke_ && steadiness_.Active()) {
        // The answer is not needed; the call tells the filter where the pen came up before CatchUp
        // is asked for the way there.
        steadiness_.Follow(release.position, release.tick);
        const PenSample pen = lastPen_;
        for (const Point p : steadiness_.CatchUp()) {
            if (stroke_->marks.IsFull())
                break;
            // A point equal to the last used one would only add a mark on the same spot.
            if (p != currentPoint_)
                UseSample(window, p, pen, scroll);
        }
    }
    return EndStroke();
}

std::unique_ptr<Stroke> StrokeCapture::EndStroke() {
    // Taking the stroke out first ends it whatever follows: a stroke too short to keep is freed on
    // return, and a second call answers null.
    std::unique_ptr<Stroke> stroke = std::move(stroke_);
    if (!stroke || stroke->MarkCount() < 2)
        return nullptr;
    stroke->RecomputeBounds();
    stroke->anchor = anchor_;
    stroke->SetSelected(true);
    return stroke;
}

} // namespace zolt
