/*
 * Applies two display settings to the selected objects, judging each object separately.
 */
#include "editor/commands/StrokeDisplay.h"

#include "editor/DrawingEditor.h"

namespace zolt {

bool GiveSelectedStrokeDisplay(DrawingEditor& editor, std::uint8_t displayStep, bool frameOnly) {
    bool changed = false;
    for (DrawingObject& object : editor.Drawing()) {
        if (!object.IsSelected())
            continue;
        const std::uint8_t stepBefore = object.GetDisplayStep();
        const bool frameOnlyBefore = object.IsFrameOnly();
        object.SetDisplayStep(displayStep);
        object.SetFrameOnly(frameOnly);
        // The values are read back instead of compared with the arguments: an object that ignores
        // the setters shows the same values as before and is skipped.
        if (object.GetDisplayStep() == stepBefore && object.IsFrameOnly() == frameOnlyBefore)
            continue;
        changed = true;
        editor.MarkModified();
        editor.InvalidateExtent(object.bounds);
    }
    return changed;
}

} // namespace zolt
