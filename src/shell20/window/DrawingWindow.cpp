/*
 * Connects a platform window, the frame and the drawing editor. Input and painting go from the
 * platform to the editor, while title and menu changes come back through the host methods.
 * Activation and the end of text entry go to the frame, because they concern more than one window.
 */
#include "shell20/window/DrawingWindow.h"

#include "resources/SharedStrings.h"
#include "shell20/BackgroundColours.h"

namespace zolt {

const EditionProfile& DrawingWindow::Profile() {
    // The profile is built on the first call and lives until the program ends, so the returned
    // reference stays valid.
    static const EditionProfile profile{ProgramEdition::Zolt20, texts::kUntitled, 11};
    return profile;
}

// The editor receives this object as its host. It is declared after frame_ and window_, so both
// are already set when its constructor runs.
DrawingWindow::DrawingWindow(EditorRecords& records, FrameMessages& frame,
                             const CommandTable& commands)
    : frame_(frame), editor_(records, *this, commands) {}

DrawingWindow::~DrawingWindow() = default;

void DrawingWindow::Attach(Window& window) {
    window_ = &window;
    window.SetScrollRange(kInitialScrollRange);
    // The colour comes from the shared working options, so a window opened after an options change
    // starts with the current background.
    window.SetBackground(BackgroundColour(editor_.Records().options.backgroundIndex));
    window.SetCursor(CursorId::Arrow);
    window.SetTitle(editor_.File().fileName);
}

void DrawingWindow::Paint(Canvas& canvas, const IntRect& update) {
    editor_.Paint(canvas, update);
}

void DrawingWindow::LeftButtonDown(KeyState keys) {
    editor_.Press(keys);
}

void DrawingWindow::PointerMove(KeyState keys) {
    editor_.Move(keys);
}

void DrawingWindow::LeftButtonUp(KeyState keys) {
    editor_.Release(keys);
}

// The middle button drags the view.
void DrawingWindow::MiddleButtonDown(KeyState) {
    editor_.StartPan();
}

void DrawingWindow::MiddleButtonUp(KeyState) {
    editor_.EndPan();
}

bool DrawingWindow::Wheel(int notches, KeyState keys) {
    return editor_.Wheel(notches, keys);
}

// A press on the window's border or title goes to the frame rather than straight to this window's
// editor.
void DrawingWindow::NonClientButtonDown() {
    frame_.EndText();
}

void DrawingWindow::Character(char32_t c) {
    editor_.Character(c);
}

void DrawingWindow::KeyDown(Key key) {
    editor_.KeyDown(key);
}

void DrawingWindow::KeyUp(Key key) {
    editor_.KeyUp(key);
}

void DrawingWindow::FocusGained() {
    // The order matters: the menu states are computed from the active window's drawing, so this
    // window must become active before UpdateMenus, or the menus would reflect the previous one.
    editor_.SyncScrollOffset();
    frame_.SetActive(*this);
    frame_.UpdateMenus();
    editor_.FocusGained();
}

void DrawingWindow::FocusLost() {
    // Once focus is lost, the release of the middle button may not arrive here, so the pan is
    // ended now.
    editor_.EndPan();
    editor_.FocusLost();
}

void DrawingWindow::Resized() {
    editor_.Resized();
}

void DrawingWindow::Scrolled(ScrollBar bar, ScrollAction) {
    editor_.Scrolled(bar);
}

bool DrawingWindow::Command(int id) {
    return editor_.Command(id);
}

bool DrawingWindow::MayClose() {
    return editor_.MayClose();
}

CursorId DrawingWindow::ChooseCursor() {
    return editor_.ChooseCursor();
}

void DrawingWindow::SetMenuItemEnabled(int id, bool enabled) {
    frame_.SetMenuItemEnabled(id, enabled);
}

void DrawingWindow::ShowFileName(std::string_view name) {
    // Before Attach there is no title bar to change; Attach itself sets the title from the
    // editor's file name.
    if (window_ != nullptr)
        window_->SetTitle(name);
}

} // namespace zolt
