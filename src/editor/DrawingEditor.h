#pragma once

#include "editor/EditorHost.h"
#include "editor/EditorRecords.h"
#include "editor/FileState.h"
#include "editor/UndoRecord.h"
#include "editor/commands/CommandTable.h"
#include "editor/frames/FrameGeometry.h"
#include "editor/tools/Tool.h"
#include "editor/view/EditorView.h"
#include "model/ObjectCollection.h"
#include "platform/Canvas.h"
#include "platform/Keys.h"
#include "platform/WindowHandler.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace zolt {

class FileCommands;
class BrushTool;
class TextTool;

// One drawing being edited: its objects, selection and handles, its undo
// record and file state, the tools that turn the pointer into objects, and
// the commands of the menu. Both editions edit through it; a shell's window
// passes its messages and menu commands on and implements the EditorHost.
//
//     DrawingEditor editor(records, host, commands);   // host: the shell's window
//     editor.Press(keys); editor.Move(keys); editor.Release(keys);
//     editor.Command(id);                              // from the menu table
class DrawingEditor {
public:
    // Resets the program-wide interaction state and chooses the simple
    // brush, as every new drawing does.
    DrawingEditor(EditorRecords& records, EditorHost& host, const CommandTable& commands);
    ~DrawingEditor();
    DrawingEditor(const DrawingEditor&) = delete;
    DrawingEditor& operator=(const DrawingEditor&) = delete;

    // Messages of the window, passed on by the shell.
    void Paint(Canvas& canvas, const IntRect& update);
    void Press(KeyState keys);
    void Move(KeyState keys);
    void Release(KeyState keys);
    void KeyDown(Key key);
    void KeyUp(Key key);
    // A character typed on the window; only a text line being typed takes
    // it (13 completes the line).
    void Character(char32_t c);
    // A scroll bar moved, or was pushed against its end: the view follows
    // it (EditorView::FollowScrollBar).
    void Scrolled(ScrollBar bar);
    // The window's client area changed size: while zoomed, the scroll bars
    // get the range of the new size (EditorView::FollowResize).
    void Resized();
    // The wheel turned notches (positive away from the user) with the
    // pointer over the window: with Ctrl it zooms a step a notch about the
    // point under the pointer; true when it did.
    bool Wheel(int notches, KeyState keys);
    // A middle-button drag pans the view: the drawing follows the pointer.
    void StartPan();
    void EndPan();
    bool Panning() const { return panning_; }
    // The window got the focus: the caret for typing is made.
    void FocusGained();
    // The end of text entry (a press, a scroll, the focus lost), for a
    // host with no frame to send it: the caret is hidden, a line being
    // typed is completed and typing stops.
    void EndText();
    // The end of text entry (through the host), and the caret goes.
    void FocusLost();
    // The gesture in progress stops without effect (Escape).
    void CancelGesture();
    // The window lost the mouse while the button was held: the gesture ends
    // as a release would end it.
    void CaptureLost();
    CursorId ChooseCursor();
    // A modified drawing asks "Do you want to save?" (Yes saves).
    bool MayClose();

    // Runs a menu command; false when the table has no such command. Every
    // command waits while the left button is held: it then does nothing.
    bool Command(int id);
    bool IsCommandEnabled(int id) const;
    const CommandTable& Commands() const { return commands_; }

    // New in the one-drawing edition: the drawing is emptied and the last
    // change (or the history) forgotten, Undo and Redo are grayed, the file state starts afresh
    // (untitled, unmodified); the paste buffer stays.
    void StartNewDrawing();

    // The program's preferences changed (Preferences): the drawing follows
    // them from now on (the undo steps).
    void ApplyPreferences();

    // Loads a drawing file, as Open does after its dialog, and brings the
    // menus up to date.
    void LoadFile(const std::string& path);
    FileCommands& Files() { return *files_; }

    // The records, the host and the drawing, for the tools and commands.
    EditorRecords& Records() { return records_; }
    const EditorRecords& Records() const { return records_; }
    InteractionState& State() { return records_.state; }
    EditorHost& Host() { return host_; }
    // The window as tools and commands see it: client coordinates are
    // drawing coordinates less ScrollOffset() (at a zoom, the view of the
    // window in drawing units, EditorView::ToolWindow).
    Window* HostWindow() { return view_.ToolWindow(host_.HostWindow()); }
    // The platform window itself, in screen pixels.
    Window* ScreenWindow() { return host_.HostWindow(); }
    Desktop& GetDesktop() { return records_.desktop; }
    ObjectCollection& Drawing() { return drawing_; }
    const ObjectCollection& Drawing() const { return drawing_; }
    ObjectCollection& PasteBuffer() { return records_.pasteBuffer; }
    const ObjectCollection& PasteBuffer() const { return records_.pasteBuffer; }
    UndoRecord& Undo() { return undo_; }
    const UndoRecord& Undo() const { return undo_; }
    FileState& File() { return file_; }
    const FileState& File() const { return file_; }

    // The scroll offset in pixels (client = drawing - offset) of the window
    // the tools see, read from the window when a message is handled; at a
    // zoom the tools' window does not scroll.
    IntPoint ScrollOffset() const {
        return view_.IsActualSize() ? IntPoint{records_.state.scrollX, records_.state.scrollY}
                                    : IntPoint{};
    }
    // The mapping from drawing to screen pixels of the window itself.
    ViewTransform ScreenTransform() const {
        return view_.IsActualSize()
                   ? ViewTransform{1.0, {records_.state.scrollX, records_.state.scrollY}}
                   : view_.Transform();
    }
    void SyncScrollOffset();
    // The window's zoom and scroll, and the zoom commands' operations: a new
    // zoom about a point of the window (its centre when none), and the zoom
    // that fits a drawing extent into the window.
    const EditorView& View() const { return view_; }
    void ZoomTo(double zoom);
    // Zooms to zoom about the window's centre, then brings the view within
    // what the scroll bars reach (Zoom Out, Actual Size).
    void ZoomWithinScrollBars(double zoom);
    void ZoomAbout(double zoom, Point screen);
    void ZoomToExtent(const RealRect& extent);
    // What the frames and rubber bands read while they follow the pointer.
    FrameContext FramesContext() const {
        return {ScrollOffset(), records_.options, records_.state.shiftDown};
    }

    void MarkModified() {
        file_.modified = true;
        NoteDrawingChanged();
    }
    // The objects changed (an edit, or Undo taking one back): the
    // revision counts every such change, so that whoever copies the drawing
    // can tell whether its copy is still current.
    void NoteDrawingChanged() { ++revision_; }
    std::uint64_t Revision() const { return revision_; }
    // Loads a recovery copy: the drawing becomes the one of the copy, with
    // the name of the drawing it was made of (or untitled), and counts as
    // modified.
    void LoadRecoveredCopy(const std::string& copyPath, const std::string& name, bool untitled);
    // The drawing now belongs to this file (after a load or a save).
    void SetCurrentFile(const std::string& path);
    // The drawing belongs to no file (after a failed load): untitled, with
    // no drawing or PostScript file name, unmodified.
    void ForgetCurrentFile();

    // Every edit of the drawing is one change made here: the change of
    // what scope says it is about to alter is kept as the one level of undo
    // (Undo is offered), the drawing counts as modified, and apply alters
    // it; the answer is apply's. With an undo history the completed change
    // becomes its newest step. A whole-drawing edit's apply tells the
    // change what it does through TakeOutInChange and DeselectInChange
    // (every object it deselects: Undo selects them again).
    //
    //     editor.Edit(ChangeScope::Selected(), [&] { ... shift them ... });
    template <typename Apply> decltype(auto) Edit(const ChangeScope& scope, Apply&& apply) {
        BeginChange(scope);
        return CompleteChange(std::forward<Apply>(apply));
    }
    // Edit in two steps, for a change whose objects are fixed before it is
    // known what it does (a panel button copies them at its press and
    // alters them at its release): the change is kept and Undo is offered;
    // later the drawing counts as modified and apply alters it.
    void BeginChange(const ChangeScope& scope) {
        undo_.Keep(Change::Before(scope, drawing_));
    }
    template <typename Apply> decltype(auto) CompleteChange(Apply&& apply) {
        MarkModified();
        if constexpr (std::is_void_v<std::invoke_result_t<Apply>>) {
            std::forward<Apply>(apply)();
            undo_.Completed(drawing_);
        } else {
            auto answer = std::forward<Apply>(apply)();
            undo_.Completed(drawing_);
            return answer;
        }
    }
    // Within a whole-drawing edit: object goes out of the drawing, or the
    // object at position i is deselected, and the change keeps what it
    // needs to take that back.
    void TakeOutInChange(const DrawingObject& object) {
        undo_.ChangeBeingMade().TakeOut(drawing_, object);
    }
    void DeselectInChange(std::int32_t i) { undo_.ChangeBeingMade().Deselect(drawing_, i); }
    // Forgets the last change and what it holds (UndoRecord::EmptyCopies).
    void EmptyUndoCopies() { undo_.EmptyCopies(); }
    // Exactly the objects at positions (in drawing order) are selected, the
    // change of each shown (the handles, or the selector).
    void SelectExactly(const std::vector<std::int32_t>& positions);

    // Add a new object: the object, already in the drawing, becomes the only
    // selected one, with its handles drawn; the drawing is modified.
    void AddNewObject(DrawingObject& object);
    // Appends a finished object and adds it as above; with an undo history
    // that is a change, which Undo takes back. When the drawing is full the
    // object is dropped, the user is told, and the area it was drawn over
    // is repainted; the answer is false.
    bool InsertNewObject(std::unique_ptr<DrawingObject> object);
    // Tells the user the drawing holds as many objects as it can.
    void ReportDrawingFull();

    // Forgets the last change and deselects every selected object but keep
    // (which may be null), removing their handles.
    void DeselectAllOthers(const DrawingObject* keep);
    void DeselectAll() { DeselectAllOthers(nullptr); }
    // The selection changed: the handle the pointer was over belongs to it
    // no longer.
    void SelectionChanged() { records_.state.hoverHandle = -1; }
    void SelectAll();
    void ToggleAll();
    // Shows that one object's selected flag changed (the handles, or the
    // selector), through the host.
    void ShowSelectionChange(const DrawingObject& object);
    // The window's immediate canvas in drawing coordinates and the XOR mix
    // mode, for showing many selection changes at once (null without a
    // window).
    std::unique_ptr<Canvas> SelectionCanvas();

    // The union of the bounds of the selected objects (of every object when
    // all is set). With nothing selected, left > right.
    RealRect SelectionBounds(bool all = false) const;
    // Repaints a drawing-coordinate area grown by the edition's margin; an
    // empty extent repaints nothing.
    void InvalidateExtent(const RealRect& extent);

    // The tool in use, every tool by kind, and choosing one (the hovered
    // handle is forgotten, since the new tool has not tested it).
    Tool& CurrentTool();
    const Tool& CurrentTool() const;
    Tool& ToolOf(ToolKind kind) { return *tools_[std::size_t(kind)]; }
    void ChooseTool(ToolKind kind);
    // Chooses a tool of the edition's own (the 1.5 panel's modes), which
    // its shell keeps alive; it is in use until a tool is chosen by kind.
    void ChooseTool(Tool& tool);
    // The text tool, which types text lines whichever tool is in use.
    TextTool& Typing();
    // The brush tool, whose capture area and straight pieces its shell sets.
    BrushTool& Brush();

private:
    EditorRecords& records_;
    EditorHost& host_;
    const CommandTable& commands_;
    ObjectCollection drawing_{100, 25};
    UndoRecord undo_;
    FileState file_;
    std::uint64_t revision_ = 0;
    std::array<std::unique_ptr<Tool>, kToolKindCount> tools_;
    Tool* editionTool_ = nullptr; // in use instead of tools_ when set
    std::unique_ptr<FileCommands> files_;
    EditorView view_;
    bool panning_ = false;
    IntPoint panFrom_;
};

} // namespace zolt
