#pragma once

#include "model/Point.h"

namespace zolt {

// Gathers the extreme x and y of the points added. Before anything is added
// it answers minX = minY = 1e10 and maxX = maxY = -1e10.
class BoundsAccumulator {
public:
    void Add(double x, double y) {
        if (x < minX)
            minX = x;
        if (y < minY)
            minY = y;
        if (x > maxX)
            maxX = x;
        if (y > maxY)
            maxY = y;
    }
    void Add(Point p) { Add(p.x, p.y); }
    // Both corners of a rectangle; an inverted one (the bounds of a stroke
    // without marks) adds nothing.
    void Add(const RealRect& r) {
        if (r.left > r.right || r.top > r.bottom)
            return;
        Add(r.left, r.top);
        Add(r.right, r.bottom);
    }

    // As a stored rectangle: left = minX, top = minY, right = maxX, bottom = maxY.
    RealRect Get() const { return {minX, minY, maxX, maxY}; }

    double minX = 1e10;
    double maxX = -1e10;
    double minY = 1e10;
    double maxY = -1e10;
};

} // namespace zolt
