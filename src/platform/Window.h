#pragma once

#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Cursor.h"
#include "platform/IntGeometry.h"
#include "platform/PaintAhead.h"
#include "platform/PenState.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace zolt {

// A scroll bar moves the view in steps of this many pixels: scroll positions
// and ranges are counted in these units.
inline constexpr std::int32_t kScrollUnit = 50;

// The services a window offers the core that drives it. Coordinates are
// client pixels unless said otherwise.
class Window {
public:
    virtual ~Window() = default;

    // The window the desktop made, which owns its message boxes and
    // dialogs: a view of a window answers the window it shows.
    virtual const Window* DesktopWindow() const { return this; }

    virtual IntRect ClientRect() const = 0;

    // Where the pointer is now, read when the message is handled.
    virtual IntPoint PointerPosition() const = 0;
    // The pen that sent the pointer message being handled: its tip to a
    // fraction of a pixel, its pressure and tilt. Nothing when the message
    // came from a mouse.
    virtual std::optional<PenState> PointerPen() const { return std::nullopt; }

    // Painting is deferred: invalidating only records the area. The pending
    // area is erased (when asked) with the window background and painted when
    // the event queue is idle, or at once by UpdateNow.
    virtual void Invalidate(const IntRect& area, bool erase) = 0;
    virtual void InvalidateAll(bool erase) = 0;
    virtual void UpdateNow() = 0;

    // A canvas for drawing straight onto the window, in client coordinates.
    // What it draws stays until a repaint covers it. The canvas is released
    // when the pointer is dropped.
    virtual std::unique_ptr<Canvas> ImmediateCanvas() = 0;

    virtual void CaptureMouse() = 0;
    virtual void ReleaseMouse() = 0;

    virtual void SetCursor(CursorId cursor) = 0;
    virtual CursorId ShownCursor() const = 0;

    virtual void CreateCaret(std::int32_t width, std::int32_t height) = 0;
    virtual void DestroyCaret() = 0;
    virtual void ShowCaret() = 0;
    virtual void HideCaret() = 0;
    virtual void SetCaretPosition(IntPoint p) = 0;

    virtual void SetTitle(std::string_view title) = 0;

    // Scrolling in units of kScrollUnit pixels; range is the largest position.
    virtual void SetScrollRange(IntSize rangeInUnits) = 0;
    virtual IntSize ScrollRange() const = 0;
    virtual IntPoint ScrollPosition() const = 0; // in units
    virtual void SetScrollPosition(IntPoint positionInUnits) = 0;
    // Whether the window moves what it shows when its scroll position
    // changes, invalidating only what comes into view (and moving what was
    // already invalid with the rest); otherwise whoever scrolls repaints it.
    virtual bool ScrollsContents() const { return false; }

    virtual void SetBackground(Colour colour) = 0;
    // What SetBackground set last (white until then).
    virtual Colour Background() const = 0;

    // Starts (or restarts) a repeating timer; false when the desktop has no
    // timer left to give.
    [[nodiscard]] virtual bool StartTimer(int id, std::uint32_t intervalMs) = 0;
    virtual void StopTimer(int id) = 0;

    // Work that makes a coming paint quicker (the quadrilaterals of strokes
    // made while the rest of their file is still being read), run on the
    // threads the window paints with while the caller goes on. A window
    // without such threads drops it: the paint does it when it needs it.
    // Answers whether it took the work. What the work reads must not change
    // until FinishPreparing, which returns once all of it is done.
    virtual bool PrepareAside(std::function<void()> work) {
        (void)work;
        return false;
    }
    virtual void FinishPreparing() {}

    // The next complete paint of the client (see PaintAhead) made by the
    // paint threads while its pieces are still coming; none when the window
    // cannot paint ahead. The paint ahead must be finished or dropped
    // before the window goes.
    virtual std::unique_ptr<PaintAhead> StartPaintAhead() { return nullptr; }
};

} // namespace zolt
