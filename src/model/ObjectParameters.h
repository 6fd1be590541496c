#pragma once

#include <cstdint>

namespace zolt {

// The increments the Alter dialogs of shapes and lines hand to their objects.
// Lines use the line size and line colour; shapes use all of them.
struct ObjectIncrements {
    std::int16_t lineSize = 0;
    std::int16_t red = 0;
    std::int16_t green = 0;
    std::int16_t blue = 0;
    bool toggleFill = false;
    std::int16_t fillRed = 0;
    std::int16_t fillGreen = 0;
    std::int16_t fillBlue = 0;
};

// The skew frame's result: x0 and x1 are the x of its reference point after
// and before the drag, r an x value that only some kinds use, yTop and
// yBottom the frame's top and bottom.
struct SkewParameters {
    double x0 = 0.0;
    double x1 = 0.0;
    double r = 0.0;
    double yTop = 0.0;
    double yBottom = 0.0;
};

// The horizontal displacement of the skew at height y: x0 - x1 on the top
// edge and above, 0 on the middle line, x1 - x0 on the bottom edge and
// below, linear between. A flat frame (top = bottom) displaces nothing on
// its line.
double SkewDisplacement(const SkewParameters& skew, double y);

// Increments of the six colour bounds of an alteration by attribute.
struct ColourBoundIncrements {
    std::int16_t redMin = 0;
    std::int16_t redMax = 0;
    std::int16_t greenMin = 0;
    std::int16_t greenMax = 0;
    std::int16_t blueMin = 0;
    std::int16_t blueMax = 0;
};

} // namespace zolt
