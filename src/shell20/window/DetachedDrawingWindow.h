#pragma once

#include "brush/BrushSettings.h"
#include "editor/DialogRecords.h"
#include "editor/EditorRecords.h"
#include "editor/InteractionState.h"
#include "editor/WorkingOptions.h"
#include "editor/commands/CommandTable.h"
#include "io/ObjectRegistry.h"
#include "model/ObjectCollection.h"
#include "platform/Desktop.h"
#include "shell20/FrameMessages.h"
#include "shell20/window/DrawingWindow.h"

namespace zolt {

// A drawing window with no frame around it and records of its own: the
// command line paints drawing files with it exactly as the program's
// windows paint them. Messages (stream errors) go to the desktop.
class DetachedDrawingWindow final : private FrameMessages {
public:
    DetachedDrawingWindow(Desktop& desktop, const WorkingOptions& options)
        : options_(options),
          registry_(ObjectRegistry::Edition20()), records_{desktop,  state_,       brushes_,
                                                           options_, pasteBuffer_, registry_,
                                                           dialogs_, preferences_},
          window_(records_, *this, commands_) {
        dialogs_.textEntry.LoadFonts(desktop.InstalledFontFaces());
    }

    DrawingWindow& Get() { return window_; }

private:
    // With no frame, the window ends its own text entry.
    void EndText() override { window_.Editor().EndText(); }
    void SetActive(DrawingWindow&) override {}
    void UpdateMenus() override {}
    void SetMenuItemEnabled(int, bool) override {}

    InteractionState state_;
    BrushSettings brushes_;
    WorkingOptions options_;
    ObjectCollection pasteBuffer_;
    ObjectRegistry registry_;
    DialogRecords dialogs_;
    Preferences preferences_; // the defaults: the file is not read for painting
    EditorRecords records_;
    CommandTable commands_; // paints only: it runs no command
    DrawingWindow window_;
};

} // namespace zolt
