/*
 * Draws a straight line by dragging. Press makes the line and starts the rubber line, Move only
 * tracks the rubber line, and Release sets the end and hands the line to the editor. line_ is null
 * between drags, which makes a stray move, release or cancel do nothing.
 */
#include "editor/tools/LineTool.h"

#include "editor/DrawingEditor.h"
#include "model/Geometry.h"
#include "platform/Window.h"

namespace zolt {

void LineTool::Press(IntPoint p, KeyState) {
    rubber_.Start(p);
    const IntPoint start = p + editor_.ScrollOffset();
    line_ = std::make_unique<Line>();
    line_->Begin({double(start.x), double(start.y)}, editor_.Records().dialogs.lines.settings);
}

void LineTool::Move(IntPoint p, KeyState) {
    Window* window = editor_.HostWindow();
    if (line_ == nullptr || window == nullptr)
        return;
    if (const std::unique_ptr<Canvas> canvas = window->ImmediateCanvas())
        rubber_.Track(*canvas, p, editor_.FramesContext());
}

void LineTool::Release(IntPoint, KeyState) {
    if (line_ == nullptr)
        return;
    std::unique_ptr<Line> line = std::move(line_);
    // The end as the rubber line last showed it (in whole angle steps when
    // the angle snaps), not the release point.
    const IntPoint end = rubber_.EndPoint() + editor_.ScrollOffset();
    // Read now, because line is empty after the insertion and Finish still needs the size.
    const double lineSize = line->GetLineSize();
    // A line no longer than its own size is dropped: at size 5, a drag of exactly 5 adds nothing.
    if (Distance(line->start, {double(end.x), double(end.y)}) > lineSize) {
        line->SetEnd(end);
        editor_.InsertNewObject(std::move(line));
    }
    rubber_.Finish(editor_, lineSize);
}

void LineTool::Cancel() {
    if (line_ == nullptr)
        return;
    rubber_.Finish(editor_, line_->GetLineSize());
    line_.reset();
}

} // namespace zolt
