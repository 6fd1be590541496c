/*
 * Turns a reported pen state into a sample whose pressure and tilt are finite and in range,
 * starting from the mouse defaults.
 */
#include "brush/PenSample.h"

#include <algorithm>
#include <cmath>

namespace zolt {

namespace {

double HeldPressure(double pressure) {
    // Tested first, because clamp would let a NaN through.
    if (std::isnan(pressure))
        return 1.0;
    return std::clamp(pressure, 0.0, 1.0);
}

double HeldTilt(double degrees) {
    return std::isfinite(degrees) ? std::clamp(degrees, -90.0, 90.0) : 0.0;
}

} // namespace

PenSample PenSample::At(IntPoint p, const PenState& pen, std::uint32_t tick) {
    PenSample sample = Mouse(p, tick);
    // A tip at (10.3, 19.8) rounds to p = (10, 20) and is kept.
    if (std::isfinite(pen.x) && std::isfinite(pen.y) && Round(pen.x) == p.x && Round(pen.y) == p.y)
        sample.position = {pen.x, pen.y};
    sample.pressure = HeldPressure(pen.pressure);
    sample.tiltX = HeldTilt(pen.tiltX);
    sample.tiltY = HeldTilt(pen.tiltY);
    return sample;
}

} // namespace zolt
