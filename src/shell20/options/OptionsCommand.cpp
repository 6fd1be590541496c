/*
 * Holds the options record for the whole run and carries an accepted change through to the shared
 * working settings, the selected strokes and the open windows. Run edits the record in the dialog,
 * lets ApplyOptions plan the repaint, and then carries out that plan.
 */
#include "shell20/options/OptionsCommand.h"

#include "editor/commands/StrokeDisplay.h"
#include "platform/Window.h"
#include "shell20/BackgroundColours.h"
#include "shell20/options/OptionsApply.h"
#include "shell20/options/OptionsDialog.h"
#include "shell20/window/DrawingWindow.h"

namespace zolt {

OptionsCommand::OptionsCommand(EditorRecords& records) : records_(records) {
    // The defaults are published here so that a window attached before the dialog has ever run
    // finds a valid background index.
    records_.options = WorkingOptionsFrom(record_);
}

void OptionsCommand::Run(const Window* owner, const std::vector<DrawingWindow*>& windows,
                         DrawingWindow* active) {
    if (records_.state.buttonDown)
        return;
    // This must be read first, because the dialog writes into record_ itself.
    const bool frameOnlyBefore = record_.frameOnly != 0;
    if (!RunOptionsDialog(records_.desktop, owner, record_))
        return;
    const OptionsPlan plan = ApplyOptions(record_, frameOnlyBefore, records_.options);
    if (active != nullptr)
        GiveSelectedStrokeDisplay(active->Editor(), plan.displayStep, plan.frameOnly);
    if (windows.empty())
        return;
    const Colour background = BackgroundColour(records_.options.backgroundIndex);
    for (DrawingWindow* window : windows) {
        // GetWindow dereferences the window pointer, which is null until Attach.
        if (!window->IsAttached())
            continue;
        if (plan.backgroundChanged)
            window->GetWindow().SetBackground(background);
        if (plan.repaintAllWindows)
            window->GetWindow().InvalidateAll(true);
    }
    if (!plan.repaintAllWindows && plan.repaintActiveOnly && active != nullptr &&
        active->IsAttached())
        active->GetWindow().InvalidateAll(true);
}

} // namespace zolt
