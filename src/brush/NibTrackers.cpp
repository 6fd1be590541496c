/*
 * Works out where the nib lies as points arrive, and takes the path measures on the way. Each Add
 * measures from the stored latest point before TakePoint overwrites it, so that order must hold.
 * FixedNib places its nib at the new point; SwivelNib needs the next segment to know the angle and
 * so places it one point behind. Init has to come before a stroke's first Add, since pointCount
 * decides which case runs.
 */
#include "brush/NibTrackers.h"

#include "model/Geometry.h"
#include "model/IntervalTimer.h"

#include <cmath>

namespace zolt {

double NibTracker::Speed(std::uint32_t now) const {
    // A counter that stood still or went back (never on the desktop) counts
    // as no time, so the speed stays finite.
    std::int32_t elapsed = TickDifference(lastTick, now);
    if (elapsed < 0)
        elapsed = 0;
    // The 55 keeps the divisor above zero: no elapsed time gives about 36.4, 45 ms gives 20.
    return 2000.0 / (double(elapsed) + 55.0);
}

double NibTracker::Slope() const {
    // Folds the direction so that travel to the left or right reads alike: 3pi/4 gives pi/4.
    const double s = std::fabs(direction);
    return s > kHalfPi ? kPi - s : s;
}

void NibTracker::MeasureSegment(double x, double y) {
    segmentLength = Real48(Distance(lastX, lastY, x, y));
    pathLength = Real48(pathLength + segmentLength);
    // Must be saved before direction is overwritten, as the turn compares the two.
    previousDirection = direction;
    direction = Real48(Direction(x - lastX, y - lastY));
    double t = std::fabs(direction - previousDirection);
    if (t > kPi)
        t = std::fabs(direction + previousDirection);
    turn = Real48(t);
}

void NibTracker::TakePoint(double x, double y, std::uint32_t now) {
    lastX = x;
    lastY = y;
    ++pointCount;
    lastTick = now;
}

void NibTracker::ResetMeasures() {
    direction = 0.0;
    turn = 0.0;
    pathLength = 0.0;
    segmentLength = 0.0;
    pointCount = 0;
}

void FixedNib::Init(double angle) {
    nibAngle = Real48(angle);
    ResetMeasures();
}

void FixedNib::Add(double h, double x, double y, std::uint32_t now) {
    const Point nib = PolarOffset(h, nibAngle, 0.0, 0.0);
    nibX = Real48(nib.x);
    nibY = Real48(nib.y);
    nibEnds = {{{Round(x - nibX), Round(y - nibY)}, {Round(x + nibX), Round(y + nibY)}}};
    if (pointCount > 0)
        MeasureSegment(x, y);
    TakePoint(x, y, now);
}

void SwivelNib::Init() {
    ResetMeasures();
}

bool SwivelNib::Add(double h, double x, double y, std::uint32_t now) {
    const bool marked = pointCount > 0;
    if (marked) {
        // The new segment's direction turned by a right angle.
        const double p = Real48(Direction(y - lastY, lastX - x));
        nibAngle = p;
        if (pointCount == 1) {
            // The first point's nib, perpendicular to the first segment.
            const Point nib = PolarOffset(h, p, 0.0, 0.0);
            // The first point's half-size was never stored, so the second point's h sizes this
            // nib.
            previousNibX = Real48(nib.x);
            previousNibY = Real48(nib.y);
            nibEnds = {{{Round(lastX - previousNibX), Round(lastY - previousNibY)},
                        {Round(lastX + previousNibX), Round(lastY + previousNibY)}}};
        } else {
            // The mitred nib at the latest point, with that point's own size.
            meanAngle = Real48(MeanAngle(p, previousPerpendicular));
            const Point nib = PolarOffset(previousHalfSize, meanAngle, 0.0, 0.0);
            nibX = Real48(nib.x);
            nibY = Real48(nib.y);
            nibEnds = {{{Round(lastX - nibX), Round(lastY - nibY)},
                        {Round(lastX + nibX), Round(lastY + nibY)}}};
            previousNibX = nibX;
            previousNibY = nibY;
        }
        // Stored only now, because the mitre above needs the values left by the call before.
        previousPerpendicular = p;
        previousHalfSize = Real48(h);
        MeasureSegment(x, y);
    }
    TakePoint(x, y, now);
    return marked;
}

} // namespace zolt
