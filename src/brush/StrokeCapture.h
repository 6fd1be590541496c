#pragma once

#include "brush/BrushSettings.h"
#include "brush/NibTrackers.h"
#include "brush/PenResponse.h"
#include "brush/PenSample.h"
#include "brush/SteadinessFilter.h"
#include "brush/Stroke.h"
#include "brush/VariableAttributes.h"
#include "model/IntervalTimer.h"
#include "model/RunningMean.h"
#include "platform/Clock.h"
#include "platform/IntGeometry.h"
#include "platform/Window.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace zolt {

// The dynamic brush at work in one drawing window: it turns the pointer's
// path, while the left button is held with the Brush tool, into a Stroke,
// painting each new quadrilateral on the window as it goes.
//
// One StrokeCapture belongs to each drawing window and lives as long as it:
// the skip toggle (1 when the window is made, never reset by a stroke), the
// two nib trackers, the running means and the delay gate carry over from
// one stroke to the next, and BeginStroke re-initialises what a stroke
// starts afresh.
//
// The drawing window calls, with pen samples at the points (client
// coordinates) read from Window::PointerPosition() when it handles the
// message, and its scroll offset in pixels (document = client + scroll):
//   BeginStroke  on the left button going down (after capturing the mouse),
//   Sample       on every pointer move while the button is held,
//   EndStroke    on the button coming up; it appends a returned stroke to
//                the drawing (the newest selected, the others deselected).
// Escape does nothing to a stroke in progress; only EndStroke ends it.
//
// The pen shapes each mark as the PenResponse says: its pressure the size
// and colour, its tilt the calligraphic nib, and with steadiness above 0
// the marks follow the SteadinessFilter's weight instead of the pen. A
// mouse sample (full pressure, no tilt) at steadiness 0 makes exactly the
// marks it always has; the overloads taking whole points are such samples.
class StrokeCapture {
public:
    // Times come from the clock (the millisecond counter); it must outlive
    // the capture.
    explicit StrokeCapture(const Clock& clock);

    // Starts a stroke at the button-down point with the brush chosen now;
    // the stroke keeps that brush until it ends. The fixed nib makes its
    // first mark here; nothing is painted. A stroke still in progress is
    // dropped.
    void BeginStroke(const BrushSettings& brush, const PenResponse& pen, const PenSample& press,
                     IntPoint scroll);
    void BeginStroke(const BrushSettings& brush, IntPoint point, IntPoint scroll);

    // One pointer move. The sample is used only when the delay gate opens,
    // Shift is up and the skip toggle lets it through (every second one);
    // a used sample adds a mark and at once paints the quadrilateral
    // between it and the mark before through a fresh window.ImmediateCanvas()
    // (a solid brush of the mark's colour, a null pen), exactly as a repaint
    // of the stroke paints it. A stroke that holds 16,380 marks takes no
    // more and paints nothing. Does nothing without a stroke in progress.
    // Every sample moves the steadiness weight, used or not.
    void Sample(Window& window, const PenSample& sample, IntPoint scroll, bool shiftDown);
    void Sample(Window& window, IntPoint point, IntPoint scroll, bool shiftDown);

    // Ends the stroke. Answers it with its bounds computed and its anchor at
    // the button-down point in document coordinates, or null when it has
    // fewer than two marks (what it painted stays until the next repaint).
    // Given the release, a steadied stroke first lets its weight catch up
    // with the release point, marking and painting the way there, so that
    // it ends where the pen came up (with the pressure and tilt of the last
    // sample before: a pen lifting off reports none); without steadiness the
    // release adds nothing.
    std::unique_ptr<Stroke> EndStroke(Window& window, const PenSample& release, IntPoint scroll);
    std::unique_ptr<Stroke> EndStroke();

    bool InProgress() const { return stroke_ != nullptr; }
    const Stroke* StrokeInProgress() const { return stroke_.get(); }
    // The latest used sample (at first the button-down point), client
    // coordinates.
    IntPoint CurrentSample() const { return currentSample_; }
    std::uint8_t SkipToggle() const { return skipToggle_; }
    const FixedNib& Fixed() const { return fixedNib_; }
    const SwivelNib& Swivel() const { return swivelNib_; }

private:
    bool UsesFixedNib() const;
    // The colour and half-size of the next used sample, before the pen's
    // pressure shapes them.
    VariableAppearance NextAppearance();
    VariableAppearance NextVariableAppearance();
    // A used sample at the point the brush is at (the pen's or the
    // steadiness weight's): its mark, shaped by the sample's pressure and
    // tilt, and its quadrilateral painted.
    void UseSample(Window& window, Point at, const PenSample& pen, IntPoint scroll);
    void TurnNibWithTilt(const PenSample& pen);
    void AddPoint(Window& window, Point point, IntPoint scroll, const VariableAppearance& look);
    void AddMark(const NibTracker& tracker, IntPoint scroll, Colour colour);
    // Paints the quadrilateral reaching back from the newest mark to the one
    // before from their stored ends, as Stroke::Paint does: in document
    // coordinates, the canvas origin set to the scroll offset.
    void PaintNewestQuad(Window& window, IntPoint scroll) const;

    const Clock& clock_;
    std::unique_ptr<Stroke> stroke_;
    BrushSettings brush_;
    PenResponse pen_;
    SteadinessFilter steadiness_;
    PenSample lastPen_; // the latest sample, for the pressure and tilt of a catch-up
    RealPoint anchor_;
    IntPoint currentSample_;
    Point currentPoint_; // the latest used sample, to a fraction of a pixel
    std::uint8_t skipToggle_ = 1;
    FixedNib fixedNib_;
    SwivelNib swivelNib_;
    std::optional<IntervalTimer> delayGate_;
    std::array<RunningMean, 3> colourMeans_;
    RunningMean sizeMean_;
};

} // namespace zolt
