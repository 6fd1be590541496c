/*
 * Owns the drawing windows and routes commands, activation and menu updates between the host and
 * them. A command goes to the active child first and to the frame's own table if the child does
 * not answer it. active_ points into windows_ without owning; it is set on creation and
 * activation, and cleared when its window is destroyed. Menu states and the status text come from
 * that window's editor, so changes to active_ decide what UpdateMenus shows.
 */
#include "shell20/frame/FrameWindow.h"

#include "Version.h"
#include "editor/AboutBoxSession.h"
#include "editor/preferences/PreferencesCommand.h"
#include "resources/AboutBoxes.h"
#include "resources/CommandIds20.h"
#include "resources/SharedStrings.h"
#include "shell20/frame/Commands20.h"
#include "shell20/window/DrawingWindow.h"

#include <algorithm>

namespace zolt {

// The command table is built once here and lent to each drawing window, so it has to outlive them.
FrameWindow::FrameWindow(FrameHost& host, EditorRecords& records)
    : host_(host), records_(records), commands_(MakeCommands20()), frameCommands_(FrameCommands()),
      options_(records) {
    host_.ShowMenuItem(commands::kRedo, OffersRedo(records_.preferences));
}

FrameWindow::~FrameWindow() = default;

DrawingWindow& FrameWindow::CreateDrawingWindow() {
    // Listed before the host opens the child, so that Find already knows the window if the host
    // reports an activation while opening it. The reference below stays valid when the list grows,
    // because the list holds pointers and not the windows themselves.
    windows_.push_back(std::make_unique<DrawingWindow>(records_, *this, commands_));
    DrawingWindow& created = *windows_.back();
    Window& window = host_.OpenChild(created, LoadSharedString(kStringUntitled));
    created.Attach(window);
    // A new child is the active one; the desktop may say so only later, and
    // the menus brought up to date meanwhile follow its drawing.
    active_ = &created;
    return created;
}

void FrameWindow::OpenStartWindows(const std::vector<std::string>& files) {
    if (files.empty()) {
        CreateDrawingWindow();
    } else {
        for (const std::string& file : files)
            CreateDrawingWindow().LoadFile(file);
    }
    UpdateMenus();
}

// Compares identities, so a handler that is not one of the frame's drawing windows gives null and
// callers can ignore it.
DrawingWindow* FrameWindow::Find(const WindowHandler& handler) const {
    for (const auto& window : windows_)
        if (window.get() == &handler)
            return window.get();
    return nullptr;
}

// The handlers capture nothing and receive the frame as an argument when run, so the table can be
// built while the frame is still under construction.
CommandTableFor<FrameWindow> FrameWindow::FrameCommands() {
    using namespace commands;
    CommandTableFor<FrameWindow> table;
    table.Register(kNew, {[](FrameWindow& frame) { frame.New(); }});
    table.Register(kExit, {[](FrameWindow& frame) { frame.Exit(); }});
    table.Register(kOptions, {[](FrameWindow& frame) { frame.RunOptions(); }});
    table.Register(kPreferences, {[](FrameWindow& frame) { frame.RunPreferences(); }});
    table.Register(kViewManual, {[](FrameWindow& frame) { frame.ShowManual(); }});
    table.Register(kAbout, {[](FrameWindow& frame) { frame.ShowAbout(); }});
    table.Register(kCascade, {[](FrameWindow& frame) { frame.host_.CascadeChildren(); }});
    table.Register(kTile, {[](FrameWindow& frame) { frame.host_.TileChildren(); }});
    table.Register(kArrangeIcons, {[](FrameWindow& frame) { frame.host_.ArrangeIcons(); }});
    table.Register(kCloseAll, {[](FrameWindow& frame) { frame.CloseAll(); }});
    return table;
}

void FrameWindow::Command(int id) {
    // The host is asked for the active child here, rather than active_ being used, which may run
    // ahead of the desktop after a window is created.
    if (WindowHandler* child = host_.ActiveChild()) {
        if (DrawingWindow* window = Find(*child); window != nullptr && window->Command(id))
            return;
    }
    // An id neither the drawing window nor the frame answers is ignored.
    frameCommands_.Run(id, *this);
}

void FrameWindow::MenuPopupOpening(int index) {
    // Open loads into the active drawing window, so it needs one.
    host_.EnableMenuItem(commands::kOpen, !(index == 0 && host_.ChildCount() == 0));
}

// Windows are asked in the order they were created, and the first refusal stops the asking, so
// later windows are not asked at all.
bool FrameWindow::CanCloseAll() {
    // Copied: a window that saves may not change the list, but be safe.
    std::vector<DrawingWindow*> asked;
    for (const auto& window : windows_)
        asked.push_back(window.get());
    return std::all_of(asked.begin(), asked.end(),
                       [](DrawingWindow* window) { return window->MayClose(); });
}

bool FrameWindow::MayClose() {
    return CanCloseAll();
}

// All windows must agree first, even though New closes none of them.
void FrameWindow::New() {
    if (CanCloseAll())
        CreateDrawingWindow();
}

void FrameWindow::Exit() {
    if (!CanCloseAll())
        return;
    host_.Quit();
}

void FrameWindow::CloseAll() {
    if (!CanCloseAll())
        return;
    // Closing a child leads to ChildDestroyed, which erases from windows_; looping over windows_
    // itself would then use invalid iterators. The copy holds plain pointers, each used once.
    std::vector<DrawingWindow*> closing;
    for (const auto& window : windows_)
        closing.push_back(window.get());
    for (DrawingWindow* window : closing)
        host_.CloseChild(*window); // ChildDestroyed frees it
}

void FrameWindow::RunOptions() {
    std::vector<DrawingWindow*> windows;
    for (const auto& window : windows_)
        windows.push_back(window.get());
    options_.Run(&host_.FrameWindow(), windows, active_);
}

// Nothing happens while a mouse button is held or when the dialog answers false. Otherwise the
// shared preferences have changed, so each open window applies them, not just the active one.
void FrameWindow::RunPreferences() {
    if (records_.state.buttonDown ||
        !RunPreferencesDialog(records_.desktop, &host_.FrameWindow(), records_.preferences))
        return;
    for (const auto& window : windows_)
        window->Editor().ApplyPreferences();
    // Whether Redo is offered depends on the preferences, so its visibility is worked out again as
    // in the constructor.
    host_.ShowMenuItem(commands::kRedo, OffersRedo(records_.preferences));
    UpdateMenus();
}

void FrameWindow::ShowManual() {
    records_.desktop.StartManualViewer({});
}

void FrameWindow::ShowAbout() {
    AboutBoxSession session(kVersion);
    records_.desktop.RunDialog(nullptr, AboutBox20(), session);
}

// A child that Find does not know leaves the active window as it was.
void FrameWindow::ChildActivated(WindowHandler& child) {
    if (DrawingWindow* window = Find(child))
        active_ = window;
}

// The active pointer is cleared before the erase, which deletes the window; otherwise it would
// dangle, and the next UpdateMenus would read through it. After the erase, child must not be used
// either.
void FrameWindow::ChildDestroyed(WindowHandler& child) {
    if (active_ == &child) {
        active_ = nullptr;
        host_.SetStatusText({});
    }
    std::erase_if(windows_, [&](const auto& window) { return window.get() == &child; });
}

void FrameWindow::EndText() {
    InteractionState& state = records_.state;
    if (!state.textEntryActive)
        return;
    if (active_ != nullptr) {
        if (active_->IsAttached())
            active_->GetWindow().HideCaret();
        // 13 is the carriage return: the line ends as if Enter had been typed. The shared flag is
        // cleared only afterwards, so the window handles the character while text entry still
        // counts as active.
        active_->Character(13);
    }
    // Reached without an active window too, so that the flag cannot stay set with no window left
    // to finish the line.
    state.textEntryActive = false;
}

void FrameWindow::SetActive(DrawingWindow& window) {
    active_ = &window;
}

// With no active window only the status text is cleared; the menu items keep their last state.
void FrameWindow::UpdateMenus() {
    if (active_ == nullptr) {
        host_.SetStatusText({});
        return;
    }
    const DrawingEditor& editor = active_->Editor();
    // The zoom of the window the menus act on.
    host_.SetStatusText(editor.View().ZoomText());
    // The states of both tables are gathered first and then applied in order, so if an id appeared
    // in both, the drawing windows' table would decide.
    std::vector<std::pair<int, bool>> states;
    frameCommands_.AddMenuStates(editor, states);
    commands_.AddMenuStates(editor, states);
    for (const auto& [id, enabled] : states)
        host_.EnableMenuItem(id, enabled);
}

void FrameWindow::SetMenuItemEnabled(int id, bool enabled) {
    host_.EnableMenuItem(id, enabled);
}

} // namespace zolt
