#pragma once

#include "model/ObjectCollection.h"
#include "platform/Window.h"
#include "platform/WindowHandler.h"
#include "shell20/FrameMessages.h"
#include "shell20/InteractionState.h"
#include "shell20/ShellRecords.h"
#include "shell20/tools/Tool.h"

#include <array>
#include <memory>
#include <string>

namespace zolt {

class DrawingFileCommands;

// One drawing in one child window of the frame: it owns the drawing and
// its undo copies, hands the pointer to the current tool, paints, scrolls,
// carries the tool and file commands and asks before it closes.
//
// Life: construct, then Attach the platform window (the frame opens the
// child with this handler); from then on the platform delivers messages.
// Messages that need the window and arrive before Attach are ignored.
class DrawingWindow final : public WindowHandler {
public:
    static constexpr IntSize kInitialScrollRange{20, 20};

    // Resets the program-wide interaction state and chooses the simple
    // brush, as every new drawing window does.
    DrawingWindow(ShellRecords& records, FrameMessages& frame);
    ~DrawingWindow() override;
    DrawingWindow(const DrawingWindow&) = delete;
    DrawingWindow& operator=(const DrawingWindow&) = delete;

    // Binds the platform window: scroll range, background, title.
    void Attach(Window& window);
    bool IsAttached() const { return window_ != nullptr; }
    Window& GetWindow() { return *window_; }

    // WindowHandler.
    void Paint(Canvas& canvas, const IntRect& update) override;
    void LeftButtonDown(KeyState keys) override;
    void LeftButtonUp(KeyState keys) override;
    void PointerMove(KeyState keys) override;
    void NonClientButtonDown() override;
    void KeyDown(Key key) override;
    void KeyUp(Key key) override;
    void FocusGained() override;
    void FocusLost() override;
    void Scrolled(ScrollBar bar, ScrollAction action) override;
    bool Command(int id) override;
    // CanClose: a modified drawing asks "Do you want to save?" (Yes saves).
    bool MayClose() override;
    CursorId ChooseCursor() override;

    // Loads a drawing file into this window, as Open does after its dialog.
    void LoadFile(const std::string& path);

    // The records and the drawing, for the tools and the commands.
    InteractionState& State() { return records_.state; }
    ShellRecords& Records() { return records_; }
    FrameMessages& Frame() { return frame_; }
    ObjectCollection& Drawing() { return drawing_; }
    const ObjectCollection& Drawing() const { return drawing_; }
    ObjectCollection& UndoCopies() { return undoCopies_; }
    // The scroll offset in pixels (client = canvas - offset).
    IntPoint ScrollOffset() const { return {records_.state.scrollX, records_.state.scrollY}; }

    // Whether this drawing changed since it was last loaded or saved, and
    // whether it has a drawing or PostScript file name yet. The shared
    // record carries the same flags for the window last changed; the
    // window's own decide, so one window's save never hides another's
    // changes or names.
    void MarkModified();
    void MarkUnmodified();
    bool IsModified() const { return modified_; }
    void SetUntitled(bool untitled);
    bool IsUntitled() const { return untitled_; }
    void SetEpsUntitled(bool untitled);
    bool IsEpsUntitled() const { return epsUntitled_; }

    const std::string& FileName() const { return fileName_; }
    void SetFileName(std::string name) { fileName_ = std::move(name); }
    const std::string& EpsFileName() const { return epsFileName_; }
    void SetEpsFileName(std::string name) { epsFileName_ = std::move(name); }

    // Add a new object: the object, already in the drawing, becomes the only
    // selected one, with its handles drawn; the drawing is modified.
    void AddNewObject(DrawingObject& object);
    // Appends a finished object to the drawing and adds it as above; false
    // (and the object is gone) when the drawing is full.
    bool InsertNewObject(std::unique_ptr<DrawingObject> object);
    // Empties the undo copies and deselects every selected object but keep
    // (which may be null), removing their handles.
    void DeselectAllOthers(const DrawingObject* keep);
    // De-select All, Select All, Toggle All.
    void DeselectAll();
    void SelectAll();
    void ToggleAll();
    // Draws or removes (XOR) the eight handles of one object.
    void XorHandles(const DrawingObject& object);
    // The window's immediate canvas in document coordinates and the XOR mix
    // mode, for drawing the handles of many objects at once (null without a
    // window).
    std::unique_ptr<Canvas> HandleCanvas();

    // The union of the bounds of the selected objects (of every object when
    // all is set).
    RealRect SelectionBounds(bool all = false) const;

    void EmptyUndoCopies();
    void GrayUndo();

    // The tool in use and every tool, by kind.
    Tool& CurrentTool() { return *tools_[std::size_t(records_.state.currentTool)]; }
    Tool& ToolOf(ToolKind kind) { return *tools_[std::size_t(kind)]; }

private:
    // The scroll offset of this window, written into the shared state.
    void SyncScrollOffset();
    bool ChooseTool(int command);
    // Commands 301 and 302: the setup dialog of the simple or complex brush.
    void SetUpBrush(bool simple);

    ShellRecords& records_;
    FrameMessages& frame_;
    Window* window_ = nullptr;
    ObjectCollection drawing_{100, 25};
    ObjectCollection undoCopies_{100, 25};
    bool modified_ = false;
    bool untitled_ = true;
    bool epsUntitled_ = true;
    std::string fileName_;
    std::string epsFileName_;
    std::array<std::unique_ptr<Tool>, kToolKindCount> tools_;
    std::unique_ptr<DrawingFileCommands> files_;
};

} // namespace zolt
