#pragma once

#include "shell15/tools/ModeTool.h"

namespace zolt {

class PanelModeHost;

// Drag: the button shows the feedback frame around the selection; a press
// in the drawing area grabs it, the moves carry it (on the grid when the
// grid snaps, kept one pixel inside the drawing area), and the release
// moves the selected objects by as much as the frame moved.
class DragMode final : public OneClickMode {
public:
    DragMode(DrawingEditor& editor, PanelModeHost& host) : OneClickMode(editor), host_(host) {}

    CursorId Cursor() const override { return CursorId::HAND; }

private:
    void Armed() override;
    void Begin(IntPoint p) override;
    void Follow(IntPoint p) override;
    void CarryOut(IntPoint p, KeyState keys) override;
    void LeaveOff() override;

    PanelModeHost& host_;
    IntPoint grab_; // the press, from the frame's top-left corner
};

} // namespace zolt
