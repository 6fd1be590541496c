/*
 * Plays a program's single main window, which exists from construction on: Open only attaches the
 * handler and the title, and a second Open replaces the handler on the same window. Commands reach
 * the handler only while their item is both enabled and shown.
 */
#include "platform/headless/FakeMainWindowHost.h"

namespace zolt::testing {

FakeMainWindowHost::FakeMainWindowHost(const MenuTemplate& menu, IntSize client)
    : window_({0, 0, client.width, client.height}) {
    for (const MenuItemTemplate& popup : menu.popups) {
        // A top entry with an id is itself a command and gets its own state; one with id 0 only
        // contributes its items.
        if (popup.id != 0)
            enabled_[popup.id] = !popup.grayed;
        AddMenuItems(popup.items);
    }
}

void FakeMainWindowHost::AddMenuItems(const std::vector<MenuItemTemplate>& items) {
    for (const MenuItemTemplate& item : items) {
        if (item.id != 0)
            enabled_[item.id] = !item.grayed;
        AddMenuItems(item.items);
    }
}

Window& FakeMainWindowHost::Open(WindowHandler& handler, std::string_view title) {
    handler_ = &handler;
    window_.SetHandler(&handler);
    window_.SetTitle(title);
    return window_;
}

bool FakeMainWindowHost::IsMenuItemEnabled(int id) const {
    const auto found = enabled_.find(id);
    return found == enabled_.end() || found->second;
}

void FakeMainWindowHost::SendCommand(int id) {
    if (handler_ != nullptr && IsMenuItemEnabled(id) && IsMenuItemShown(id))
        handler_->Command(id);
}

bool FakeMainWindowHost::UserCloses() {
    // With no handler attached nobody can refuse, so the close succeeds.
    if (handler_ != nullptr && !handler_->MayClose())
        return false;
    quit = true;
    return true;
}

} // namespace zolt::testing
