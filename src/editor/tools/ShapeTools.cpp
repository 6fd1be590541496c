/*
 * Drags out a shape under a rubber rectangle. The shape exists from the press until the release or
 * cancel, and while shape_ is null Move, Release and Cancel do nothing.
 */
#include "editor/tools/ShapeTools.h"

#include "editor/DrawingEditor.h"
#include "model/Geometry.h"
#include "platform/Window.h"

namespace zolt {

void ShapeTool::Press(IntPoint p, KeyState) {
    const IntPoint scroll = editor_.ScrollOffset();
    rubber_.Start(p, scroll);
    shape_ = MakeShape(kind_);
    const IntPoint anchor = rubber_.Anchor();
    shape_->Begin({double(anchor.x), double(anchor.y)}, editor_.Records().dialogs.shapes.settings);
}

void ShapeTool::Move(IntPoint p, KeyState) {
    Window* window = editor_.HostWindow();
    if (shape_ == nullptr || window == nullptr)
        return;
    if (const std::unique_ptr<Canvas> canvas = window->ImmediateCanvas())
        rubber_.Track(*canvas, p, editor_.FramesContext());
}

void ShapeTool::Release(IntPoint, KeyState) {
    if (shape_ == nullptr)
        return;
    std::unique_ptr<Shape> shape = std::move(shape_);
    // The corner as the rubber rectangle last showed it, not the release
    // point.
    const IntPoint corner = rubber_.MovingCorner();
    // Read now because Finish needs it after the shape may have been handed to the editor. The
    // corner must lie farther off than this: with a line size of 5, one exactly 5 away drops the
    // shape.
    const double lineSize = shape->GetLineSize();
    if (Distance(shape->first, {double(corner.x), double(corner.y)}) > lineSize) {
        shape->SetSecondCorner(corner);
        editor_.InsertNewObject(std::move(shape));
    }
    rubber_.Finish(editor_, lineSize);
}

void ShapeTool::Cancel() {
    if (shape_ == nullptr)
        return;
    rubber_.Finish(editor_, shape_->GetLineSize());
    shape_.reset();
}

} // namespace zolt
