#pragma once

#include "brush/BrushMark.h"
#include "platform/IntGeometry.h"

#include <array>
#include <cstdint>

namespace zolt {

// What both nibs measure along the path while a stroke is made. Points are
// client (window) coordinates; angles are radians. The trackers only
// compute where the nib lies at each point: the capture makes the marks
// from it and paints the quadrilateral between the last two marks.
class NibTracker {
public:
    // The nib ends at the latest marked point, in pixels: the point minus
    // and plus the nib vector.
    NibEnds GetNibEnds() const {
        return {double(nibEnds[0].x), double(nibEnds[0].y), double(nibEnds[1].x),
                double(nibEnds[1].y)};
    }
    double PathLength() const { return pathLength; }
    // 2000 / (milliseconds since the latest point + 55).
    double Speed(std::uint32_t now) const;
    double SegmentLength() const { return segmentLength; }
    std::int32_t PointCount() const { return pointCount; }
    double Turn() const { return turn; }
    // 0 for horizontal travel, pi/2 for vertical travel.
    double Slope() const;

    double direction = 0.0;
    double previousDirection = 0.0;
    double turn = 0.0;
    double pathLength = 0.0;
    double segmentLength = 0.0;
    double nibAngle = 0.0;
    double lastX = 0.0;
    double lastY = 0.0;
    double nibX = 0.0;
    double nibY = 0.0;
    std::array<IntPoint, 2> nibEnds{};
    std::int32_t pointCount = 0;
    std::uint32_t lastTick = 0;

protected:
    // Measures the segment from the latest point to (x, y): its length, the
    // path length, the direction and the turn at the latest point.
    void MeasureSegment(double x, double y);
    // Makes (x, y) the latest point, taken at tick now.
    void TakePoint(double x, double y, std::uint32_t now);
    // The measures that start afresh with every stroke: direction, turn,
    // path length, segment length and the point count. Segment length and
    // turn start at 0 too, in a window's first stroke as in every later
    // one, so the Speed hi and Curvature a stroke's first sample reads never
    // depend on the stroke before.
    void ResetMeasures();
};

// The calligraphic nib: a constant angle, a mark at every point.
class FixedNib : public NibTracker {
public:
    void Init(double angle);
    // Lays the nib at another angle from the next point on (a pen's tilt).
    void TurnTo(double angle) { nibAngle = Real48(angle); }
    // Takes the point (x, y) with half-size h; GetNibEnds() is then the nib
    // at (x, y).
    void Add(double h, double x, double y, std::uint32_t now);
    Point GetNib() const { return {nibX, nibY}; }
};

// The normal nib: perpendicular to the path, mitred at each joint. It marks
// one point behind the latest.
class SwivelNib : public NibTracker {
public:
    void Init();
    // Takes the point (x, y) with half-size h. True from the second point
    // on: GetNibEnds() is then the nib at the point before (x, y), which is
    // marked now.
    bool Add(double h, double x, double y, std::uint32_t now);
    Point GetNib() const { return {previousNibX, previousNibY}; }

    double meanAngle = 0.0;
    double previousPerpendicular = 0.0;
    double previousHalfSize = 0.0;
    double previousNibX = 0.0;
    double previousNibY = 0.0;
};

} // namespace zolt
