/*
 * Fills the window's command table and carries out its entries. Command first drops what a pending
 * mode holds back, then tries the window's table and last the editor's. New, Options, Preferences
 * and the brush dialogs also do nothing while records_.state.buttonDown is set, so a gesture under
 * way keeps the drawing and settings it began with. Where a command changes what the drawing area
 * shows, it updates the records first and invalidates the area afterwards.
 */
#include "editor/AboutBoxSession.h"
#include "editor/WaitCursor.h"
#include "editor/commands/CommandTable.h"
#include "editor/commands/EditorCommands.h"
#include "editor/commands/StrokeDisplay.h"
#include "editor/preferences/PreferencesCommand.h"
#include "editor/tools/BrushTool.h"
#include "editor/tools/JoinTool.h"
#include "model/BoundsAccumulator.h"
#include "model/Geometry.h"
#include "model/Round.h"
#include "platform/Desktop.h"
#include "resources/AboutBoxes.h"
#include "resources/CommandIds15.h"
#include "resources/Dialogs15.h"
#include "resources/Strings15.h"
#include "shell15/panel/PanelButtons.h"
#include "shell15/window/MainWindow15.h"
#include "shell15/window/MainWindowPainter.h"

#include <algorithm>
#include <cmath>

namespace zolt {

using namespace commands15;
using namespace panel;

// The menu commands the 1.5 main window answers itself, and how a pending
// panel mode holds back the commands that wait for it.

CommandTableFor<MainWindow15> MainWindow15::WindowCommands() {
    using Window = MainWindow15;
    constexpr WhileModePending kWaits = WhileModePending::Waits;
    // The table is built before the window's other parts are ready, so nothing here touches a
    // window; each entry gets its window when it runs. Being written inside a member function, the
    // lambdas may use private members such as host_ and records_.
    CommandTableFor<MainWindow15> table;
    table.Register(kNew, {[](Window& window) { window.NewDrawing(); }, {}, kWaits});
    table.Register(kDisplaySelectors, {[](Window& window) { window.SetSelectorsDisplayed(true); },
                                       HoldsObjects, kWaits});
    table.Register(kHideSelectors, {[](Window& window) { window.SetSelectorsDisplayed(false); },
                                    HoldsObjects, kWaits});
    table.Register(kOptions, {[](Window& window) { window.RunOptions(); }, {}, kWaits});
    table.Register(kPreferences, {[](Window& window) { window.RunPreferences(); }, {}, kWaits});
    table.Register(kSetupBrushSimple, {[](Window& window) {
                       window.SetUpBrush(SetUpUniformBrush, StrokeDrawUniformly());
                   }});
    table.Register(kSetupBrushComplex, {[](Window& window) {
                       window.SetUpBrush(SetUpVariableBrush, StrokeDrawVariable());
                   }});
    table.Register(kAbout, {[](Window& window) { window.ShowAbout(); }, {}, kWaits});
    table.Register(kViewManual, {[](Window& window) {
                       window.records_.desktop.StartManualViewer(texts15::kManualSection);
                   }});
    table.Register(kExit, {[](Window& window) {
                       // The program quits only if the editor agrees to close; otherwise the
                       // command ends with nothing changed.
                       if (window.MayClose())
                           window.host_.Quit();
                   }});
    return table;
}

bool MainWindow15::WaitsForMode(int id) const {
    // Either table can make a command wait, so both are asked; with no mode pending neither is.
    return modes_.AnyPending() && (windowCommands_.WaitsWhileModePending(id) ||
                                   editor_.Commands().WaitsWhileModePending(id));
}

bool MainWindow15::Command(int id) {
    // A command held back still returns true, so the caller takes it as answered and does not pass
    // it on.
    if (window_ == nullptr || WaitsForMode(id))
        return true;
    return windowCommands_.Run(id, *this) || editor_.Command(id);
}

void MainWindow15::NewDrawing() {
    // New and Options, like the editor's commands, wait while the button is
    // held.
    if (records_.state.buttonDown || !editor_.MayClose())
        return;
    // Run through Command, New finds no mode pending, so EndText does reach the editor instead of
    // letting the typing go on. The typed line and the modes end before the new drawing starts,
    // while the objects they work on are still there.
    EndText();
    EndModes();
    editor_.StartNewDrawing();
    window_->Invalidate(layout_.DrawingArea(), true);
}

void MainWindow15::SetUpBrush(void (*setUp)(DrawingEditor&, const DialogTemplate&),
                              const DialogTemplate& dialog) {
    // Like the editor's commands, the dialogs wait while the button is held.
    if (records_.state.buttonDown)
        return;
    // Measured before the dialog runs, since setUp may change the brush. A dialog that leaves the
    // area as it was causes no repaint.
    const IntRect before = CaptureArea();
    setUp(editor_, dialog);
    // The capture area follows the brush's size, and its outline with it.
    if (CaptureArea() != before)
        window_->Invalidate(layout_.DrawingArea(), true);
}

void MainWindow15::ShowAbout() {
    AboutBoxSession session{std::string(texts15::kVersion)};
    records_.desktop.RunDialog(window_, AboutBox15(), session);
}

void MainWindow15::RunOptions() {
    // The button is tested first, so the dialog does not even open while it is held; a false
    // result from the dialog leaves the strokes and the working options alone.
    if (records_.state.buttonDown || !RunOptions15Dialog(records_.desktop, window_, options_))
        return;
    // The step is narrowed to 8 bits, so it has to lie between 0 and 255: 260 would arrive as 4.
    // Frame only counts as chosen at exactly 1.
    GiveSelectedStrokeDisplay(editor_, std::uint8_t(options_.displayStep), options_.frameOnly == 1);
    // Paint reads records_.options, not options_, so the choices have to be carried over for the
    // repaint to show them.
    ApplyOptions15(options_, records_.options);
    window_->Invalidate(layout_.DrawingArea(), true);
}

void MainWindow15::RunPreferences() {
    if (records_.state.buttonDown ||
        !RunPreferencesDialog(records_.desktop, window_, records_.preferences))
        return;
    editor_.ApplyPreferences();
    // The new preferences may offer or withdraw Redo, so its item is shown or hidden again as Open
    // did, before the menu states are brought up to date.
    host_.ShowMenuItem(kRedo, OffersRedo(records_.preferences));
    UpdateMenus();
}

bool MainWindow15::MayClose() {
    return editor_.MayClose();
}

} // namespace zolt
