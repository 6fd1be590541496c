#pragma once

#include "platform/DialogTemplate.h"

namespace zolt {

// STROKE_SETUP_UNIFORM, "ZOLT - setup brush (simple)": the simple brush's
// colour, size, delay, nib type and angle.
const DialogTemplate& StrokeSetupUniform();

// STROKE_SETUP_VARIABLE, "ZOLT - setup brush (complex)": the complex brush's
// colour and size ranges, the attribute that drives them and its range, the
// delay, nib type and angle, and the averaging windows.
const DialogTemplate& StrokeSetupVariable();

} // namespace zolt
