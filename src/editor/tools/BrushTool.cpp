#include "editor/tools/BrushTool.h"

#include "editor/DrawingEditor.h"

namespace zolt {

BrushTool::BrushTool(DrawingEditor& editor, const Clock& clock)
    : editor_(editor), capture_(clock) {}

void BrushTool::Press(IntPoint p, KeyState) {
    capture_.BeginStroke(editor_.Records().brushes, p, editor_.ScrollOffset());
    editor_.Undo().Gray();
    editor_.Host().UpdateMenus();
}

void BrushTool::Move(IntPoint p, KeyState) {
    if (Window* window = editor_.HostWindow())
        capture_.Sample(*window, p, editor_.ScrollOffset(), editor_.State().shiftDown);
}

void BrushTool::Release(IntPoint, KeyState) {
    std::unique_ptr<Stroke> stroke = capture_.EndStroke();
    if (stroke != nullptr)
        editor_.InsertNewObject(std::move(stroke));
}

void BrushTool::Cancel() {
    // What was painted live goes with a repaint of the stroke's area.
    if (std::unique_ptr<Stroke> stroke = capture_.EndStroke()) {
        stroke->RecomputeBounds();
        editor_.InvalidateExtent(stroke->bounds);
    }
}

CursorId BrushTool::Cursor() const {
    const BrushSettings& brushes = editor_.Records().brushes;
    const bool calligraphic =
        brushes.simple ? brushes.uniform.applied.fixedNib : brushes.variable.applied.fixedNib;
    if (brushes.simple)
        return calligraphic ? CursorId::UNIFORM_CONST : CursorId::UNIFORM_FOLLOW;
    return calligraphic ? CursorId::VARIABLE_CONST : CursorId::VARIABLE_FOLLOW;
}

} // namespace zolt
