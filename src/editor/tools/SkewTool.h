#pragma once

#include "editor/frames/SkewFrame.h"
#include "editor/tools/Tool.h"

namespace zolt {

class DrawingEditor;

// Skews the selection with the skew frame: the top edge follows the
// pointer, the bottom edge moves the other way. A press and release without
// a move changes nothing.
class SkewTool final : public Tool {
public:
    explicit SkewTool(DrawingEditor& editor) : editor_(editor) {}

    void Press(IntPoint p, KeyState keys) override;
    void Move(IntPoint p, KeyState keys) override;
    void Release(IntPoint p, KeyState keys) override;
    void Cancel() override;
    CursorId Cursor() const override { return CursorId::SKEW; }

    const SkewFrame& Frame() const { return frame_; }

private:
    DrawingEditor& editor_;
    SkewFrame frame_;
    bool armed_ = false;
};

} // namespace zolt
