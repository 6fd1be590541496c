/*
 * Turns a drawing window's input into calls on the current tool, and keeps the view, the
 * selection, the undo record and the file name in step with it. A gesture runs from Press through
 * Move to Release or CancelGesture. The shared buttonDown flag marks it, and while it is set
 * commands, wheel zooms and pans are held off. View changes go through view_, and SyncScrollOffset
 * then copies the scroll to the record the tools read. Code that flips a selected flag also draws
 * that object's selection marks once, because they are drawn in Xor.
 */
#include "editor/DrawingEditor.h"

#include "editor/WaitCursor.h"
#include "editor/commands/CommandTable.h"
#include "editor/commands/FileCommands.h"
#include "editor/painting/DrawingPainter.h"
#include "editor/recovery/RecoveryCopies.h"
#include "editor/tools/BrushTool.h"
#include "editor/tools/CutTool.h"
#include "editor/tools/JoinTool.h"
#include "editor/tools/LineTool.h"
#include "editor/tools/LookTool.h"
#include "editor/tools/PointerTool.h"
#include "editor/tools/ShapeTools.h"
#include "editor/tools/SkewTool.h"
#include "editor/tools/TextTool.h"
#include "editor/view/ViewCanvas.h"
#include "editor/view/ZoomSteps.h"
#include "io/FileNames.h"
#include "model/BoundsAccumulator.h"
#include "resources/CommandIds.h"
#include "resources/SharedStrings.h"

#include <algorithm>
#include <cstdlib>

namespace zolt {

// The two callbacks given to undo_ hold host by reference, so the host must outlive the editor.
DrawingEditor::DrawingEditor(EditorRecords& records, EditorHost& host, const CommandTable& commands)
    : records_(records), host_(host), commands_(commands),
      undo_([&host](bool enabled) { host.SetMenuItemEnabled(commands::kUndo, enabled); },
            [&host](bool enabled) { host.SetMenuItemEnabled(commands::kRedo, enabled); }) {
    undo_.SetSteps(records_.preferences.undoSteps);
    file_.fileName = std::string(host.Edition().untitledName);
    // The table is indexed by the tool kind and CurrentTool dereferences its entry unchecked, so a
    // kind that can become currentTool needs its entry made here.
    tools_[std::size_t(ToolKind::Pointer)] = std::make_unique<PointerTool>(*this);
    tools_[std::size_t(ToolKind::Skew)] = std::make_unique<SkewTool>(*this);
    tools_[std::size_t(ToolKind::Brush)] =
        std::make_unique<BrushTool>(*this, records_.desktop.GetClock());
    tools_[std::size_t(ToolKind::Rectangle)] = std::make_unique<RectangleTool>(*this);
    tools_[std::size_t(ToolKind::RoundedRectangle)] = std::make_unique<RoundedRectangleTool>(*this);
    tools_[std::size_t(ToolKind::Ellipse)] = std::make_unique<EllipseTool>(*this);
    tools_[std::size_t(ToolKind::Line)] = std::make_unique<LineTool>(*this);
    tools_[std::size_t(ToolKind::Text)] = std::make_unique<TextTool>(*this);
    tools_[std::size_t(ToolKind::CutStroke)] = std::make_unique<CutTool>(*this);
    tools_[std::size_t(ToolKind::JoinStrokes)] = std::make_unique<JoinTool>(*this);
    tools_[std::size_t(ToolKind::LookAtMark)] = std::make_unique<LookTool>(*this);
    files_ = std::make_unique<FileCommands>(*this);

    // A new drawing starts the program-wide gesture afresh, with the simple
    // brush and its calligraphic or normal nib as last chosen.
    records_.state.ResetForNewWindow();
    records_.brushes.simple = true;
    // Opening the recovery record comes last, so that it is handed an editor with its tools, file
    // commands and file name in place.
    if (records_.recovery != nullptr)
        records_.recovery->Open(*this);
}

DrawingEditor::~DrawingEditor() {
    // Closed without a crash: the drawing's recovery copy goes with it.
    if (records_.recovery != nullptr)
        records_.recovery->Close(*this);
}

void DrawingEditor::SyncScrollOffset() {
    const Window* window = ScreenWindow();
    if (window == nullptr)
        return;
    view_.Sync(*window);
    // At actual size the program-wide record holds the scroll the tools
    // read (EditorView keeps it within 16 bits there).
    const IntPoint scroll = view_.Transform().scroll;
    // The shared fields have 16 bits: a scroll of 40000 is stored as 32767, where a plain cast
    // would wrap it round to -25536.
    records_.state.scrollX = std::int16_t(std::clamp(scroll.x, -32768, 32767));
    records_.state.scrollY = std::int16_t(std::clamp(scroll.y, -32768, 32767));
}

void DrawingEditor::Paint(Canvas& canvas, const IntRect& update) {
    Window* window = ScreenWindow();
    if (window == nullptr)
        return;
    WaitCursor wait(window);
    // The view must be brought up to date before its transform is read below, or the objects and
    // the overlay would be placed by an old scroll.
    SyncScrollOffset();
    const IntRect client = window->ClientRect();
    const ViewTransform& view = view_.Transform();
    PaintDrawing(
        canvas, update, drawing_, records_.options,
        {view.scroll, window->ScrollRange(), {client.Width(), client.Height()}, view.zoom});
    // Away from actual size the tool's overlay goes through a canvas that applies the view, so the
    // tool can go on drawing in drawing coordinates.
    if (!view.IsActualSize()) {
        ViewCanvas drawingCanvas(canvas, view);
        CurrentTool().PaintOverlay(drawingCanvas);
        return;
    }
    // At actual size moving the origin is enough: with a scroll of 100, an overlay point at x 130
    // lands at 30 in the window. The caller's origin is put back afterwards.
    const IntPoint origin = canvas.WindowOrigin();
    canvas.SetWindowOrigin(ScrollOffset());
    CurrentTool().PaintOverlay(canvas);
    canvas.SetWindowOrigin(origin);
}

// Starts a gesture. A second button pressed during a gesture or a pan is ignored, so the tool
// never gets two presses without an end between them.
void DrawingEditor::Press(KeyState keys) {
    InteractionState& state = records_.state;
    Window* window = HostWindow();
    if (window == nullptr || state.buttonDown || panning_)
        return;
    state.buttonDown = true;
    SyncScrollOffset();
    const IntPoint p = window->PointerPosition();
    window->CaptureMouse();
    // The line being typed is finished before the tool sees the press, so that the tool starts on
    // a drawing that already holds it.
    host_.EndText();
    CurrentTool().Press(p, keys);
}

// While panning, moves shift the view and do not reach the tool. Otherwise the tool gets Move with
// the button down and Hover without it.
void DrawingEditor::Move(KeyState keys) {
    if (panning_) {
        if (Window* screen = ScreenWindow()) {
            const IntPoint p = screen->PointerPosition();
            view_.PanBy(*screen, p - panFrom_);
            // Each move pans only by the distance since the last one: a pointer going from 200 to
            // 215 and on to 220 pans by 15, then by 5.
            panFrom_ = p;
            SyncScrollOffset();
        }
        return;
    }
    Window* window = HostWindow();
    if (window == nullptr)
        return;
    SyncScrollOffset();
    const IntPoint p = window->PointerPosition();
    if (records_.state.buttonDown)
        CurrentTool().Move(p, keys);
    else
        CurrentTool().Hover(p);
}

void DrawingEditor::Release(KeyState keys) {
    Window* window = HostWindow();
    if (window == nullptr)
        return;
    WaitCursor wait(CurrentTool().ShowsWaitAtRelease() ? window : nullptr);
    const IntPoint p = window->PointerPosition();
    InteractionState& state = records_.state;
    if (!state.buttonDown)
        return;
    // Cleared before the tool runs and the mouse is let go: should either bring on a CaptureLost,
    // it finds no gesture and does not release a second time.
    state.buttonDown = false;
    CurrentTool().Release(p, keys);
    host_.UpdateMenus();
    window->ReleaseMouse();
}

// Ends a gesture through the tool's Cancel in place of its Release. The flag is cleared first for
// the same reason as in Release, and without a gesture nothing happens.
void DrawingEditor::CancelGesture() {
    InteractionState& state = records_.state;
    if (!state.buttonDown)
        return;
    state.buttonDown = false;
    CurrentTool().Cancel();
    if (Window* window = HostWindow())
        window->ReleaseMouse();
    host_.UpdateMenus();
}

void DrawingEditor::KeyDown(Key key) {
    if (key == Key::Shift)
        records_.state.shiftDown = true;
    // The tool has first claim on a key. Escape cancels the gesture only when the tool did not
    // take it, while Shift is recorded either way.
    if (CurrentTool().KeyDown(key))
        return;
    if (key == Key::Escape)
        CancelGesture();
}

void DrawingEditor::KeyUp(Key key) {
    if (key == Key::Shift)
        records_.state.shiftDown = false;
}

void DrawingEditor::Character(char32_t c) {
    if (records_.state.textEntryActive)
        Typing().Type(c);
}

TextTool& DrawingEditor::Typing() {
    // The cast holds because the constructor puts a TextTool in the Text entry; Brush relies on
    // its own entry in the same way.
    return static_cast<TextTool&>(ToolOf(ToolKind::Text));
}

BrushTool& DrawingEditor::Brush() {
    return static_cast<BrushTool&>(ToolOf(ToolKind::Brush));
}

void DrawingEditor::FocusGained() {
    Typing().CaretForFocus();
}

void DrawingEditor::EndText() {
    if (!records_.state.textEntryActive)
        return;
    if (Window* window = HostWindow())
        window->HideCaret();
    // The line ends as if Enter (13) had been typed. This must come while textEntryActive is still
    // set, since Character drops anything that arrives without it.
    Character(13);
    // Cleared here whatever the tool did with the character, so that a second EndText returns at
    // once.
    records_.state.textEntryActive = false;
}

// Zooms one step for each notch about the pointer. False means the wheel was not used here:
// Control is up, no notch was turned, or a gesture is running.
bool DrawingEditor::Wheel(int notches, KeyState keys) {
    Window* window = ScreenWindow();
    if (window == nullptr || !keys.control || notches == 0 || records_.state.buttonDown)
        return false;
    host_.EndText();
    double zoom = view_.Zoom();
    // The count is capped at the number of zoom steps, so a huge notch count cannot keep the loop
    // running.
    for (int i = 0; i < std::min(std::abs(notches), int(kZoomSteps.size())); ++i)
        zoom = notches > 0 ? ZoomStepIn(zoom) : ZoomStepOut(zoom);
    const IntPoint pointer = window->PointerPosition();
    ZoomAbout(zoom, {double(pointer.x), double(pointer.y)});
    return true;
}

void DrawingEditor::StartPan() {
    Window* window = ScreenWindow();
    if (window == nullptr || panning_ || records_.state.buttonDown)
        return;
    host_.EndText();
    // A pan captures the mouse as a press does but leaves buttonDown alone, so the tools take no
    // part in it.
    panning_ = true;
    panFrom_ = window->PointerPosition();
    window->CaptureMouse();
}

void DrawingEditor::EndPan() {
    if (!panning_)
        return;
    panning_ = false;
    if (Window* window = ScreenWindow())
        window->ReleaseMouse();
}

void DrawingEditor::ZoomTo(double zoom) {
    if (const Window* window = ScreenWindow())
        ZoomAbout(zoom, EditorView::CentreOf(*window));
}

void DrawingEditor::ZoomWithinScrollBars(double zoom) {
    Window* window = ScreenWindow();
    if (window == nullptr)
        return;
    // Choosing the zoom the window has already moves nothing.
    if (ClampZoom(zoom) == view_.Zoom())
        return;
    ZoomTo(zoom);
    // ZoomTo has already copied the scroll, but holding the view within the bars can move it
    // again, so it is copied once more.
    view_.HoldWithinScrollBars(*window);
    SyncScrollOffset();
}

// The shared path of wheel and command zooms: Wheel passes the pointer as the point to zoom about,
// ZoomTo the centre of the window.
void DrawingEditor::ZoomAbout(double zoom, Point screen) {
    Window* window = ScreenWindow();
    if (window == nullptr)
        return;
    // The line being typed ends, as at a scroll: its caret would stay where
    // the old view showed it.
    host_.EndText();
    view_.ZoomAbout(*window, zoom, screen);
    SyncScrollOffset();
    host_.UpdateMenus();
}

void DrawingEditor::ZoomToExtent(const RealRect& extent) {
    Window* window = ScreenWindow();
    // Written as a negated test so that an extent with a NaN edge is turned away along with an
    // inverted one. A zero-width extent, such as left and right both 10, passes.
    if (window == nullptr || !(extent.left <= extent.right && extent.top <= extent.bottom))
        return;
    host_.EndText();
    view_.ShowExtent(*window, extent);
    SyncScrollOffset();
    host_.UpdateMenus();
}

void DrawingEditor::Scrolled(ScrollBar bar) {
    Window* screen = ScreenWindow();
    if (screen == nullptr)
        return;
    const ViewTransform before = view_.Transform();
    view_.FollowScrollBar(*screen, bar);
    // A bar pushed against its end where the view already is: nothing moved.
    if (view_.Transform() == before)
        return;
    // The new scroll must reach the shared record before the repaint and before EndText, as both
    // can read it. The whole window is repainted only if it does not scroll its contents itself.
    SyncScrollOffset();
    // The window shows other parts of the drawing now.
    if (Window* window = HostWindow(); window != nullptr && !window->ScrollsContents())
        window->InvalidateAll(true);
    host_.EndText();
}

void DrawingEditor::Resized() {
    Window* window = ScreenWindow();
    if (window == nullptr || view_.IsActualSize())
        return;
    // Kept by value, to tell whether following the new size moved the view; typing goes on if it
    // did not.
    const ViewTransform before = view_.Transform();
    view_.FollowResize(*window);
    SyncScrollOffset();
    // A view held within the new range shows other parts of the drawing,
    // as after a scroll.
    if (!(view_.Transform() == before))
        host_.EndText();
}

void DrawingEditor::FocusLost() {
    // The text is ended while the caret still exists, because EndText hides it first.
    host_.EndText();
    if (Window* window = HostWindow())
        window->DestroyCaret();
    // The key-up of a Shift released elsewhere never comes here.
    records_.state.shiftDown = false;
    // A gesture still running is finished at the pointer's present place, as though the button had
    // come up; it is not cancelled.
    CaptureLost();
}

void DrawingEditor::CaptureLost() {
    if (records_.state.buttonDown)
        Release(KeyState{});
}

CursorId DrawingEditor::ChooseCursor() {
    const CursorId cursor = CurrentTool().Cursor();
    records_.state.currentCursor = cursor;
    return cursor;
}

bool DrawingEditor::MayClose() {
    if (!file_.modified)
        return true;
    const MessageAnswer answer = records_.desktop.ShowMessage(
        HostWindow(), LoadSharedString(kStringSaveQuestion), file_.fileName,
        MessageButtons::YesNoCancel, MessageIcon::None);
    // The answer No falls through to the last return, and the window closes with its changes
    // unsaved.
    if (answer == MessageAnswer::Cancel)
        return false;
    // Yes closes only once the drawing is safely in its file: a cancelled
    // file dialog or a failed save keeps the window open.
    if (answer == MessageAnswer::Yes)
        return files_->Save();
    return true;
}

// False means only that the id is unknown. A command held off by a gesture still answers true, so
// the caller takes it as dealt with.
bool DrawingEditor::Command(int id) {
    if (!commands_.Has(id))
        return false;
    // A command in the middle of a gesture would change what the gesture
    // works on (a Delete during a drag loses the objects at the release).
    if (records_.state.buttonDown)
        return true;
    commands_.Run(id, *this);
    return true;
}

bool DrawingEditor::IsCommandEnabled(int id) const {
    return commands_.IsEnabled(id, *this);
}

void DrawingEditor::StartNewDrawing() {
    drawing_.FreeAll();
    // The changes kept for undo refer to objects by position, which means nothing once the drawing
    // is emptied.
    undo_.Forget();
    ForgetCurrentFile();
    SelectionChanged();
    host_.UpdateMenus();
}

void DrawingEditor::ApplyPreferences() {
    undo_.SetSteps(records_.preferences.undoSteps);
}

void DrawingEditor::LoadFile(const std::string& path) {
    files_->Load(path);
    // The menus follow the drawing read, as after File > Open.
    host_.UpdateMenus();
}

void DrawingEditor::LoadRecoveredCopy(const std::string& copyPath, const std::string& name,
                                      bool untitled) {
    // The load comes first and the name after it, so that the drawing ends up under its own name
    // and not under the copy's path.
    files_->Load(copyPath);
    if (untitled) {
        ForgetCurrentFile();
    } else {
        SetCurrentFile(name);
        file_.epsFileName = PostScriptPathFor(name);
        file_.epsUntitled = false;
    }
    // Must follow the naming above: ForgetCurrentFile replaces the whole file state, and a mark
    // set earlier would be lost.
    MarkModified();
    host_.UpdateMenus();
}

void DrawingEditor::SetCurrentFile(const std::string& path) {
    file_.fileName = path;
    file_.untitled = false;
    host_.ShowFileName(path);
}

// Starts from a fresh FileState, so the modified mark and the PostScript name go back to their
// defaults too. SetCurrentFile changes only the name and the untitled flag.
void DrawingEditor::ForgetCurrentFile() {
    file_ = FileState{};
    file_.fileName = std::string(host_.Edition().untitledName);
    host_.ShowFileName(file_.fileName);
}

std::unique_ptr<Canvas> DrawingEditor::SelectionCanvas() {
    Window* window = HostWindow();
    if (window == nullptr)
        return nullptr;
    std::unique_ptr<Canvas> canvas = window->ImmediateCanvas();
    if (canvas) {
        canvas->SetWindowOrigin(ScrollOffset());
        // In Xor, marks drawn a second time vanish, so one call both shows and removes them. An
        // object must be drawn exactly once for each flip of its flag, or the screen shows the
        // opposite.
        canvas->SetMixMode(MixMode::Xor);
    }
    return canvas;
}

void DrawingEditor::ShowSelectionChange(const DrawingObject& object) {
    if (const std::unique_ptr<Canvas> canvas = SelectionCanvas())
        host_.ShowSelectionChange(*canvas, object);
}

void DrawingEditor::AddNewObject(DrawingObject& object) {
    MarkModified();
    DeselectAllOthers(&object);
    object.SetSelected(true);
    ShowSelectionChange(object);
    host_.UpdateMenus();
}

bool DrawingEditor::InsertNewObject(std::unique_ptr<DrawingObject> object) {
    object->RecomputeBounds();
    const RealRect drawn = object->bounds;
    // The plain pointer stays good after the moves below, since moving the unique_ptr hands over
    // ownership and leaves the object where it is.
    DrawingObject* added = object.get();
    if (drawing_.IsFull()) {
        ReportDrawingFull();
        // What was drawn live is not in the drawing: the screen must not
        // show it.
        InvalidateExtent(drawn);
        return false;
    }
    if (!undo_.KeepsHistory()) {
        [[maybe_unused]] const bool appended = drawing_.Append(std::move(object));
        AddNewObject(*added);
        return true;
    }
    // The new object is a step of the history: the change deselects the
    // others, so that Undo selects them again.
    Edit(ChangeScope::WholeDrawing(), [&] {
        SelectionChanged();
        const std::unique_ptr<Canvas> canvas = SelectionCanvas();
        // The new object is not in the drawing yet, so this loop cannot deselect it. With three
        // objects, of which 0 and 2 are selected, those two positions go to the change and the new
        // object lands at 3.
        for (std::int32_t i = 0; i < drawing_.Count(); ++i) {
            if (!drawing_.At(i).IsSelected())
                continue;
            DeselectInChange(i);
            if (canvas)
                host_.ShowSelectionChange(*canvas, drawing_.At(i));
        }
        [[maybe_unused]] const bool appended = drawing_.Append(std::move(object));
        added->SetSelected(true);
        ShowSelectionChange(*added);
        host_.UpdateMenus();
    });
    return true;
}

void DrawingEditor::ReportDrawingFull() {
    records_.desktop.ShowMessage(HostWindow(), texts::kDrawingFull, texts::kProgramName,
                                 MessageButtons::Ok, MessageIcon::Exclamation);
}

// Takes every selected object but keep out of the selection; with a null keep nothing stays
// selected.
void DrawingEditor::DeselectAllOthers(const DrawingObject* keep) {
    EmptyUndoCopies();
    SelectionChanged();
    const std::unique_ptr<Canvas> canvas = SelectionCanvas();
    for (DrawingObject& object : drawing_) {
        if (&object != keep && object.IsSelected()) {
            object.SetSelected(false);
            if (canvas)
                host_.ShowSelectionChange(*canvas, object);
        }
    }
    host_.UpdateMenus();
}

// The positions must ascend without repeats, as one pass matches them in step with the drawing.
// Given 3 then 1, object 1 has gone by when its turn comes and is left unselected; given 2, 2, 5
// the second 2 never matches and 5 is missed.
void DrawingEditor::SelectExactly(const std::vector<std::int32_t>& positions) {
    SelectionChanged();
    const std::unique_ptr<Canvas> canvas = SelectionCanvas();
    std::size_t next = 0;
    for (std::int32_t i = 0; i < drawing_.Count(); ++i) {
        const bool selected = next < positions.size() && positions[next] == i;
        if (selected)
            ++next;
        DrawingObject& object = drawing_.At(i);
        if (object.IsSelected() == selected)
            continue;
        object.SetSelected(selected);
        if (canvas)
            host_.ShowSelectionChange(*canvas, object);
    }
}

void DrawingEditor::SelectAll() {
    EmptyUndoCopies();
    SelectionChanged();
    const std::unique_ptr<Canvas> canvas = SelectionCanvas();
    for (DrawingObject& object : drawing_) {
        if (!object.IsSelected()) {
            object.SetSelected(true);
            if (canvas)
                host_.ShowSelectionChange(*canvas, object);
        }
    }
    host_.UpdateMenus();
}

void DrawingEditor::ToggleAll() {
    EmptyUndoCopies();
    SelectionChanged();
    const std::unique_ptr<Canvas> canvas = SelectionCanvas();
    for (DrawingObject& object : drawing_) {
        // Every object flips here, so each is drawn once without a test, unlike in SelectAll.
        object.ToggleSelected();
        if (canvas)
            host_.ShowSelectionChange(*canvas, object);
    }
    host_.UpdateMenus();
}

RealRect DrawingEditor::SelectionBounds(bool all) const {
    BoundsAccumulator extent;
    for (const DrawingObject& object : drawing_) {
        if (all || object.IsSelected()) {
            extent.Add(object.bounds);
        }
    }
    return extent.Get();
}

void DrawingEditor::InvalidateExtent(const RealRect& extent) {
    Window* window = HostWindow();
    if (window == nullptr || !(extent.left <= extent.right && extent.top <= extent.bottom))
        return;
    // Extents are in drawing coordinates and the window wants its own: with a margin of 3 and a
    // scroll of 40, a left edge at 100 becomes 57.
    const IntPoint scroll = ScrollOffset();
    window->Invalidate(
        extent.Rounded().Inflate(host_.Edition().repaintMargin).Offset(-scroll.x, -scroll.y), true);
}

Tool& DrawingEditor::CurrentTool() {
    // An edition's tool takes precedence over the shared kind, which keeps its value meanwhile.
    if (editionTool_ != nullptr)
        return *editionTool_;
    return *tools_[std::size_t(records_.state.currentTool)];
}

const Tool& DrawingEditor::CurrentTool() const {
    if (editionTool_ != nullptr)
        return *editionTool_;
    return *tools_[std::size_t(records_.state.currentTool)];
}

void DrawingEditor::ChooseTool(ToolKind kind) {
    // The same kind chosen again is a real change while an edition's tool is active, hence the
    // second test.
    if (kind == records_.state.currentTool && editionTool_ == nullptr)
        return;
    // Must run before the two assignments below, while CurrentTool still gives the old tool; the
    // Activate after them reaches the new one.
    CurrentTool().Deactivate();
    editionTool_ = nullptr;
    records_.state.currentTool = kind;
    // The handle under the pointer was found by the pointer tool; another
    // tool would keep showing its sizing cursor.
    records_.state.hoverHandle = -1;
    CurrentTool().Activate();
}

void DrawingEditor::ChooseTool(Tool& tool) {
    if (&tool == editionTool_)
        return;
    CurrentTool().Deactivate();
    // Only the address is kept, so the tool must live for as long as it is current.
    editionTool_ = &tool;
    records_.state.hoverHandle = -1;
    CurrentTool().Activate();
}

} // namespace zolt
