/*
 * Computes the corners of a frame that is resized, moved or turned. Start sets the corners; the
 * const methods return changed copies and leave the frame as it is.
 */
#include "shell15/panel/FeedbackFrame.h"

#include "model/Geometry.h"

#include <cstdlib>

namespace zolt {

void FeedbackFrame::Start(const RealRect& selection) {
    start_ = corners_ = CornersOf(selection);
}

Point FeedbackFrame::Centre() const {
    return {(corners_[0].x + corners_[2].x) / 2.0, (corners_[0].y + corners_[2].y) / 2.0};
}

// Moves each side by half of w, rounded toward zero. Shrinking must leave some width: with Width()
// at 10, w = -8 gives 4 < 6 and passes, while -10 gives 5 < 5 and returns nothing.
std::optional<CornerSet> FeedbackFrame::Widened(int w) const {
    const int half = w / 2;
    if (!(std::abs(half) < Width() + half))
        return std::nullopt;
    CornerSet c = corners_;
    c[0].x -= half;
    c[3].x -= half;
    c[1].x += half;
    c[2].x += half;
    return c;
}

std::optional<CornerSet> FeedbackFrame::Heightened(int h) const {
    const int half = h / 2;
    if (!(std::abs(half) < Height() + half))
        return std::nullopt;
    CornerSet c = corners_;
    c[0].y -= half;
    c[1].y -= half;
    c[2].y += half;
    c[3].y += half;
    return c;
}

CornerSet FeedbackFrame::Shifted(double dx, double dy) const {
    CornerSet c = corners_;
    for (Point& p : c)
        p = {p.x + dx, p.y + dy};
    return c;
}

CornerSet FeedbackFrame::Turned(double angle) const {
    // Taken once, so all corners turn about the same point.
    const Point centre = Centre();
    CornerSet c = corners_;
    for (Point& p : c)
        p = RotateAbout(centre, p, angle);
    return c;
}

} // namespace zolt
