#pragma once

#include "platform/DialogTemplate.h"

// The control ids of the OPTIONS dialog, shared by its template and the code
// that fills and reads it.
namespace zolt::optionsdialog {
inline constexpr ControlId kGridSpacing = 100;
inline constexpr ControlId kGridVisible = 101;
inline constexpr ControlId kGridSnap = 102;
inline constexpr ControlId kAngleStep = 103;
inline constexpr ControlId kAngleSnap = 104;
inline constexpr ControlId kDisplayStep = 105;
inline constexpr ControlId kFrameOnly = 106;
inline constexpr ControlId kBackgroundList = 107;
inline constexpr ControlId kBackgroundSwatch = 120;

// Each item of the background list, in pixels: a bar of 60 by 12 with four
// pixels free above it.
inline constexpr IntSize kBackgroundItemSize{60, 16};
} // namespace zolt::optionsdialog

namespace zolt {

// OPTIONS, "ZOLT - options" (2.0 edition): the grid and its snap, the angle
// step and its snap, how the selected brush strokes are shown, and the
// background colour of the drawing windows.
const DialogTemplate& OptionsDialog20();

} // namespace zolt
