#pragma once

#include "model/Geometry.h"
#include "model/Real48.h"
#include "platform/Colour.h"

#include <cstdint>

namespace zolt {

// The two ends of a nib segment.
struct NibEnds {
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;

    friend constexpr bool operator==(const NibEnds&, const NibEnds&) = default;
};

// One position of the nib along the path: its two ends, in document
// coordinates, and its colour. The ends are the path point minus and plus
// the nib vector, so size and angle are implied by them.
struct BrushMark {
    Real48 x1;
    Real48 y1;
    Real48 x2;
    Real48 y2;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    BrushMark() = default;
    BrushMark(double ax1, double ay1, double ax2, double ay2, Colour c)
        : x1(ax1), y1(ay1), x2(ax2), y2(ay2), red(c.red), green(c.green), blue(c.blue) {}
    BrushMark(const NibEnds& e, Colour c) : BrushMark(e.x1, e.y1, e.x2, e.y2, c) {}

    double HalfSize() const { return Distance(x1, y1, x2, y2) / 2.0; }
    double Orientation() const { return Direction(x2 - x1, y2 - y1); }
    Point Centre() const { return Midpoint({x1, y1}, {x2, y2}); }

    NibEnds GetEnds() const { return {x1, y1, x2, y2}; }
    void SetEnds(const NibEnds& e) {
        x1 = e.x1;
        y1 = e.y1;
        x2 = e.x2;
        y2 = e.y2;
    }
    Colour GetColour() const { return {red, green, blue}; }
    void SetColour(Colour c) {
        red = c.red;
        green = c.green;
        blue = c.blue;
    }

    friend bool operator==(const BrushMark& a, const BrushMark& b) {
        return a.GetEnds() == b.GetEnds() && a.GetColour() == b.GetColour();
    }
};

// A stroke keeps its marks contiguously, and a long stroke holds thousands
// of them: four six-byte reals and three colour bytes must stay within 40.
static_assert(sizeof(BrushMark) <= 40);

} // namespace zolt
