#pragma once

#include "editor/WorkingOptions.h"
#include "model/Point.h"
#include "platform/Canvas.h"

#include <array>
#include <optional>

namespace zolt {

// Four corners of a frame in drawing coordinates: 0 top left, 1 top right,
// 2 bottom right, 3 bottom left (before any rotation or skew).
using CornerSet = std::array<Point, 4>;

CornerSet CornersOf(double x1, double y1, double x2, double y2);
CornerSet CornersOf(const RealRect& r);

// The closed outline 0-1-2-3-0 as the window shows it: each corner rounded,
// minus the scroll offset.
std::array<IntPoint, 5> OutlineOf(const CornerSet& corners, IntPoint scroll);

// The smallest whole-pixel rectangle holding the rounded corners.
IntRect RoundedBoxOf(const CornerSet& corners);

// Every frame and rubber band is drawn with a black dotted pen in XOR, so
// drawing the same outline twice removes it. The canvas is in client
// coordinates.
void XorOutline(Canvas& canvas, const CornerSet& corners, IntPoint scroll);
void XorLine(Canvas& canvas, IntPoint from, IntPoint to);

// What the frames read while they follow the pointer: the scroll offset, the
// grid and angle settings, and Shift (which snaps as if both were on).
struct FrameContext {
    IntPoint scroll;
    const WorkingOptions& options;
    bool shiftDown = false;

    bool GridSnaps() const { return options.gridSnap || shiftDown; }
    bool AngleSnaps() const { return options.angleSnap || shiftDown; }
    // v on the nearest grid line (halves to even).
    double SnapToGrid(double v) const;
    std::int32_t SnapToGrid(std::int32_t v) const;
    // An angle in whole steps of the angle setting (halves to even).
    double SnapAngle(double angle) const;
};

} // namespace zolt
