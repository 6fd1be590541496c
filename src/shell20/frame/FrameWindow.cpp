#include "shell20/frame/FrameWindow.h"

#include "Version.h"
#include "editor/AboutBoxSession.h"
#include "resources/AboutBoxes.h"
#include "resources/CommandIds20.h"
#include "resources/SharedStrings.h"
#include "shell20/frame/Commands20.h"
#include "shell20/window/DrawingWindow.h"

#include <algorithm>

namespace zolt {

FrameWindow::FrameWindow(FrameHost& host, EditorRecords& records)
    : host_(host), records_(records), commands_(MakeCommands20()), options_(records) {}

FrameWindow::~FrameWindow() = default;

DrawingWindow& FrameWindow::CreateDrawingWindow() {
    windows_.push_back(std::make_unique<DrawingWindow>(records_, *this, commands_));
    DrawingWindow& created = *windows_.back();
    Window& window = host_.OpenChild(created, LoadString20(kStringUntitled));
    created.Attach(window);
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

DrawingWindow* FrameWindow::Find(const WindowHandler& handler) const {
    for (const auto& window : windows_)
        if (window.get() == &handler)
            return window.get();
    return nullptr;
}

void FrameWindow::Command(int id) {
    if (WindowHandler* child = host_.ActiveChild()) {
        if (DrawingWindow* window = Find(*child); window != nullptr && window->Command(id))
            return;
    }
    HandleFrameCommand(id);
}

bool FrameWindow::HandleFrameCommand(int id) {
    using namespace commands;
    switch (id) {
    case kNew:
        if (CanCloseAll())
            CreateDrawingWindow();
        return true;
    case kExit:
        Exit();
        return true;
    case kViewManual:
        records_.desktop.StartManualViewer({});
        return true;
    case kAbout:
        ShowAbout();
        return true;
    case kOptions: {
        std::vector<DrawingWindow*> windows;
        for (const auto& window : windows_)
            windows.push_back(window.get());
        options_.Run(&host_.FrameWindow(), windows, active_);
        return true;
    }
    case kCascade:
        host_.CascadeChildren();
        return true;
    case kTile:
        host_.TileChildren();
        return true;
    case kArrangeIcons:
        host_.ArrangeIcons();
        return true;
    case kCloseAll:
        CloseAll();
        return true;
    default:
        return false; // nobody handles it: ignored
    }
}

void FrameWindow::MenuPopupOpening(int index) {
    // Open loads into the active drawing window, so it needs one.
    host_.EnableMenuItem(commands::kOpen, !(index == 0 && host_.ChildCount() == 0));
}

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

void FrameWindow::Exit() {
    if (!CanCloseAll())
        return;
    host_.Quit();
}

void FrameWindow::CloseAll() {
    if (!CanCloseAll())
        return;
    std::vector<DrawingWindow*> closing;
    for (const auto& window : windows_)
        closing.push_back(window.get());
    for (DrawingWindow* window : closing)
        host_.CloseChild(*window); // ChildDestroyed frees it
}

void FrameWindow::ShowAbout() {
    AboutBoxSession session(kVersion);
    records_.desktop.RunDialog(nullptr, AboutBox20(), session);
}

void FrameWindow::ChildActivated(WindowHandler& child) {
    if (DrawingWindow* window = Find(child))
        active_ = window;
}

void FrameWindow::ChildDestroyed(WindowHandler& child) {
    if (active_ == &child)
        active_ = nullptr;
    std::erase_if(windows_, [&](const auto& window) { return window.get() == &child; });
}

void FrameWindow::EndText() {
    InteractionState& state = records_.state;
    if (!state.textEntryActive)
        return;
    if (active_ != nullptr) {
        if (active_->IsAttached())
            active_->GetWindow().HideCaret();
        active_->Character(13);
    }
    state.textEntryActive = false;
}

void FrameWindow::SetActive(DrawingWindow& window) {
    active_ = &window;
}

void FrameWindow::UpdateMenus() {
    if (active_ == nullptr)
        return;
    const DrawingEditor& editor = active_->Editor();
    for (const auto& [id, enabled] : commands_.MenuStates(editor))
        host_.EnableMenuItem(id, enabled);
}

void FrameWindow::SetMenuItemEnabled(int id, bool enabled) {
    host_.EnableMenuItem(id, enabled);
}

} // namespace zolt
