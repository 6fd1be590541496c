#pragma once

#include "platform/MainWindowHost.h"
#include "platform/MenuTemplate.h"
#include "platform/headless/FakeWindow.h"

#include <map>
#include <set>

namespace zolt::testing {

// A main window for tests: one FakeWindow (1024 x 728 unless said), menu
// items that start as the template says and remember every change, and
// menu commands dropped while their item is grayed.
class FakeMainWindowHost : public MainWindowHost {
public:
    explicit FakeMainWindowHost(const MenuTemplate& menu = {}, IntSize client = {1024, 728});

    Window& Open(WindowHandler& handler, std::string_view title) override;
    void EnableMenuItem(int id, bool enabled) override { enabled_[id] = enabled; }
    bool IsMenuItemEnabled(int id) const override;
    void ShowMenuItem(int id, bool shown) override {
        if (shown)
            hidden_.erase(id);
        else
            hidden_.insert(id);
    }
    bool IsMenuItemShown(int id) const override { return !hidden_.contains(id); }
    void Quit() override { quit = true; }

    // What the user does: a menu command or accelerator (dropped while the
    // item is grayed or taken out of its menu); closing the window through its close box.
    void SendCommand(int id);
    bool UserCloses();

    FakeWindow& Client() { return window_; }
    WindowHandler* Handler() const { return handler_; }
    bool quit = false;

private:
    void AddMenuItems(const std::vector<MenuItemTemplate>& items);

    FakeWindow window_;
    WindowHandler* handler_ = nullptr;
    std::map<int, bool> enabled_;
    std::set<int> hidden_;
};

} // namespace zolt::testing
