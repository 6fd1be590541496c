/*
 * Runs one skew gesture: the press starts the frame around the selection, moves track it and the
 * release applies it. With nothing selected the press leaves armed_ false, and the handlers after
 * it do nothing.
 */
#include "editor/tools/SkewTool.h"

#include "editor/DrawingEditor.h"
#include "platform/Window.h"

namespace zolt {

void SkewTool::Press(IntPoint p, KeyState) {
    armed_ = CountSelected(editor_.Drawing()).Total() > 0;
    if (armed_)
        frame_.Start(editor_.SelectionBounds(), p, editor_.ScrollOffset());
}

void SkewTool::Move(IntPoint p, KeyState) {
    Window* window = editor_.HostWindow();
    if (!armed_ || window == nullptr)
        return;
    if (const std::unique_ptr<Canvas> canvas = window->ImmediateCanvas())
        frame_.Track(*canvas, p, editor_.FramesContext());
}

void SkewTool::Release(IntPoint, KeyState) {
    if (!armed_)
        return;
    // Disarmed first, so that moves after the release no longer track the frame.
    armed_ = false;
    // Nothing was dragged, so there is nothing to skew (and nothing to undo).
    if (frame_.IsShown())
        ApplyFrame(editor_, frame_);
}

void SkewTool::Cancel() {
    if (armed_)
        EraseFrame(editor_, frame_);
    armed_ = false;
}

} // namespace zolt
