#pragma once

#include "platform/FrameHost.h"
#include "platform/MenuTemplate.h"
#include "platform/headless/FakeWindow.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zolt::testing {

// A multiple-document frame for tests. Each child gets a FakeWindow; the
// newest child becomes active (the previous one loses the focus, the new
// one gains it, then the frame handler hears ChildActivated). Menu items
// start enabled or grayed as the menu template says and remember every
// change; commands sent through SendCommand to a grayed item are dropped,
// as the desktop drops them.
class FakeFrameHost : public FrameHost {
public:
    explicit FakeFrameHost(const MenuTemplate& menu = {});

    void SetHandler(FrameHandler* handler) { handler_ = handler; }
    // The client area every child opened from now on gets (640 x 480 unless
    // set).
    void SetChildClientSize(IntSize size) { childClient_ = {0, 0, size.width, size.height}; }

    Window& FrameWindow() override { return frame_; }
    Window& OpenChild(WindowHandler& handler, std::string_view title) override;
    void CloseChild(WindowHandler& handler) override;
    int ChildCount() const override { return int(children_.size()); }
    WindowHandler* ActiveChild() const override { return active_; }

    void CascadeChildren() override { ++cascades; }
    void TileChildren() override { ++tiles; }
    void ArrangeIcons() override { ++arrangements; }

    void EnableMenuItem(int id, bool enabled) override;
    bool IsMenuItemEnabled(int id) const override;
    void ShowMenuItem(int id, bool shown) override;
    bool IsMenuItemShown(int id) const override { return !hidden_.contains(id); }

    void SetStatusText(std::string_view text) override { statusText = std::string(text); }

    void Quit() override { quit = true; }

    // What the user does: a menu command or accelerator (dropped while the
    // item is grayed or taken out of its menu), opening a popup, focusing a child, closing a child
    // or the frame through their close boxes.
    void SendCommand(int id);
    void OpenPopup(int index);
    void Activate(WindowHandler& child);
    bool UserClosesChild(WindowHandler& child);
    bool UserClosesFrame();

    // The child's window (null for an unknown handler) and the children in
    // the order they were opened.
    FakeWindow* WindowOf(const WindowHandler& child);
    std::vector<WindowHandler*> Children() const;
    // How often EnableMenuItem was called for the id.
    int MenuChanges(int id) const;

    int cascades = 0;
    int tiles = 0;
    int arrangements = 0;
    bool quit = false;
    std::string statusText;

private:
    struct Child {
        WindowHandler* handler = nullptr;
        std::unique_ptr<FakeWindow> window;
    };

    void AddMenuItems(const std::vector<MenuItemTemplate>& items);
    void Destroy(WindowHandler& child);

    FakeWindow frame_;
    IntRect childClient_{0, 0, 640, 480};
    FrameHandler* handler_ = nullptr;
    std::vector<Child> children_;
    WindowHandler* active_ = nullptr;
    std::map<int, bool> enabled_;
    std::set<int> hidden_;
    std::map<int, int> changes_;
};

} // namespace zolt::testing
