#pragma once

#include "platform/Canvas.h"
#include "platform/Cursor.h"
#include "platform/IntGeometry.h"
#include "platform/Keys.h"

namespace zolt {

enum class ScrollBar : std::uint8_t { Horizontal, Vertical };
enum class ScrollAction : std::uint8_t {
    LineUp,
    LineDown,
    PageUp,
    PageDown,
    ThumbPosition,
    Top,
    Bottom
};

// What a core window does with the messages the platform delivers. Every
// handler runs on the one program thread, in the order messages arrive;
// each has a harmless default.
class WindowHandler {
public:
    virtual ~WindowHandler() = default;

    // update is in client coordinates; the canvas is clipped to it and
    // starts with window origin (0, 0): a scrolled window sets its offset.
    virtual void Paint(Canvas& canvas, const IntRect& update) {
        (void)canvas;
        (void)update;
    }
    virtual void LeftButtonDown(KeyState keys) { (void)keys; }
    virtual void LeftButtonUp(KeyState keys) { (void)keys; }
    virtual void RightButtonDown(KeyState keys) { (void)keys; }
    virtual void RightButtonUp(KeyState keys) { (void)keys; }
    virtual void MiddleButtonDown(KeyState keys) { (void)keys; }
    virtual void MiddleButtonUp(KeyState keys) { (void)keys; }
    virtual void PointerMove(KeyState keys) { (void)keys; }
    // The wheel turned whole notches over the client area, positive away
    // from the user; true when the handler used them (Ctrl zooms a drawing
    // window), otherwise the window scrolls as its scroll bars' arrows do.
    virtual bool Wheel(int notches, KeyState keys) {
        (void)notches;
        (void)keys;
        return false;
    }
    // A press of the left button outside the client area: on the window's
    // frame, title bar or scroll bars.
    virtual void NonClientButtonDown() {}
    virtual void Character(char32_t c) { (void)c; }
    virtual void KeyDown(Key key) { (void)key; }
    virtual void KeyUp(Key key) { (void)key; }
    virtual void FocusGained() {}
    virtual void FocusLost() {}
    // The client area changed size (ClientRect gives the new one): the
    // window was resized, maximised or restored, or its frame resized it.
    virtual void Resized() {}
    // The platform has already moved the scroll position; an action that
    // could not move it (a bar pushed against its end) is reported too.
    virtual void Scrolled(ScrollBar bar, ScrollAction action) {
        (void)bar;
        (void)action;
    }
    virtual void Timer(int id) { (void)id; }
    // True when the window handled the command.
    virtual bool Command(int id) {
        (void)id;
        return false;
    }
    virtual bool MayClose() { return true; }
    // The cursor for the client area; None keeps what is shown.
    virtual CursorId ChooseCursor() { return CursorId::None; }
};

} // namespace zolt
