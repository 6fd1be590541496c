#pragma once

#include "platform/DialogTemplate.h"

// The control ids of the stroke editing dialogs, shared by their templates
// and the code that fills and reads them.
namespace zolt::strokeedit {

// STROKE_ALTER_UNIFORMLY
namespace uniform {
inline constexpr ControlId kSize = 100;
inline constexpr ControlId kAngle = 101;
inline constexpr ControlId kRed = 102;
inline constexpr ControlId kGreen = 103;
inline constexpr ControlId kBlue = 104;
} // namespace uniform

// STROKE_ALTER_VARIABLE
namespace variable {
// The increments at the attribute's lower and upper bound: red, green, blue,
// size and orientation, Min = 100 + 2i, Max = 101 + 2i.
inline constexpr ControlId kIncrementMinBase = 100;
// The attribute bounds in the order of StrokeAttribute: Min = 120 + 2i,
// Max = 121 + 2i.
inline constexpr ControlId kBoundMinBase = 120;
// The attribute radio group: 200 + i.
inline constexpr ControlId kAttributeRadioBase = 200;

inline constexpr int kRedRow = 0;
inline constexpr int kGreenRow = 1;
inline constexpr int kBlueRow = 2;
inline constexpr int kSizeRow = 3;
inline constexpr int kAngleRow = 4;
inline constexpr int kIncrementRows = 5;

constexpr ControlId IncrementMin(int row) {
    return kIncrementMinBase + 2 * row;
}
constexpr ControlId IncrementMax(int row) {
    return kIncrementMinBase + 2 * row + 1;
}
constexpr ControlId BoundMin(int attribute) {
    return kBoundMinBase + 2 * attribute;
}
constexpr ControlId BoundMax(int attribute) {
    return kBoundMinBase + 2 * attribute + 1;
}
constexpr ControlId AttributeRadio(int attribute) {
    return kAttributeRadioBase + attribute;
}
} // namespace variable

// STROKE_OUTLINE
namespace outline {
inline constexpr ControlId kAddRemove = 100;
inline constexpr ControlId kSmooth = 101;
inline constexpr ControlId kCurveFit = 102;
} // namespace outline

} // namespace zolt::strokeedit
