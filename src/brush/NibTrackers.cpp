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
    return 2000.0 / (double(elapsed) + 55.0);
}

double NibTracker::Slope() const {
    const double s = std::fabs(direction);
    return s > kHalfPi ? kPi - s : s;
}

void NibTracker::MeasureSegment(double x, double y) {
    segmentLength = Real48(Distance(lastX, lastY, x, y));
    pathLength = Real48(pathLength + segmentLength);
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
    quad[0] = {0, 0};
    quad[1] = {0, 0};
}

bool FixedNib::Add(double h, double x, double y, std::uint32_t now) {
    const Point nib = PolarOffset(h, nibAngle, 0.0, 0.0);
    nibX = Real48(nib.x);
    nibY = Real48(nib.y);
    quad[2] = {Round(x - nibX), Round(y - nibY)};
    quad[3] = {Round(x + nibX), Round(y + nibY)};
    const bool formed = pointCount > 0;
    if (formed) {
        // The previous point with the current nib.
        quad[0] = {Round(lastX + nibX), Round(lastY + nibY)};
        quad[1] = {Round(lastX - nibX), Round(lastY - nibY)};
        MeasureSegment(x, y);
    }
    TakePoint(x, y, now);
    return formed;
}

void SwivelNib::Init() {
    ResetMeasures();
}

bool SwivelNib::Add(double h, double x, double y, std::uint32_t now) {
    bool formed = false;
    if (pointCount > 0) {
        // The new segment's direction turned by a right angle.
        const double p = Real48(Direction(y - lastY, lastX - x));
        nibAngle = p;
        if (pointCount == 1) {
            // The first point's nib, perpendicular to the first segment.
            const Point nib = PolarOffset(h, p, 0.0, 0.0);
            previousNibX = Real48(nib.x);
            previousNibY = Real48(nib.y);
            quad[2] = {Round(lastX - previousNibX), Round(lastY - previousNibY)};
            quad[3] = {Round(lastX + previousNibX), Round(lastY + previousNibY)};
        } else {
            // The mitred nib at the latest point, with that point's own size.
            meanAngle = Real48(MeanAngle(p, previousPerpendicular));
            const Point nib = PolarOffset(previousHalfSize, meanAngle, 0.0, 0.0);
            nibX = Real48(nib.x);
            nibY = Real48(nib.y);
            quad[0] = {Round(previousPointX + previousNibX), Round(previousPointY + previousNibY)};
            quad[1] = {Round(previousPointX - previousNibX), Round(previousPointY - previousNibY)};
            quad[2] = {Round(lastX - nibX), Round(lastY - nibY)};
            quad[3] = {Round(lastX + nibX), Round(lastY + nibY)};
            formed = true;
            previousNibX = nibX;
            previousNibY = nibY;
        }
        previousPerpendicular = p;
        previousHalfSize = Real48(h);
        MeasureSegment(x, y);
    }
    previousPointX = lastX;
    previousPointY = lastY;
    TakePoint(x, y, now);
    return formed;
}

} // namespace zolt
