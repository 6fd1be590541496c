#pragma once

#include "platform/Window.h"
#include "platform/WindowHandler.h"

#include <string_view>

namespace zolt {

// The services of a single main window with a menu bar and one client area
// (the 1.5 edition): the handler gets the client area's messages and the
// menu commands; closing the window asks handler.MayClose().
class MainWindowHost {
public:
    virtual ~MainWindowHost() = default;

    // Shows the main window, maximised, driven by handler.
    virtual Window& Open(WindowHandler& handler, std::string_view title) = 0;

    virtual void EnableMenuItem(int id, bool enabled) = 0;
    virtual bool IsMenuItemEnabled(int id) const = 0;
    // Puts a menu item of the template in its menu or takes it out (Redo is
    // there only while the undo history is on); an item taken out sends
    // nothing, not even through its accelerator.
    virtual void ShowMenuItem(int id, bool shown) = 0;
    virtual bool IsMenuItemShown(int id) const = 0;

    // Ends the program's message loop.
    virtual void Quit() = 0;
};

} // namespace zolt
