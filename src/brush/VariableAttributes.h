#pragma once

#include "brush/BrushSettings.h"
#include "brush/NibTrackers.h"
#include "platform/Colour.h"

#include <cstdint>

namespace zolt {

// The value of one attribute of the path as the tracker has measured it so
// far: Length, Speed (lo), segment length (Speed hi), Index (points taken),
// Curvature (turn) and Slope. now is the millisecond counter, for Speed.
double AttributeValue(const NibTracker& tracker, BrushAttribute attribute, std::uint32_t now);

// The colour for an attribute value v: each component interpolated between
// its Attr Min and Attr Max over the attribute's range, then rounded
// (halves to even).
Colour VariableColour(const VariableBrush& brush, BrushAttribute attribute, double v);

// The half-size for v, interpolated between the half-size bounds (not
// rounded).
double VariableSize(const VariableBrush& brush, BrushAttribute attribute, double v);

// The colour and half-size a variable brush computes at one used sample,
// before averaging.
struct VariableAppearance {
    Colour colour;
    double halfSize = 0.0;
};

// Examines the attribute flags in order; each set flag reads its value from
// the tracker and computes colour and size, a later one overwriting an
// earlier. With no flag set (never from the setup dialog) the minimums.
VariableAppearance ComputeVariableAppearance(const VariableBrush& brush, const NibTracker& tracker,
                                             std::uint32_t now);

} // namespace zolt
