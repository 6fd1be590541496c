#pragma once

#include "brush/BrushMark.h"
#include "model/BoundsAccumulator.h"

#include <cmath>

// The small steps the stroke editing operations take on single marks.
namespace zolt::markedit {

// The mark's ends laid again about centre c: half-length h at nib angle a.
inline void Rebuild(BrushMark& m, Point c, double h, double a) {
    const double dx = h * std::cos(a);
    const double dy = h * std::sin(a);
    m.SetEnds({c.x - dx, c.y - dy, c.x + dx, c.y + dy});
}

// The mark halfway between two: each end the midpoint of the two ends.
// Colours: each channel the whole half of the two channels' sum.
inline NibEnds AverageEnds(const BrushMark& a, const BrushMark& b) {
    return {(a.x1 + b.x1) / 2.0, (a.y1 + b.y1) / 2.0, (a.x2 + b.x2) / 2.0, (a.y2 + b.y2) / 2.0};
}
inline Colour AverageColour(const BrushMark& a, const BrushMark& b) {
    return {std::uint8_t((a.red + b.red) / 2), std::uint8_t((a.green + b.green) / 2),
            std::uint8_t((a.blue + b.blue) / 2)};
}
inline BrushMark Average(const BrushMark& a, const BrushMark& b) {
    return BrushMark(AverageEnds(a, b), AverageColour(a, b));
}

inline void Widen(BoundsAccumulator& box, const BrushMark& m) {
    box.Add(m.x1, m.y1);
    box.Add(m.x2, m.y2);
}

} // namespace zolt::markedit
