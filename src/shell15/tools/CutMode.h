#pragma once

#include "editor/tools/CutTool.h"
#include "shell15/tools/ModeTool.h"

namespace zolt {

// Cut: the release of the next click in the drawing area cuts the stroke
// under it in two, as the cut tool does.
class CutMode final : public OneClickMode {
public:
    explicit CutMode(DrawingEditor& editor) : OneClickMode(editor), cut_(editor) {}

    CursorId Cursor() const override { return cut_.Cursor(); }

private:
    void CarryOut(IntPoint p, KeyState keys) override { cut_.Release(p, keys); }

    CutTool cut_;
};

} // namespace zolt
