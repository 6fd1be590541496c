#pragma once

#include "editor/frames/RubberRectangle.h"
#include "editor/tools/Tool.h"
#include "objects/Shape.h"

#include <memory>

namespace zolt {

class DrawingEditor;

// What the three shape tools share: a press starts a shape of the tool's
// kind with the shape settings and a rubber rectangle from the pressed
// pixel; each move with the button held drags the rubber rectangle's moving
// corner; the release makes that corner the shape's second corner and adds
// the shape, unless it lies no farther from the first corner than the line
// size, when the shape is dropped. Either way the rubber rectangle goes.
class ShapeTool : public Tool {
public:
    void Press(IntPoint p, KeyState keys) override;
    void Move(IntPoint p, KeyState keys) override;
    void Release(IntPoint p, KeyState keys) override;
    // Removes the rubber rectangle; no shape is added.
    void Cancel() override;
    CursorId Cursor() const override { return cursor_; }

    const RubberRectangle& Rubber() const { return rubber_; }
    // The shape being dragged out, or null between gestures.
    const Shape* InProgress() const { return shape_.get(); }

protected:
    ShapeTool(DrawingEditor& editor, ObjectKind kind, CursorId cursor)
        : editor_(editor), kind_(kind), cursor_(cursor) {}

private:
    DrawingEditor& editor_;
    ObjectKind kind_;
    CursorId cursor_;
    RubberRectangle rubber_;
    std::unique_ptr<Shape> shape_;
};

class RectangleTool final : public ShapeTool {
public:
    explicit RectangleTool(DrawingEditor& editor)
        : ShapeTool(editor, ObjectKind::Rectangle, CursorId::RECT) {}
};

class RoundedRectangleTool final : public ShapeTool {
public:
    explicit RoundedRectangleTool(DrawingEditor& editor)
        : ShapeTool(editor, ObjectKind::RoundRectangle, CursorId::ROUND_RECT) {}
};

class EllipseTool final : public ShapeTool {
public:
    explicit EllipseTool(DrawingEditor& editor)
        : ShapeTool(editor, ObjectKind::Ellipse, CursorId::ELLIPSE) {}
};

} // namespace zolt
