/*
 * Feeds a brush gesture to the stroke capture and hands the finished stroke to the drawing window.
 * Press starts the capture, Move adds samples, and Release ends it and passes on ownership of the
 * result.
 */
#include "shell20/tools/BrushTool.h"

#include "shell20/window/DrawingWindow.h"

namespace zolt {

BrushTool::BrushTool(DrawingWindow& window, const Clock& clock)
    : window_(window), capture_(clock) {}

void BrushTool::Press(IntPoint p, KeyState) {
    capture_.BeginStroke(window_.Records().brushes, p, window_.ScrollOffset());
    window_.GrayUndo();
    window_.Frame().UpdateMenus();
}

void BrushTool::Move(IntPoint p, KeyState) {
    capture_.Sample(window_.GetWindow(), p, window_.ScrollOffset(), window_.State().shiftDown);
}

void BrushTool::Release(IntPoint, KeyState) {
    std::unique_ptr<Stroke> stroke = capture_.EndStroke();
    // Ending the capture can yield no stroke, and then the drawing stays unchanged.
    if (stroke != nullptr)
        window_.InsertNewObject(std::move(stroke));
}

CursorId BrushTool::Cursor(const BrushSettings& brushes) const {
    // The nib flag is taken from the applied settings of the brush kind in use, not from the
    // entered ones.
    const bool calligraphic =
        brushes.simple ? brushes.uniform.applied.fixedNib : brushes.variable.applied.fixedNib;
    if (brushes.simple)
        return calligraphic ? CursorId::UNIFORM_CONST : CursorId::UNIFORM_FOLLOW;
    return calligraphic ? CursorId::VARIABLE_CONST : CursorId::VARIABLE_FOLLOW;
}

} // namespace zolt
