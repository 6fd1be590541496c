/*
 * Feeds pointer positions to a stroke capture and puts the finished stroke into the drawing. Press
 * begins the stroke, Move adds samples, Release ends and inserts it, and Cancel ends it and
 * repaints where it was. leftArea_ is set by a press or move outside the capture area and stays
 * set until a later press inside it, so a stroke that ran out does not resume when the pointer
 * comes back.
 */
#include "editor/tools/BrushTool.h"

#include "editor/DrawingEditor.h"

#include <cstdlib>

namespace zolt {

BrushTool::BrushTool(DrawingEditor& editor, const Clock& clock)
    : editor_(editor), clock_(clock), capture_(clock) {}

PenSample BrushTool::SampleAt(IntPoint p) {
    Window* window = editor_.HostWindow();
    const std::optional<PenState> pen = window ? window->PointerPen() : std::nullopt;
    return pen ? PenSample::At(p, *pen, clock_.TickCount())
               : PenSample::Mouse(p, clock_.TickCount());
}

PenResponse BrushTool::Response() {
    Window* window = editor_.HostWindow();
    return {editor_.Records().preferences.Pen(), window ? window->Background() : kWhite};
}

void BrushTool::Press(IntPoint p, KeyState) {
    leftArea_ = !IsInCaptureArea(p);
    if (leftArea_)
        return;
    capture_.BeginStroke(editor_.Records().brushes, Response(), SampleAt(p),
                         editor_.ScrollOffset());
    editor_.Undo().Gray();
    editor_.Host().UpdateMenus();
}

void BrushTool::Move(IntPoint p, KeyState) {
    if (leftArea_ || !IsInCaptureArea(p)) {
        leftArea_ = true;
        return;
    }
    if (Window* window = editor_.HostWindow())
        capture_.Sample(*window, SampleAt(p), editor_.ScrollOffset(), editor_.State().shiftDown);
}

void BrushTool::StraightPiece(IntPoint p, KeyState keys) {
    if (!capture_.InProgress())
        return;
    const IntPoint last = capture_.CurrentSample();
    // From a last sample at (10, 10), p = (30, 15) lies 20 across and 5 down, so the next sample
    // is (30, 10). Equal distances give the plumb piece.
    const bool level = std::abs(p.y - last.y) < std::abs(p.x - last.x);
    // Going through Move tests the straightened point, not p, against the capture area.
    Move(level ? IntPoint{p.x, last.y} : IntPoint{last.x, p.y}, keys);
}

// A steadied stroke catches up with the release point, unless that lies
// outside the capture area (or the stroke stopped at its edge).
void BrushTool::Release(IntPoint p, KeyState) {
    Window* window = editor_.HostWindow();
    const bool catchUp = window && !leftArea_ && IsInCaptureArea(p);
    std::unique_ptr<Stroke> stroke =
        catchUp ? capture_.EndStroke(*window, SampleAt(p), editor_.ScrollOffset())
                : capture_.EndStroke();
    if (stroke != nullptr)
        editor_.InsertNewObject(std::move(stroke));
}

void BrushTool::Cancel() {
    // What was painted live goes with a repaint of the stroke's area.
    if (std::unique_ptr<Stroke> stroke = capture_.EndStroke()) {
        // The area to repaint is read from the bounds, so they are brought up to date first.
        stroke->RecomputeBounds();
        editor_.InvalidateExtent(stroke->bounds);
    }
}

CursorId BrushTool::Cursor() const {
    const BrushSettings& brushes = editor_.Records().brushes;
    // The nib comes from the applied settings of the brush in use; the other brush's settings have
    // no say.
    const bool calligraphic =
        brushes.simple ? brushes.uniform.applied.fixedNib : brushes.variable.applied.fixedNib;
    if (brushes.simple)
        return calligraphic ? CursorId::UNIFORM_CONST : CursorId::UNIFORM_FOLLOW;
    return calligraphic ? CursorId::VARIABLE_CONST : CursorId::VARIABLE_FOLLOW;
}

} // namespace zolt
