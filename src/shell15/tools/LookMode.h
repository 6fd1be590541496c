#pragma once

#include "editor/tools/LookTool.h"
#include "shell15/tools/ModeTool.h"

namespace zolt {

// Look at object info: the release of the next click in the drawing area
// shows what lies under it, as the look tool does.
class LookMode final : public OneClickMode {
public:
    explicit LookMode(DrawingEditor& editor) : OneClickMode(editor), look_(editor) {}

    CursorId Cursor() const override { return look_.Cursor(); }

private:
    void CarryOut(IntPoint p, KeyState keys) override { look_.Release(p, keys); }

    LookTool look_;
};

} // namespace zolt
