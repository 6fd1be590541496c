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

    // As a stored rectangle: left = minX, top = minY, right = maxX, bottom = maxY.
    RealRect Get() const { return {minX, minY, maxX, maxY}; }

    double minX = 1e10;
    double maxX = -1e10;
    double minY = 1e10;
    double maxY = -1e10;
};

} // namespace zolt
