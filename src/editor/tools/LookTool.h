#pragma once

#include "editor/tools/Tool.h"

namespace zolt {

class DrawingEditor;

// Shows what lies under a click: at the release, the objects whose bounds
// (one unit wider and higher) hold the point are asked in drawing order
// until one looks. A stroke looks when a quadrilateral of its ribbon lies
// under the point: that mark is marked out with a dotted line and its size,
// orientation and colour are shown in STROKE_LOOK; the line goes when the
// dialog is closed.
class LookTool final : public Tool {
public:
    explicit LookTool(DrawingEditor& editor) : editor_(editor) {}

    void Release(IntPoint p, KeyState keys) override;
    CursorId Cursor() const override { return CursorId::MAG_GLASS; }

private:
    DrawingEditor& editor_;
};

} // namespace zolt
