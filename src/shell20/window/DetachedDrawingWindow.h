#pragma once

#include "brush/BrushSettings.h"
#include "io/ObjectRegistry.h"
#include "model/ObjectCollection.h"
#include "platform/Desktop.h"
#include "shell20/FrameMessages.h"
#include "shell20/InteractionState.h"
#include "shell20/ShellRecords.h"
#include "shell20/WorkingOptions.h"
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
                                                           options_, pasteBuffer_, registry_},
          window_(records_, *this) {}

    DrawingWindow& Get() { return window_; }

private:
    void EndText() override {}
    void SetActive(DrawingWindow&) override {}
    void UpdateMenus() override {}
    void SetUndoEnabled(bool) override {}

    InteractionState state_;
    BrushSettings brushes_;
    WorkingOptions options_;
    ObjectCollection pasteBuffer_;
    ObjectRegistry registry_;
    ShellRecords records_;
    DrawingWindow window_;
};

} // namespace zolt
