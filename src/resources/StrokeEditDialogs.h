#pragma once

#include "platform/DialogTemplate.h"

namespace zolt {

// STROKE_ALTER_UNIFORMLY, "ZOLT - alter brush strokes (simple)": one
// increment each for the nib size, the nib angle and the three colours.
const DialogTemplate& StrokeAlterUniformly();

// STROKE_ALTER_VARIABLE, "ZOLT - alter brush strokes (complex)": increments
// at an attribute's lower and upper bound, the attribute and its bounds.
const DialogTemplate& StrokeAlterVariable();

// STROKE_OUTLINE, "ZOLT - outline": how often to add or remove marks, to
// smooth and to curve fit.
const DialogTemplate& StrokeOutline();

} // namespace zolt
