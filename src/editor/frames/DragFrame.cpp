/*
 * Moves the frame with the pointer and shifts the objects by the distance its top-left corner
 * travelled.
 */
#include "editor/frames/DragFrame.h"

#include "model/Round.h"

namespace zolt {

void DragFrame::Started(IntPoint press, IntPoint scroll) {
    // The grab offset in drawing coordinates: a press at 130 with scroll 20 on a frame starting at
    // 100.4 gives 150 - 100 = 50.
    grabX_ = press.x + scroll.x - Round(StartCorners()[0].x);
    grabY_ = press.y + scroll.y - Round(StartCorners()[0].y);
}

CornerSet DragFrame::Follow(IntPoint pointer, const FrameContext& context) {
    std::int32_t nx = pointer.x + context.scroll.x - grabX_;
    std::int32_t ny = pointer.y + context.scroll.y - grabY_;
    if (context.GridSnaps()) {
        nx = context.SnapToGrid(nx);
        ny = context.SnapToGrid(ny);
    }
    // The outline keeps the whole-pixel size it is shown with.
    const std::array<IntPoint, 5> shown = OutlineOf(CurrentCorners(), {0, 0});
    const std::int32_t w = shown[2].x - shown[0].x;
    const std::int32_t h = shown[2].y - shown[0].y;
    return CornersOf(nx, ny, nx + w, ny + h);
}

void DragFrame::Transform(DrawingObject& object) const {
    // Measured from the unrounded start: a frame from 100.4 now at 110 shifts the objects by 9.6.
    object.Shift(CurrentCorners()[0].x - StartCorners()[0].x,
                 CurrentCorners()[0].y - StartCorners()[0].y);
}

} // namespace zolt
