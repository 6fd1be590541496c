#include "brush/SteadinessFilter.h"

#include "brush/PenSettings.h"
#include "model/Geometry.h"
#include "model/IntervalTimer.h"

#include <algorithm>
#include <cmath>

namespace zolt {

namespace {

// The most the catch-up runs: far beyond the time any steadiness needs to
// come within half a pixel of the pen.
constexpr double kMostCatchUpMs = 5000.0;

struct Axis {
    double position;
    double velocity;
};

// One axis of the weight after t ms, pulled towards a pen that starts at a
// and moves at v pixels a millisecond, with omega = 1 / time constant. The
// exact solution of x'' = omega^2 (a + v t - x) - 2 omega x': the weight
// settles onto the pen, a lag of 2 v / omega behind it.
Axis Settle(Axis start, double a, double v, double omega, double t) {
    const double lag = 2.0 * v / omega;
    const double c1 = start.position - a + lag;
    const double c2 = start.velocity - v + omega * c1;
    const double decay = std::exp(-omega * t);
    return {a + v * t - lag + (c1 + c2 * t) * decay, v + (c2 - omega * (c1 + c2 * t)) * decay};
}

} // namespace

SteadinessFilter::SteadinessFilter(std::int32_t steadiness)
    : timeConstant_(double(std::clamp(steadiness, kSteadinessRange.lo, kSteadinessRange.hi))) {}

void SteadinessFilter::Start(Point pen, std::uint32_t tick) {
    position_ = pen;
    velocity_ = {};
    pen_ = pen;
    tick_ = tick;
}

Point SteadinessFilter::Follow(Point pen, std::uint32_t tick) {
    if (!Active()) {
        position_ = pen;
        pen_ = pen;
        tick_ = tick;
        return position_;
    }
    const double elapsed = std::max<std::int32_t>(TickDifference(tick_, tick), 0);
    Advance(elapsed, pen);
    tick_ = tick;
    return position_;
}

void SteadinessFilter::Advance(double ms, Point to) {
    const double omega = 1.0 / timeConstant_;
    // No time between two samples: the pen jumped, the weight has not moved yet.
    const Point speed = ms > 0.0 ? (to - pen_) * (1.0 / ms) : Point{};
    const Point from = ms > 0.0 ? pen_ : to;
    const Axis x = Settle({position_.x, velocity_.x}, from.x, speed.x, omega, ms);
    const Axis y = Settle({position_.y, velocity_.y}, from.y, speed.y, omega, ms);
    position_ = {x.position, y.position};
    velocity_ = {x.velocity, y.velocity};
    pen_ = to;
}

std::vector<Point> SteadinessFilter::CatchUp() {
    std::vector<Point> path;
    if (Active()) {
        Point last = position_;
        for (double ran = 0.0; ran < kMostCatchUpMs && Distance(position_, pen_) >= 0.5;
             ran += kCatchUpStepMs) {
            Advance(kCatchUpStepMs, pen_);
            if (Distance(position_, last) >= 1.0 && Distance(position_, pen_) >= 0.5) {
                path.push_back(position_);
                last = position_;
            }
        }
    }
    position_ = pen_;
    velocity_ = {};
    path.push_back(pen_);
    return path;
}

} // namespace zolt
