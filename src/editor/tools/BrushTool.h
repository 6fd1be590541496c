#pragma once

#include "brush/StrokeCapture.h"
#include "editor/tools/Tool.h"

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

private:
    DrawingEditor& editor_;
    StrokeCapture capture_;
};

} // namespace zolt
