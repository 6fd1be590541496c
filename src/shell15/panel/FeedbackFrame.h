#pragma once

#include "editor/frames/FrameGeometry.h"

namespace zolt {

// The outline a held panel button changes step by step: it starts as the
// box of the selection and is widened, heightened, shifted or turned about
// its centre; the objects change once, at the release, by what it shows.
class FeedbackFrame {
public:
    void Start(const RealRect& selection);
    const CornerSet& Corners() const { return corners_; }
    const CornerSet& StartCorners() const { return start_; }

    double Width() const { return corners_[2].x - corners_[0].x; }
    double Height() const { return corners_[2].y - corners_[0].y; }
    Point Centre() const;

    // Each answers the changed frame, or nothing when the change is refused:
    // a width change w moves the left corners by -(w div 2) and the right
    // ones by +(w div 2), and is refused unless |w div 2| < width + w div 2
    // (a shrink stops before the frame is no wider than the step).
    std::optional<CornerSet> Widened(int w) const;
    std::optional<CornerSet> Heightened(int h) const;
    CornerSet Shifted(double dx, double dy) const;
    CornerSet Turned(double angle) const;

    void Set(const CornerSet& corners) { corners_ = corners; }

private:
    CornerSet start_{};
    CornerSet corners_{};
};

} // namespace zolt
