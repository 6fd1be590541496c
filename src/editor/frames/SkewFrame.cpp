/*
 * Slants the frame by moving its top and bottom edges in opposite directions, then passes the new
 * top-left x with the start extent to each object.
 */
#include "editor/frames/SkewFrame.h"

namespace zolt {

CornerSet SkewFrame::Follow(IntPoint pointer, const FrameContext& context) {
    const CornerSet& s = StartCorners();
    const double x0 = s[0].x;
    // Taken at the first move rather than the press, so the slant starts from zero there before
    // any snapping.
    if (IsFirstMove())
        startX_ = pointer.x - x0 + context.scroll.x;
    const double dx = pointer.x - startX_ - x0 + context.scroll.x;
    double topLeft = x0 + dx;
    if (context.GridSnaps())
        topLeft = context.SnapToGrid(topLeft);
    // Taken after snapping, so all four corners move by the same amount.
    const double d = topLeft - x0;
    CornerSet slanted = s;
    slanted[0].x = s[0].x + d;
    slanted[1].x = s[1].x + d;
    slanted[2].x = s[2].x - d;
    slanted[3].x = s[3].x - d;
    return slanted;
}

void SkewFrame::Transform(DrawingObject& object) const {
    const CornerSet& s = StartCorners();
    object.Skew({CurrentCorners()[0].x, s[0].x, s[2].x, s[0].y, s[2].y});
}

} // namespace zolt
