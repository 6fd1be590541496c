#pragma once

#include "platform/DialogTemplate.h"

namespace zolt {

// STROKE_DRAW_UNIFORMLY and STROKE_DRAW_VARIABLE: the 2.0 edition's brush
// setup dialogs with the 1.5 edition's texts ("fixed" and "swivel" nibs).
const DialogTemplate& StrokeDrawUniformly();
const DialogTemplate& StrokeDrawVariable();

// STROKE_ALTER_UNIFORMLY and STROKE_ALTER_VARIABLE with the 1.5 edition's
// texts; the outline dialog is the 2.0 edition's.
const DialogTemplate& StrokeAlterUniformly15();
const DialogTemplate& StrokeAlterVariable15();

// STROKE_MOVE of the 1.5 edition: the 2.0 edition's, with shift fields long
// enough for a shift across the whole screen.
inline constexpr std::int32_t kShiftChars15 = 6;
const DialogTemplate& StrokeMove15();

namespace options15 {
inline constexpr ControlId kGridSpacing = 100;
inline constexpr ControlId kGridVisible = 101;
inline constexpr ControlId kDragSnap = 102;
inline constexpr ControlId kDisplayStep = 103;
inline constexpr ControlId kFrameOnly = 104;
} // namespace options15

// OPTIONS of the 1.5 edition, "ZOLT - options": the grid for all objects,
// the screen refresh of the selected brush strokes.
const DialogTemplate& Options15();

} // namespace zolt
