#pragma once

#include "platform/DialogTemplate.h"

// The control ids of the two brush setup dialogs, shared by their templates
// and the code that fills and reads them.
namespace zolt::brushsetup {

// STROKE_SETUP_UNIFORM
namespace uniform {
inline constexpr ControlId kRed = 100;
inline constexpr ControlId kGreen = 101;
inline constexpr ControlId kBlue = 102;
inline constexpr ControlId kSize = 103;
inline constexpr ControlId kAngle = 104;
inline constexpr ControlId kDelay = 105;
inline constexpr ControlId kCalligraphic = 200;
inline constexpr ControlId kNormal = 201;
} // namespace uniform

// STROKE_SETUP_VARIABLE
namespace variable {
inline constexpr ControlId kRedMin = 100;
inline constexpr ControlId kRedMax = 101;
inline constexpr ControlId kGreenMin = 102;
inline constexpr ControlId kGreenMax = 103;
inline constexpr ControlId kBlueMin = 104;
inline constexpr ControlId kBlueMax = 105;
inline constexpr ControlId kSizeMin = 106;
inline constexpr ControlId kSizeMax = 107;
// Attribute ranges in the order of BrushAttribute: Min = 120 + 2i, Max = 121 + 2i.
inline constexpr ControlId kAttributeMinBase = 120;
// The attribute radio group: 200 + i.
inline constexpr ControlId kAttributeRadioBase = 200;
inline constexpr ControlId kAngle = 140;
inline constexpr ControlId kAverageColour = 160;
inline constexpr ControlId kAverageSize = 161;
inline constexpr ControlId kDelay = 180;
inline constexpr ControlId kCalligraphic = 220;
inline constexpr ControlId kNormal = 221;

constexpr ControlId AttributeMin(int attribute) {
    return kAttributeMinBase + 2 * attribute;
}
constexpr ControlId AttributeMax(int attribute) {
    return kAttributeMinBase + 2 * attribute + 1;
}
constexpr ControlId AttributeRadio(int attribute) {
    return kAttributeRadioBase + attribute;
}
} // namespace variable

} // namespace zolt::brushsetup
