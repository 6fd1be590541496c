#pragma once

#include "brush/StrokeCapture.h"
#include "editor/tools/Tool.h"

#include <optional>

namespace zolt {

class DrawingEditor;

// Paints a brush stroke along the pointer's path with the chosen brush; on
// release a stroke of two marks or more joins the drawing, selected.
class BrushTool final : public Tool {
public:
    BrushTool(DrawingEditor& editor, const Clock& clock);

    void Press(IntPoint p, KeyState keys) override;
    void Move(IntPoint p, KeyState keys) override;
    void Release(IntPoint p, KeyState keys) override;
    void Cancel() override;
    // The simple brush shows UNIFORM_*, the complex one VARIABLE_*; CONST
    // for the calligraphic nib, FOLLOW for the normal one.
    CursorId Cursor() const override;

    const StrokeCapture& Capture() const { return capture_; }

    // Where strokes may be drawn (client coordinates), in the edition that
    // keeps them inside its drawing area: a stroke starts only inside, and
    // stops taking samples for good once the pointer leaves. None: anywhere.
    void SetCaptureArea(std::optional<IntRect> area) { captureArea_ = area; }
    bool IsInCaptureArea(IntPoint p) const { return !captureArea_ || captureArea_->Contains(p); }
    // A straight piece (the right button while the left one draws): the
    // next sample is p held level with or plumb below the latest sample,
    // whichever it is nearer to.
    void StraightPiece(IntPoint p, KeyState keys);

private:
    // The pen at p as the window reports it now (a mouse: full pressure,
    // upright).
    PenSample SampleAt(IntPoint p);
    PenResponse Response();

    DrawingEditor& editor_;
    const Clock& clock_;
    StrokeCapture capture_;
    std::optional<IntRect> captureArea_;
    bool leftArea_ = false;
};

} // namespace zolt
