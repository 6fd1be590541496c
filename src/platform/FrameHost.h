#pragma once

#include "platform/Window.h"
#include "platform/WindowHandler.h"

#include <string_view>

namespace zolt {

// What the program's frame does with what happens to the frame window.
class FrameHandler {
public:
    virtual ~FrameHandler() = default;

    // A menu command or accelerator. The frame routes it: the active child
    // first, then itself. Commands nobody handles are ignored.
    virtual void Command(int id) = 0;
    // A top-level popup (index from 0) is about to open.
    virtual void MenuPopupOpening(int index) { (void)index; }
    // The user closes the frame (system menu, window manager); true lets it.
    virtual bool MayClose() { return true; }
    // A child window got the focus.
    virtual void ChildActivated(WindowHandler& child) { (void)child; }
    // A child window has been destroyed (after its MayClose agreed, or by
    // CloseChild); its handler may be freed now.
    virtual void ChildDestroyed(WindowHandler& child) = 0;
};

// The services of the multiple-document frame window: its children, its
// menu bar and its status line.
class FrameHost {
public:
    virtual ~FrameHost() = default;

    // The frame window itself (owner of messages and dialogs).
    virtual Window& FrameWindow() = 0;

    // Opens a child window driven by handler, shows and activates it. The
    // window lives until the user closes it (asking handler.MayClose()) or
    // CloseChild; then FrameHandler::ChildDestroyed follows.
    virtual Window& OpenChild(WindowHandler& handler, std::string_view title) = 0;
    // Destroys a child without asking.
    virtual void CloseChild(WindowHandler& handler) = 0;
    virtual int ChildCount() const = 0;
    // The child that has the focus, if any.
    virtual WindowHandler* ActiveChild() const = 0;

    virtual void CascadeChildren() = 0;
    virtual void TileChildren() = 0;
    virtual void ArrangeIcons() = 0;

    virtual void EnableMenuItem(int id, bool enabled) = 0;
    virtual bool IsMenuItemEnabled(int id) const = 0;
    // Puts a menu item of the template in its menu or takes it out (Redo is
    // there only while the undo history is on); an item taken out sends
    // nothing, not even through its accelerator.
    virtual void ShowMenuItem(int id, bool shown) = 0;
    virtual bool IsMenuItemShown(int id) const = 0;

    // The text of the status line's first panel (empty: the panel is empty).
    virtual void SetStatusText(std::string_view text) { (void)text; }

    // Ends the program's message loop (after the frame is destroyed).
    virtual void Quit() = 0;
};

} // namespace zolt
