/*
 * Routes the window's messages to the panel, the editor or the pending mode, and keeps the layout
 * and the screen in step. A left press goes by where it lands, and its release follows the same
 * path: pressedButton_ marks a press the panel holds, anything else belongs to the editor's tool.
 * The handlers share records_.state.buttonDown, which turns away a second press and a release
 * without a press. Open has to come first, since window_ is null until then.
 */
#include "shell15/window/MainWindow15.h"

#include "editor/AboutBoxSession.h"
#include "editor/WaitCursor.h"
#include "editor/commands/CommandTable.h"
#include "editor/commands/StrokeDisplay.h"
#include "editor/preferences/PreferencesCommand.h"
#include "editor/tools/BrushTool.h"
#include "model/BoundsAccumulator.h"
#include "model/Geometry.h"
#include "model/Round.h"
#include "platform/Desktop.h"
#include "resources/AboutBoxes.h"
#include "resources/CommandIds15.h"
#include "resources/Strings15.h"
#include "shell15/panel/PanelButtons.h"
#include "shell15/window/MainWindowPainter.h"

#include <algorithm>
#include <cmath>

namespace zolt {

using namespace commands15;
using namespace panel;

const EditionProfile& MainWindow15::Profile() {
    static const EditionProfile profile{ProgramEdition::Zolt15, texts15::kUntitled, kRepaintMargin};
    return profile;
}

// The order of the members matters: editor_ takes this window as its host while the window is
// still being built, and modes_, declared after editor_, is built on it.
MainWindow15::MainWindow15(EditorRecords& records, MainWindowHost& host,
                           const CommandTable& commands, Options15Record& options)
    : records_(records), host_(host), options_(options), windowCommands_(WindowCommands()),
      editor_(records, *this, commands) {}

MainWindow15::~MainWindow15() = default;

void MainWindow15::Open() {
    std::string title(texts15::kProgramTitle);
    title += texts15::kUntitled;
    window_ = &host_.Open(*this, title);
    window_->SetBackground(kWhite);
    host_.ShowMenuItem(commands15::kRedo, OffersRedo(records_.preferences));
    // Whatever was painted while the window came up used no real layout.
    FollowClientSize();
    window_->InvalidateAll(true);
    UpdateMenus();
}

// False for an unchanged size is what lets Paint settle: it invalidates the whole window on true,
// and doing so at each paint would ask for paints without end.
bool MainWindow15::FollowClientSize() {
    if (window_ == nullptr)
        return false;
    const IntRect client = window_->ClientRect();
    const IntSize size{client.Width(), client.Height()};
    if (size.width == layout_.Client().width && size.height == layout_.Client().height)
        return false;
    layout_ = PanelLayout(size);
    return true;
}

IntRect MainWindow15::CaptureArea() const {
    const BrushSettings& brushes = records_.brushes;
    // The area allows for the widest stroke of the brush in use. A variable brush may have its two
    // sizes in either order: a minimum of 12 and a maximum of 5 give 12.
    const double half = brushes.simple ? double(brushes.uniform.applied.halfSize)
                                       : std::max<double>(brushes.variable.applied.halfSizeMin,
                                                          brushes.variable.applied.halfSizeMax);
    return layout_.CaptureArea(half);
}

bool MainWindow15::IsCapturing() const {
    // The button is also held during a panel press or a mode's gesture, so both are ruled out
    // before the brush is taken to be drawing.
    return records_.state.buttonDown && !pressedButton_ && !modes_.AnyPending();
}

// ---- painting -------------------------------------------------------------

void MainWindow15::Paint(Canvas& canvas, const IntRect& update) {
    // The panel is laid out for the window as it is now (a resize repaints
    // the whole window).
    if (FollowClientSize())
        window_->InvalidateAll(true);
    WaitCursor wait(window_);
    PaintMainWindow(
        canvas, update,
        {layout_, editor_.Drawing(), records_.options, CaptureArea(), selectorsDisplayed_});
}

void MainWindow15::DrawSelector(Canvas& canvas, const DrawingObject& object) {
    DrawSelectorOf(canvas, object, layout_);
    KeepPanelWhole(SelectorAreaAt(object.anchor));
}

void MainWindow15::KeepPanelWhole(const IntRect& drawn) {
    for (const IntRect& outside : layout_.OutsideDrawingArea()) {
        // Just the overlap is painted again: if the drawing area ends at y = 400 and drawn runs
        // from 391 to 409, the strip from 400 to 409 is invalidated.
        const IntRect spoilt = outside.Intersection(drawn);
        if (!spoilt.IsEmpty())
            window_->Invalidate(spoilt, true);
    }
}

void MainWindow15::ShowSelectionChange(Canvas& canvas, const DrawingObject& object) {
    if (!selectorsDisplayed_)
        return;
    // The circle goes over the old one in the same place, so plain copying changes its colour
    // without erasing first, whatever mix mode the canvas was in.
    ScopedMixMode copy(canvas, MixMode::Copy);
    DrawSelector(canvas, object);
}

// ---- the left button ----------------------------------------------------------

void MainWindow15::LeftButtonDown(KeyState keys) {
    InteractionState& state = records_.state;
    if (window_ == nullptr || state.buttonDown)
        return;
    if (FollowClientSize())
        window_->InvalidateAll(true);
    const IntPoint p = window_->PointerPosition();
    if (layout_.Panel().Contains(p)) {
        state.buttonDown = true;
        // With the mouse captured, the release reaches this window even if the pointer has left it
        // by then.
        window_->CaptureMouse();
        PanelPress(p);
        return;
    }
    if (!layout_.DrawingArea().Contains(p))
        return;
    // The mode pending is the editor's tool; without one the brush draws.
    if (!modes_.AnyPending()) {
        BrushTool& brush = editor_.Brush();
        // The brush's size may have changed since the last stroke, so its area is set anew before
        // p is tested. A press outside it returns before buttonDown is set, and its release is
        // then ignored.
        brush.SetCaptureArea(CaptureArea());
        if (!brush.IsInCaptureArea(p))
            return;
        editor_.ChooseTool(ToolKind::Brush);
    }
    editor_.Press(keys);
}

void MainWindow15::PointerMove(KeyState keys) {
    if (window_ == nullptr || pressedButton_)
        return;
    editor_.Move(keys);
}

void MainWindow15::LeftButtonUp(KeyState keys) {
    InteractionState& state = records_.state;
    if (window_ == nullptr || !state.buttonDown)
        return;
    if (pressedButton_) {
        // The button counts as up and the mouse is free before PanelRelease runs, while
        // pressedButton_ still tells which button was held.
        state.buttonDown = false;
        window_->ReleaseMouse();
        PanelRelease();
        return;
    }
    editor_.Release(keys);
}

// ---- the right button -------------------------------------------------------------

void MainWindow15::RightButtonDown(KeyState keys) {
    if (window_ == nullptr || pressedButton_)
        return; // the right button waits while a panel button is held
    const IntPoint p = window_->PointerPosition();
    rightButtonDown_ = true;
    // During a brush stroke the right button adds a straight piece to it; with no button held and
    // no mode pending it toggles a selector instead.
    if (IsCapturing()) {
        editor_.Brush().StraightPiece(p, keys);
        return;
    }
    if (records_.state.buttonDown || modes_.AnyPending() || !layout_.DrawingArea().Contains(p))
        return;
    ToggleSelectorAt(p);
}

void MainWindow15::RightButtonUp(KeyState) {
    rightButtonDown_ = false;
}

void MainWindow15::ToggleSelectorAt(IntPoint p) {
    for (DrawingObject& object : editor_.Drawing()) {
        // Takes the first object in drawing order whose anchor is less than 7 pixels away, so one
        // click toggles one object even where anchors crowd. For an anchor at (100, 100), a click
        // at (104, 105) is about 6.4 away and hits, while (105, 105) is about 7.07 away and
        // misses.
        if (!(Distance(object.anchor.x, object.anchor.y, p.x, p.y) < 7.0))
            continue;
        object.ToggleSelected();
        // The undo copies are given up before the change is announced, so UpdateMenus at the end
        // sees the state without them.
        editor_.EmptyUndoCopies();
        editor_.Undo().Gray();
        editor_.SelectionChanged();
        editor_.ShowSelectionChange(object);
        UpdateMenus();
        return;
    }
}

void MainWindow15::SetSelectorsDisplayed(bool displayed) {
    // An unchanged setting costs no repaint, and a pending mode keeps the selectors as they are.
    // window_ is used unchecked below, so the window must be open, as Command makes sure.
    if (selectorsDisplayed_ == displayed || modes_.AnyPending())
        return;
    selectorsDisplayed_ = displayed;
    window_->Invalidate(layout_.DrawingArea(), true);
}

// ---- keys and focus ---------------------------------------------------------------

void MainWindow15::Character(char32_t c) {
    editor_.Character(c);
}

void MainWindow15::FocusGained() {
    editor_.FocusGained();
}

// Escape goes to the mode pending, as the editor's tool.
void MainWindow15::KeyDown(Key key) {
    editor_.KeyDown(key);
}

void MainWindow15::KeyUp(Key key) {
    editor_.KeyUp(key);
}

void MainWindow15::FocusLost() {
    // Calls the editor's EndText rather than the window's own, which would let the typing go on
    // while a mode is pending.
    editor_.EndText();
    // The key and button releases may go to another window once the focus is gone. Shift is
    // therefore cleared here, and a held button is released as if the user had let go with no keys
    // down.
    records_.state.shiftDown = false;
    if (records_.state.buttonDown)
        LeftButtonUp({});
}

CursorId MainWindow15::ChooseCursor() {
    if (window_ == nullptr)
        return CursorId::Arrow;
    const IntPoint p = window_->PointerPosition();
    if (!layout_.DrawingArea().Contains(p))
        return CursorId::Arrow;
    const ModeTool* pending = modes_.Pending();
    // Read before ForgetDone, which would lose it: a finished mode lets the pointer past the NO_GO
    // test even outside the capture area, so that the mode can end there. A mode still at work
    // gets NO_GO outside that area.
    const bool done = pending != nullptr && pending->IsDone();
    if (!CaptureArea().Contains(p) && !done)
        return CursorId::NO_GO;
    // Asking for the cursor is also what ends finished modes once the pointer moves in the drawing
    // area. It comes before the cursor is read, so the tool answers with its mode already over.
    modes_.ForgetDone();
    return editor_.CurrentTool().Cursor();
}

// ---- the host's side ------------------------------------------------------------

// A press in the drawing area ends the line being typed, unless it carries
// out a panel mode: typing goes on across a drag, a cut or a look.
void MainWindow15::EndText() {
    if (!modes_.AnyPending())
        editor_.EndText();
}

void MainWindow15::UpdateMenus() {
    std::vector<std::pair<int, bool>> states;
    windowCommands_.AddMenuStates(editor_, states);
    editor_.Commands().AddMenuStates(editor_, states);
    for (const auto& [id, enabled] : states)
        host_.EnableMenuItem(id, enabled);
}

void MainWindow15::ShowFileName(std::string_view name) {
    if (window_ == nullptr)
        return;
    std::string title(texts15::kProgramTitle);
    // Both tests are needed: a saved file that happens to bear the untitled name has untitled
    // false, and gets the two spaces like any other file name.
    if (editor_.File().untitled && name == texts15::kUntitled) {
        title += name;
    } else {
        title += "  ";
        title += name;
    }
    window_->SetTitle(title);
}

} // namespace zolt
