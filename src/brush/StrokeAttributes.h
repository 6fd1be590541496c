#pragma once

#include "brush/MarkCollection.h"
#include "brush/StrokeEditRecords.h"

#include <optional>
#include <vector>

namespace zolt {

// How the first mark of a stroke takes an alteration by attribute.
enum class FirstMarkRule : std::uint8_t {
    Valued,         // like any other mark (Index: its value is 1)
    LowerIncrement, // the increments at the lower bound, directly (Length)
    Kept,           // left as it is (Speed, Curvature)
    FromSecond,     // after the second mark, from its new values (Slope)
};

// Every mark's value of one attribute along a finished stroke, and the
// interpolation bounds lo..hi the dialog's two bounds turn into.
struct AttributeMeasure {
    std::vector<double> values; // one per mark; values[0] counts only for FirstMarkRule::Valued
    FirstMarkRule first = FirstMarkRule::Valued;
    double lo = 0.0;
    double hi = 0.0;
};

// Measures the stroke. lower and upper are percent of the stroke's own scale
// (Length: its length along the mark centres; Speed: its longest step;
// Index: its number of marks; Curvature: its sharpest turn), or radians for
// Slope. Nothing when the stroke must be left unchanged: it has no marks, a
// scale of at most 1e-10, or fewer than two marks for Index and Slope.
std::optional<AttributeMeasure> MeasureAttribute(const MarkCollection& marks,
                                                 StrokeAttribute attribute, double lower,
                                                 double upper);

// The increment at value v: incHi above hi, incLo below lo, in between
// along the line. Where lo = hi a value equal to both takes incLo.
double IncrementAt(double incLo, double incHi, double v, double lo, double hi);

} // namespace zolt
