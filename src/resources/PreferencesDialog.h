#pragma once

#include "platform/DialogTemplate.h"

// The control ids of the PREFERENCES dialog, shared by its template and the
// code that fills and reads it.
namespace zolt::preferencesdialog {
inline constexpr ControlId kUndoSteps = 100;
inline constexpr ControlId kKeepRecoveryCopies = 101;
inline constexpr ControlId kRecoverySeconds = 102;
inline constexpr ControlId kPressureSize = 103;
inline constexpr ControlId kPressureColour = 104;
inline constexpr ControlId kTiltTurnsNib = 105;
inline constexpr ControlId kSteadiness = 106;
} // namespace zolt::preferencesdialog

namespace zolt {

// PREFERENCES, "ZOLT - preferences" (both editions): ZOLT's own
// preferences, one row each, kept between runs.
const DialogTemplate& PreferencesDialog();

} // namespace zolt
