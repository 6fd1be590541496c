/*
 * Plane geometry in doubles, with angles in radians. Direction turns a vector into an angle and
 * PolarOffset goes from angle and length back to a point; RotateAbout and CurveFitPoint are built
 * on that pair. No function keeps state.
 */
#include "model/Geometry.h"

#include <cmath>

namespace zolt {

double Direction(double dx, double dy) {
    double t = 0.0;
    double offset = 0.0;
    if (dx >= 0.0) {
        if (dx >= 1e-18)
            t = dy / dx;
        else
            t = dy > 0.0 ? 1e18 : -1e18;
    } else {
        if (dx <= -1e-18)
            t = dy / dx;
        else
            t = dy > 0.0 ? -1e18 : 1e18;
        offset = dy > 0.0 ? kPi : -kPi;
    }
    return std::atan(t) + offset;
}

double MeanAngle(double a, double b) {
    // Angles 3 and -3 lie more than pi apart, so -3 becomes about 3.28 and the mean about 3.14,
    // not 0. The result may slightly exceed pi.
    if (a > 0.0 && b < 0.0 && b < a - kPi)
        b += kTwoPi;
    else if (b > 0.0 && a < 0.0 && a < b - kPi)
        a += kTwoPi;
    return (a + b) / 2.0;
}

double Distance(double x1, double y1, double x2, double y2) {
    const double dx = x1 - x2;
    const double dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}

Point Midpoint(Point a, Point b) {
    return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
}

Point PolarOffset(double r, double t, double x0, double y0) {
    return {x0 + r * std::cos(t), y0 + r * std::sin(t)};
}

Point RotateAbout(Point centre, Point p, double delta) {
    const double dx = p.x - centre.x;
    const double dy = p.y - centre.y;
    const double t = Direction(dx, dy) + delta;
    const double r = std::sqrt(dx * dx + dy * dy);
    return {centre.x + r * std::cos(t), centre.y + r * std::sin(t)};
}

Point CurveFitPoint(Point p0, Point p1, Point p2) {
    const double t = Direction(p1.x - p0.x, p1.y - p0.y);
    const double r = Distance(p1, p2);
    const Point q = PolarOffset(r, t, p1.x, p1.y);
    const Point m = Midpoint(p1, p2);
    // Halving towards m twice leaves a quarter of the heading's pull: (0,0), (8,0), (8,8) give
    // (12,0), (10,2), then (9,3).
    Point result = Midpoint(p1, q);
    result = Midpoint(result, m);
    result = Midpoint(result, m);
    return result;
}

double Interpolate(double lo, double hi, double v, double vMin, double vMax) {
    if (v > vMax)
        return hi;
    // Past this test vMax exceeds vMin, so the division cannot be by zero.
    if (v < vMin || !(vMax > vMin))
        return lo;
    return lo + (hi - lo) * (v - vMin) / (vMax - vMin);
}

} // namespace zolt
