#pragma once

#include "editor/frames/RubberLine.h"
#include "editor/tools/Tool.h"
#include "objects/Line.h"

#include <memory>

namespace zolt {

class DrawingEditor;

// Drags out a straight line: a press starts a line with the line settings
// and a rubber line from the pressed pixel; each move with the button held
// drags the rubber line's end; the release makes that end the line's end
// and adds the line, unless it lies no farther from the start than the line
// size, when the line is dropped. Either way the rubber line goes.
class LineTool final : public Tool {
public:
    explicit LineTool(DrawingEditor& editor) : editor_(editor) {}

    void Press(IntPoint p, KeyState keys) override;
    void Move(IntPoint p, KeyState keys) override;
    void Release(IntPoint p, KeyState keys) override;
    // Removes the rubber line; no line is added.
    void Cancel() override;
    CursorId Cursor() const override { return CursorId::LINE; }

    const RubberLine& Rubber() const { return rubber_; }
    // The line being dragged out, or null between gestures.
    const Line* InProgress() const { return line_.get(); }

private:
    DrawingEditor& editor_;
    RubberLine rubber_;
    std::unique_ptr<Line> line_;
};

} // namespace zolt
