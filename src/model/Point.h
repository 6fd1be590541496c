#pragma once

#include "model/Real48.h"
#include "model/Round.h"
#include "platform/IntGeometry.h"

namespace zolt {

// A point in wide arithmetic.
struct Point {
    double x = 0.0;
    double y = 0.0;

    friend constexpr bool operator==(Point, Point) = default;
    constexpr Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    constexpr Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    constexpr Point operator*(double s) const { return {x * s, y * s}; }
};

// A stored point: two six-byte reals.
struct RealPoint {
    Real48 x;
    Real48 y;

    RealPoint() = default;
    RealPoint(Real48 px, Real48 py) : x(px), y(py) {}
    RealPoint(Point p) : x(p.x), y(p.y) {}    // NOLINT: storing rounds, as for Real48
    operator Point() const { return {x, y}; } // NOLINT

    friend bool operator==(const RealPoint& a, const RealPoint& b) {
        return a.x.Value() == b.x.Value() && a.y.Value() == b.y.Value();
    }
};

inline IntPoint RoundPoint(Point p) {
    return {Round(p.x), Round(p.y)};
}

// A stored rectangle; left <= right and top <= bottom once computed.
struct RealRect {
    Real48 left;
    Real48 top;
    Real48 right;
    Real48 bottom;

    friend bool operator==(const RealRect& a, const RealRect& b) {
        return a.left.Value() == b.left.Value() && a.top.Value() == b.top.Value() &&
               a.right.Value() == b.right.Value() && a.bottom.Value() == b.bottom.Value();
    }

    // Each edge rounded to a whole pixel.
    IntRect Rounded() const { return {Round(left), Round(top), Round(right), Round(bottom)}; }
};

} // namespace zolt
