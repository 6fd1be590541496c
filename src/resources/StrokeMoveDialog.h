#pragma once

#include "platform/DialogTemplate.h"

namespace zolt {

namespace strokemove {
inline constexpr ControlId kShiftX = 100;
inline constexpr ControlId kShiftY = 101;
inline constexpr ControlId kScaleX = 102;
inline constexpr ControlId kScaleY = 103;
inline constexpr ControlId kRotation = 104;
inline constexpr ControlId kFlipVertically = 105;
inline constexpr ControlId kFlipHorizontally = 106;
} // namespace strokemove

// STROKE_MOVE, "ZOLT - move brush strokes": shift, scale, rotation and flip
// of the selected strokes.
const DialogTemplate& StrokeMoveDialog();

} // namespace zolt
