#pragma once

#include "editor/tools/Tool.h"

namespace zolt {

class DrawingEditor;

// Cuts the stroke clicked on in two where the click falls: at the release,
// the first stroke in drawing order whose bounds hold the point and whose
// ribbon lies under it is replaced by its two parts, on top of the drawing,
// as one change of the whole drawing. A click beside every
// stroke changes nothing; a drawing without room for the parts is told so.
class CutTool final : public Tool {
public:
    explicit CutTool(DrawingEditor& editor) : editor_(editor) {}

    void Release(IntPoint p, KeyState keys) override;
    CursorId Cursor() const override { return CursorId::HATCHET; }

private:
    DrawingEditor& editor_;
};

} // namespace zolt
