#pragma once

#include "editor/frames/RubberRectangle.h"
#include "shell15/tools/ModeTool.h"

namespace zolt {

class PanelModeHost;

// Group select: a drag in the drawing area stretches a rubber rectangle,
// and the release selects every object whose anchor lies strictly inside
// it (the undo copies no longer match the selection then).
class GroupSelectMode final : public OneClickMode {
public:
    GroupSelectMode(DrawingEditor& editor, PanelModeHost& host)
        : OneClickMode(editor), host_(host) {}

    CursorId Cursor() const override { return CursorId::Arrow; }

private:
    void Begin(IntPoint p) override;
    void Follow(IntPoint p) override;
    void CarryOut(IntPoint p, KeyState keys) override;
    void LeaveOff() override;

    PanelModeHost& host_;
    RubberRectangle rubber_;
};

} // namespace zolt
