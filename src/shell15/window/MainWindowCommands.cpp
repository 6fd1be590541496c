#include "editor/AboutBoxSession.h"
#include "editor/WaitCursor.h"
#include "editor/commands/CommandTable.h"
#include "editor/commands/StrokeDisplay.h"
#include "editor/tools/BrushTool.h"
#include "editor/tools/JoinTool.h"
#include "model/BoundsAccumulator.h"
#include "model/Geometry.h"
#include "model/Round.h"
#include "platform/Desktop.h"
#include "resources/AboutBoxes.h"
#include "resources/CommandIds15.h"
#include "resources/Strings15.h"
#include "shell15/panel/PanelButtons.h"
#include "shell15/window/MainWindow15.h"
#include "shell15/window/MainWindowPainter.h"

#include <algorithm>
#include <cmath>

namespace zolt {

using namespace commands15;
using namespace panel;

// The menu commands the 1.5 main window handles itself, and the ones that
// wait while a panel mode is pending.

bool MainWindow15::BlockedByMode(int id) const {
    if (!modes_.AnyPending())
        return false;
    switch (id) {
    case kNew:
    case kUndo:
    case kCut:
    case kDelete:
    case kPaste:
    case kOpen:
    case kAlterUniformly:
    case kAlterVariable:
    case kMoveStrokes:
    case kOutline:
    case kOptions:
    case kSelectAll:
    case kDeselectAll:
    case kToggleAll:
    case kDisplaySelectors:
    case kHideSelectors:
    case kAbout:
        return true;
    default:
        return false;
    }
}

bool MainWindow15::Command(int id) {
    if (window_ == nullptr || BlockedByMode(id))
        return true;
    switch (id) {
    case kNew:
        if (!records_.state.buttonDown)
            NewDrawing();
        return true;
    case kDisplaySelectors:
        SetSelectorsDisplayed(true);
        return true;
    case kHideSelectors:
        SetSelectorsDisplayed(false);
        return true;
    case kOptions:
        if (!records_.state.buttonDown)
            RunOptions();
        return true;
    case kSetupBrushSimple:
    case kSetupBrushComplex:
        SetUpBrush(id);
        return true;
    case kAbout:
        ShowAbout();
        return true;
    case kViewManual:
        records_.desktop.StartManualViewer(texts15::kManualSection);
        return true;
    case kExit:
        if (MayClose())
            host_.Quit();
        return true;
    default:
        return editor_.Command(id);
    }
}

void MainWindow15::NewDrawing() {
    if (!editor_.MayClose())
        return;
    EndText();
    EndModes();
    editor_.StartNewDrawing();
    window_->Invalidate(layout_.DrawingArea(), true);
}

void MainWindow15::SetUpBrush(int id) {
    const IntRect before = CaptureArea();
    editor_.Command(id);
    // The capture area follows the brush's size, and its outline with it.
    if (CaptureArea() != before)
        window_->Invalidate(layout_.DrawingArea(), true);
}

void MainWindow15::ShowAbout() {
    AboutBoxSession session{std::string(texts15::kVersion)};
    records_.desktop.RunDialog(window_, AboutBox15(), session);
}

void MainWindow15::RunOptions() {
    if (!RunOptions15Dialog(records_.desktop, window_, options_))
        return;
    GiveSelectedStrokeDisplay(editor_, std::uint8_t(options_.displayStep), options_.frameOnly == 1);
    ApplyOptions15(options_, records_.options);
    window_->Invalidate(layout_.DrawingArea(), true);
}

bool MainWindow15::MayClose() {
    return editor_.MayClose();
}

} // namespace zolt
