#pragma once

#include "model/Point.h"

namespace zolt {

// Angle of the vector (dx, dy) in [-pi, pi), computed as the program always
// has: arctan of the slope, with a near-vertical vector taken as a slope of
// +-1e18. So Direction(0, 0) = -pi/2 and Direction(-5, 0) = -pi.
double Direction(double dx, double dy);

// The mean of two angles, taking the short way round through +-pi.
double MeanAngle(double a, double b);

double Distance(double x1, double y1, double x2, double y2);
inline double Distance(Point a, Point b) {
    return Distance(a.x, a.y, b.x, b.y);
}

Point Midpoint(Point a, Point b);

// (x0 + r cos t, y0 + r sin t).
Point PolarOffset(double r, double t, double x0 = 0.0, double y0 = 0.0);

// The point rotated about the centre by delta radians (clockwise on screen,
// since y grows downwards).
Point RotateAbout(Point centre, Point p, double delta);

// A smoothed point between p1 and p2, continuing the heading p0 -> p1.
Point CurveFitPoint(Point p0, Point p1, Point p2);

// v mapped from [vMin, vMax] onto [lo, hi], held at lo below vMin and at hi
// above vMax. lo may exceed hi (a falling mapping). An empty interval
// (vMin = vMax, or reversed) gives lo for every v not above vMax.
double Interpolate(double lo, double hi, double v, double vMin, double vMax);

} // namespace zolt
