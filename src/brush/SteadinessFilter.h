#pragma once

#include "model/Point.h"

#include <cstdint>
#include <vector>

namespace zolt {

// A steady hand for the brush: the brush follows a weight that the pen pulls
// along on a spring, held back by a drag just strong enough that it never
// swings past the pen (a critically damped follower). Jitter and sharp
// jerks of the hand are smoothed away; the price is that the brush trails
// a moving pen.
//
// Steadiness s (1 to 100) is the weight's time constant in milliseconds: the
// weight comes within a tenth of a pen that stops in about 3.9 s ms, and
// trails a pen moving at an even speed by what it travels in 2 s ms.
// Steadiness 0 is off: the brush is where the pen is.
//
// The weight moves with time, not with the samples: between two samples
// the pen is taken to have gone in a straight line at an even speed, and
// the weight's motion over that time is solved exactly, so the same hand
// motion sampled 60 or 240 times a second moves the weight the same way.
class SteadinessFilter {
public:
    explicit SteadinessFilter(std::int32_t steadiness = 0);

    bool Active() const { return timeConstant_ > 0.0; }

    // The weight at rest on the pen at its press: a stroke starts exactly
    // where the pen went down.
    void Start(Point pen, std::uint32_t tick);
    // The pen at tick (a counter that went back counts as no time). Answers
    // where the weight is now.
    Point Follow(Point pen, std::uint32_t tick);
    Point Position() const { return position_; }

    // The weight let go on, the pen held where it was last: the points it
    // passes each kCatchUpStepMs of its run that lie at least a pixel beyond
    // the one before, until it is within half a pixel of the pen, and then
    // the pen's point itself, always last. The weight is then on the pen.
    std::vector<Point> CatchUp();

    static constexpr double kCatchUpStepMs = 16.0;

private:
    // The weight's motion over ms milliseconds while the pen goes evenly
    // from pen_ to `to`.
    void Advance(double ms, Point to);

    double timeConstant_ = 0.0; // milliseconds; 0 is off
    Point position_;
    Point velocity_; // pixels a millisecond
    Point pen_;
    std::uint32_t tick_ = 0;
};

} // namespace zolt
