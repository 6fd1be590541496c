#pragma once

#include "brush/BrushSettings.h"
#include "platform/DialogTemplate.h"

namespace zolt {

class Desktop;
class Window;

// Commands 301 "&Setup Brush (simple)..." and 302 "S&etup Brush (complex)...".
//
// Each runs its setup dialog modally over owner, the active drawing window,
// showing the values entered last time. The caller passes the dialog's
// template, StrokeSetupUniform() or StrokeSetupVariable() of
// resources/BrushDialogs.h (the brush code sits below the resources and so
// does not reach for them itself):
//
//     if (!state.buttonDown &&
//         SetupUniformBrush(desktop, window, StrokeSetupUniform(), brushes))
//         SelectTool(ToolKind::Brush);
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
bool SetupUniformBrush(Desktop& desktop, const Window& owner, const DialogTemplate& dialog,
                       BrushSettings& brushes);
bool SetupVariableBrush(Desktop& desktop, const Window& owner, const DialogTemplate& dialog,
                        BrushSettings& brushes);

} // namespace zolt
