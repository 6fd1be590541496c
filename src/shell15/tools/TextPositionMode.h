#pragma once

#include "shell15/tools/ModeTool.h"

namespace zolt {

// Text position: the release of the next click in the drawing area ends a
// line being typed and starts typing there, with the editor's text tool.
class TextPositionMode final : public OneClickMode {
public:
    explicit TextPositionMode(DrawingEditor& editor) : OneClickMode(editor) {}

    CursorId Cursor() const override { return CursorId::Arrow; }

private:
    void CarryOut(IntPoint p, KeyState keys) override;
};

} // namespace zolt
