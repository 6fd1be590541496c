#pragma once

#include "brush/BrushSettings.h"

namespace zolt {

class Desktop;
class Window;

// Commands 301 "&Setup Brush (simple)..." and 302 "S&etup Brush (complex)...".
//
// Each runs its setup dialog (STROKE_SETUP_UNIFORM or STROKE_SETUP_VARIABLE)
// modally over owner, the active drawing window, showing the values entered
// last time.
//
// OK: the entered values are remembered for next time and applied: the
// uniform (or variable) brush is chosen and its colour, size, angle, delay
// and nib flags are set from the dialog. The function then answers true and
// the caller selects the Brush tool (and with it the brush cursor).
//
// Cancel: answers false; neither the applied values nor what the dialog
// shows next time change. (A refused OK of the complex dialog does leave the
// values it transferred out for its Min/Max check in `entered`, so they show
// again next time; nothing is applied.)
//
// The caller ignores both commands while the left button is held in a
// drawing window (InteractionState::buttonDown): these functions do not
// check it.
bool SetupUniformBrush(Desktop& desktop, const Window& owner, BrushSettings& brushes);
bool SetupVariableBrush(Desktop& desktop, const Window& owner, BrushSettings& brushes);

} // namespace zolt
