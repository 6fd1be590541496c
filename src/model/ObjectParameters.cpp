/*
 * Interpolates each half of the frame separately: x0 30, x1 10 and a frame from 0 to 100 give 10
 * at y 25.
 */
#include "model/ObjectParameters.h"

#include "model/Geometry.h"

namespace zolt {

double SkewDisplacement(const SkewParameters& skew, double y) {
    const double middle = (skew.yTop + skew.yBottom) / 2.0;
    if (y < middle)
        return Interpolate(skew.x0, skew.x1, y, skew.yTop, middle) - skew.x1;
    return Interpolate(skew.x1, 2.0 * skew.x1 - skew.x0, y, middle, skew.yBottom) - skew.x1;
}

} // namespace zolt
