#pragma once

#include "editor/DrawingEditor.h"
#include "editor/EditorHost.h"
#include "platform/Window.h"
#include "platform/WindowHandler.h"
#include "shell20/FrameMessages.h"

#include <string>

namespace zolt {

// One drawing in one child window of the frame: it passes the window's
// messages and the menu commands on to its editor, and is the editor's host
// (the platform window, the frame's messages and menu, the title).
//
// Life: construct, then Attach the platform window (the frame opens the
// child with this handler); from then on the platform delivers messages.
// Messages that need the window and arrive before Attach are ignored.
class DrawingWindow final : public WindowHandler, private EditorHost {
public:
    static constexpr IntSize kInitialScrollRange{20, 20};

    // The 2.0 edition's wording and margins.
    static const EditionProfile& Profile();

    DrawingWindow(EditorRecords& records, FrameMessages& frame, const CommandTable& commands);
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
    void MiddleButtonDown(KeyState keys) override;
    void MiddleButtonUp(KeyState keys) override;
    bool Wheel(int notches, KeyState keys) override;
    void NonClientButtonDown() override;
    void Character(char32_t c) override;
    void KeyDown(Key key) override;
    void KeyUp(Key key) override;
    void FocusGained() override;
    void FocusLost() override;
    void Resized() override;
    void Scrolled(ScrollBar bar, ScrollAction action) override;
    bool Command(int id) override;
    bool MayClose() override;
    CursorId ChooseCursor() override;

    // Loads a drawing file into this window, as Open does after its dialog.
    void LoadFile(const std::string& path) { editor_.LoadFile(path); }

    DrawingEditor& Editor() { return editor_; }
    const DrawingEditor& Editor() const { return editor_; }
    ObjectCollection& Drawing() { return editor_.Drawing(); }
    const ObjectCollection& Drawing() const { return editor_.Drawing(); }
    bool IsModified() const { return editor_.File().modified; }
    const std::string& FileName() const { return editor_.File().fileName; }

private:
    // EditorHost.
    Window* HostWindow() override { return window_; }
    void EndText() override { frame_.EndText(); }
    void UpdateMenus() override { frame_.UpdateMenus(); }
    void SetMenuItemEnabled(int id, bool enabled) override;
    void ShowFileName(std::string_view name) override;
    const EditionProfile& Edition() const override { return Profile(); }
    void ShowSelectionChange(Canvas& canvas, const DrawingObject& object) override {
        object.DrawHandles(canvas); // XOR: drawn for a selected one, removed otherwise
    }
    bool PaintsOnlyTheDrawing() const override { return true; }

    FrameMessages& frame_;
    Window* window_ = nullptr;
    DrawingEditor editor_;
};

} // namespace zolt
