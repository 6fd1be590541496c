/*
 * Carries the feedback frame with the pointer and leaves the objects alone until the release, when
 * the host applies the drag.
 */
#include "shell15/tools/DragMode.h"

#include "editor/DrawingEditor.h"
#include "model/Round.h"
#include "shell15/panel/FeedbackFrame.h"
#include "shell15/panel/PanelLayout.h"
#include "shell15/tools/PanelModeHost.h"

#include <algorithm>

namespace zolt {

void DragMode::Armed() {
    host_.ShowFeedbackFrame();
}

void DragMode::Begin(IntPoint p) {
    host_.StartDrag();
    const CornerSet& corners = host_.Frame().Corners();
    // Keeping this offset stops the frame from jumping its corner to the pointer at the first
    // move.
    grab_ = {p.x - Round(corners[0].x), p.y - Round(corners[0].y)};
}

void DragMode::Follow(IntPoint p) {
    const IntRect area = host_.Layout().DrawingArea();
    const WorkingOptions& options = editor_.Records().options;
    double x = p.x - grab_.x, y = p.y - grab_.y;
    const FrameContext context{{0, 0}, options, false};
    if (options.gridSnap) {
        x = context.SnapToGrid(x);
        y = context.SnapToGrid(y);
    }
    const FeedbackFrame& frame = host_.Frame();
    const double w = frame.Width(), h = frame.Height();
    // The clamp comes after the snap, so at an edge the frame may leave the grid. The inner max
    // keeps the upper bound from falling below the lower, which std::clamp forbids, when the frame
    // is wider than the area.
    x = std::clamp(x, double(area.left + 1), std::max(double(area.left + 1), area.right - 1 - w));
    y = std::clamp(y, double(area.top + 1), std::max(double(area.top + 1), area.bottom - 1 - h));
    host_.MoveFeedbackFrame(CornersOf(x, y, x + w, y + h));
}

void DragMode::CarryOut(IntPoint, KeyState) {
    host_.HideFeedbackFrame();
    host_.ApplyDrag();
}

void DragMode::LeaveOff() {
    host_.HideFeedbackFrame();
}

} // namespace zolt
