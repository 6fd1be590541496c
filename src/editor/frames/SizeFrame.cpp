/*
 * Resizes the frame by one handle and turns the result into percentages and a pivot for the
 * objects. Started notes where the press lay relative to two opposite corners, Follow moves the
 * sides the handle controls, and ScalingNow compares the current corners with the start.
 * EffectiveHandle is used throughout, so a flat selection is treated alike while dragging and on
 * release.
 */
#include "editor/frames/SizeFrame.h"

#include "model/Round.h"

#include <cmath>

namespace zolt {

namespace {

bool IsCorner(int handle) {
    return handle >= 0 && handle < 4;
}

} // namespace

void SizeFrame::Started(IntPoint press, IntPoint scroll) {
    const CornerSet& s = StartCorners();
    // Two offsets are kept because a handle may move the left or right side and the top or bottom
    // one; the side then keeps its distance from the pointer.
    offX1_ = press.x + scroll.x - Round(s[0].x);
    offY1_ = press.y + scroll.y - Round(s[0].y);
    offX2_ = press.x + scroll.x - Round(s[2].x);
    offY2_ = press.y + scroll.y - Round(s[2].y);
}

// A corner handle on a selection without width becomes the top or bottom edge handle, and on one
// without height the left or right edge handle. So a corner is returned only when both sizes
// differ from zero, which KeepProportions relies on for its divisions.
int SizeFrame::EffectiveHandle() const {
    if (!IsCorner(handle_))
        return handle_;
    const CornerSet& s = StartCorners();
    const bool flatX = s[2].x == s[0].x;
    const bool flatY = s[2].y == s[0].y;
    if (flatX && flatY)
        return -1; // a point: nothing to size
    if (flatX)
        return handle_ <= 1 ? 4 : 6; // top or bottom edge
    if (flatY)
        return (handle_ == 0 || handle_ == 3) ? 7 : 5; // left or right edge
    return handle_;
}

// Shortens whichever side is too long for the start proportions, so the frame fits inside the box
// the pointer spans. For a start of 100 by 50 the ratio is 0.5: a box of 80 by 60 becomes 80 by
// 40, and one of 200 by 60 becomes 120 by 60. The corner stays on its side of the opposite corner,
// so dragging past that corner mirrors the frame.
void SizeFrame::KeepProportions(int handle, double& x, double& y) const {
    const CornerSet& s = StartCorners();
    const double ratio = (s[2].y - s[0].y) / (s[2].x - s[0].x);
    // Corners are numbered clockwise, so two further on is the opposite one.
    const Point opposite = s[std::size_t((handle + 2) % 4)];
    const double dx = std::fabs(x - opposite.x);
    const double dy = std::fabs(y - opposite.y);
    if (ratio * dx < dy) {
        const bool top = handle <= 1;
        if (top)
            y = y < opposite.y ? opposite.y - ratio * dx : opposite.y + ratio * dx;
        else
            y = y > opposite.y ? opposite.y + ratio * dx : opposite.y - ratio * dx;
        y = Round(y);
    } else {
        const bool left = handle == 0 || handle == 3;
        if (left)
            x = x < opposite.x ? opposite.x - dy / ratio : opposite.x + dy / ratio;
        else
            x = x > opposite.x ? opposite.x + dy / ratio : opposite.x - dy / ratio;
        x = Round(x);
    }
}

CornerSet SizeFrame::Follow(IntPoint pointer, const FrameContext& context) {
    const CornerSet& s = StartCorners();
    // Sides the handle does not move keep their rounded start position.
    double x1 = Round(s[0].x), y1 = Round(s[0].y), x2 = Round(s[2].x), y2 = Round(s[2].y);
    const std::int32_t qx = pointer.x + context.scroll.x;
    const std::int32_t qy = pointer.y + context.scroll.y;
    const auto edge = [&](std::int32_t v) {
        return context.GridSnaps() ? double(context.SnapToGrid(v)) : double(v);
    };
    switch (EffectiveHandle()) {
    case 0:
        x1 = qx - offX1_, y1 = qy - offY1_;
        KeepProportions(0, x1, y1);
        break;
    case 1:
        x2 = qx - offX2_, y1 = qy - offY1_;
        KeepProportions(1, x2, y1);
        break;
    case 2:
        x2 = qx - offX2_, y2 = qy - offY2_;
        KeepProportions(2, x2, y2);
        break;
    case 3:
        x1 = qx - offX1_, y2 = qy - offY2_;
        KeepProportions(3, x1, y2);
        break;
    case 4:
        y1 = edge(qy - offY1_);
        break;
    case 5:
        x2 = edge(qx - offX2_);
        break;
    case 6:
        y2 = edge(qy - offY2_);
        break;
    case 7:
        x1 = edge(qx - offX1_);
        break;
    default:
        // A point selection gives -1 and the frame stays as it is.
        return CurrentCorners();
    }
    return CornersOf(x1, y1, x2, y2);
}

SizeFrame::Scaling SizeFrame::ScalingNow() const {
    const CornerSet& s = StartCorners();
    const CornerSet& c = CurrentCorners();
    const int handle = EffectiveHandle();
    Scaling scaling;
    // An edge handle leaves the other direction exactly as it was, and a
    // flat direction stays 100 %.
    const bool sizesX = handle != 4 && handle != 6 && s[2].x != s[0].x;
    const bool sizesY = handle != 5 && handle != 7 && s[2].y != s[0].y;
    if (sizesX)
        scaling.sx = (c[2].x - c[0].x) / (s[2].x - s[0].x) * 100.0;
    // A height from 20 to 120 dragged to 170 gives 150 %. Dragged to -30 it gives -50 %, which
    // mirrors, and at 20 it gives 0 %, which Applies refuses.
    if (sizesY)
        scaling.sy = (c[2].y - c[0].y) / (s[2].y - s[0].y) * 100.0;
    const double midX = (c[0].x + c[2].x) / 2.0;
    const double midY = (c[0].y + c[2].y) / 2.0;
    // The pivot is the part of the frame that the handle leaves in place. For an edge handle the
    // middle coordinate lies in the direction that stays 100 %.
    switch (handle) {
    case 0:
        scaling.pivot = c[2];
        break;
    case 1:
        scaling.pivot = c[3];
        break;
    case 2:
        scaling.pivot = c[0];
        break;
    case 3:
        scaling.pivot = c[1];
        break;
    case 4:
        scaling.pivot = {midX, c[2].y};
        break;
    case 5:
        scaling.pivot = {c[0].x, midY};
        break;
    case 6:
        scaling.pivot = {midX, c[0].y};
        break;
    case 7:
        scaling.pivot = {c[2].x, midY};
        break;
    default:
        break;
    }
    return scaling;
}

bool SizeFrame::Applies() const {
    if (EffectiveHandle() < 0)
        return false;
    const Scaling scaling = ScalingNow();
    return scaling.sx != 0.0 && scaling.sy != 0.0;
}

void SizeFrame::Transform(DrawingObject& object) const {
    // Worked out from the frame alone, so each object gets the same percentages and pivot.
    const Scaling scaling = ScalingNow();
    object.Scale(scaling.sx, scaling.sy, scaling.pivot.x, scaling.pivot.y);
}

} // namespace zolt
