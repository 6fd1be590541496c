/*
 * Plays a multiple-document frame with no desktop behind it, keeping the children in opening order
 * and the menu state by command id. Opening a child ends in Activate, and both ways of closing one
 * end in Destroy, which hands the focus on through Activate again. The frame handler is optional:
 * without one its notifications are skipped and commands go nowhere.
 */
#include "platform/headless/FakeFrameHost.h"

#include <algorithm>

namespace zolt::testing {

FakeFrameHost::FakeFrameHost(const MenuTemplate& menu) {
    AddMenuItems(menu.popups);
}

void FakeFrameHost::AddMenuItems(const std::vector<MenuItemTemplate>& items) {
    for (const MenuItemTemplate& item : items) {
        // Popups and separators carry id 0 and get no entry; a popup's own items are reached by
        // the recursion.
        if (item.id != 0)
            enabled_[item.id] = !item.grayed;
        AddMenuItems(item.items);
    }
}

Window& FakeFrameHost::OpenChild(WindowHandler& handler, std::string_view title) {
    auto window = std::make_unique<FakeWindow>(childClient_);
    window->SetHandler(&handler);
    window->SetTitle(title);
    FakeWindow& opened = *window;
    // The child is listed before Activate, so handlers called from there already find it through
    // WindowOf. Its window lives on the heap, so the returned reference survives growth of the
    // list.
    children_.push_back({&handler, std::move(window)});
    Activate(handler);
    return opened;
}

void FakeFrameHost::Activate(WindowHandler& child) {
    if (active_ == &child)
        return;
    if (active_ != nullptr)
        active_->FocusLost();
    // Changed between the two calls: during FocusLost ActiveChild still answers the old child,
    // during FocusGained the new one.
    active_ = &child;
    child.FocusGained();
    if (handler_ != nullptr)
        handler_->ChildActivated(child);
}

void FakeFrameHost::Destroy(WindowHandler& child) {
    const auto it = std::find_if(children_.begin(), children_.end(),
                                 [&](const Child& c) { return c.handler == &child; });
    if (it == children_.end())
        return;
    // Moved out of the list rather than erased outright, which keeps the window alive until this
    // function returns: the handler may still use it in FocusLost and ChildDestroyed, though
    // ChildCount no longer includes it.
    Child gone = std::move(*it);
    children_.erase(it);
    if (active_ == &child) {
        active_ = nullptr;
        child.FocusLost();
    }
    if (handler_ != nullptr)
        handler_->ChildDestroyed(child);
    // The newest remaining child takes the focus, as the frame gives it on.
    if (active_ == nullptr && !children_.empty())
        Activate(*children_.back().handler);
}

void FakeFrameHost::CloseChild(WindowHandler& handler) {
    // Closes without asking MayClose, unlike UserClosesChild.
    Destroy(handler);
}

bool FakeFrameHost::UserClosesChild(WindowHandler& child) {
    if (!child.MayClose())
        return false;
    Destroy(child);
    return true;
}

bool FakeFrameHost::UserClosesFrame() {
    if (handler_ != nullptr && !handler_->MayClose())
        return false;
    quit = true;
    return true;
}

void FakeFrameHost::EnableMenuItem(int id, bool enabled) {
    enabled_[id] = enabled;
    ++changes_[id];
}

bool FakeFrameHost::IsMenuItemEnabled(int id) const {
    const auto it = enabled_.find(id);
    // An id with no entry counts as enabled, so SendCommand still passes on commands the menu
    // never named.
    return it == enabled_.end() || it->second;
}

void FakeFrameHost::ShowMenuItem(int id, bool shown) {
    if (shown)
        hidden_.erase(id);
    else
        hidden_.insert(id);
}

void FakeFrameHost::SendCommand(int id) {
    if (handler_ != nullptr && IsMenuItemEnabled(id) && IsMenuItemShown(id))
        handler_->Command(id);
}

void FakeFrameHost::OpenPopup(int index) {
    if (handler_ != nullptr)
        handler_->MenuPopupOpening(index);
}

FakeWindow* FakeFrameHost::WindowOf(const WindowHandler& child) {
    for (Child& c : children_)
        if (c.handler == &child)
            return c.window.get();
    return nullptr;
}

std::vector<WindowHandler*> FakeFrameHost::Children() const {
    std::vector<WindowHandler*> result;
    for (const Child& c : children_)
        result.push_back(c.handler);
    return result;
}

int FakeFrameHost::MenuChanges(int id) const {
    const auto it = changes_.find(id);
    return it == changes_.end() ? 0 : it->second;
}

} // namespace zolt::testing
