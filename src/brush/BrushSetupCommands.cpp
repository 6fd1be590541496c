#include "brush/BrushSetupCommands.h"

#include "brush/BrushSetupBindings.h"
#include "model/CheckedDialog.h"
#include "platform/Desktop.h"

namespace zolt {

// Both dialogs edit the remembered values themselves. Cancel transfers
// nothing out; a refused OK of the complex dialog has transferred its values
// out for the Min/Max check, and they stay.

bool SetupUniformBrush(Desktop& desktop, const Window& owner, const DialogTemplate& dialog,
                       BrushSettings& brushes) {
    CheckedDialog session(UniformBrushBinding(brushes.uniform.entered));
    if (desktop.RunDialog(&owner, dialog, session) != DialogResult::Ok)
        return false;
    brushes.simple = true;
    brushes.uniform.Apply();
    return true;
}

bool SetupVariableBrush(Desktop& desktop, const Window& owner, const DialogTemplate& dialog,
                        BrushSettings& brushes) {
    CheckedDialog session(VariableBrushBinding(brushes.variable.entered), VariableBrushRanges());
    if (desktop.RunDialog(&owner, dialog, session) != DialogResult::Ok)
        return false;
    brushes.simple = false;
    brushes.variable.Apply();
    return true;
}

} // namespace zolt
