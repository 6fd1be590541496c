#pragma once

#include "platform/Canvas.h"
#include "platform/Cursor.h"
#include "platform/IntGeometry.h"
#include "platform/Keys.h"

namespace zolt {

// One tool of the editor. The editor hands it the press, the moves with the
// button held and the release of each gesture (points in client
// coordinates, read when the message is handled), the moves with the button
// up, and the keys; the tool keeps its own gesture state and chooses its
// own cursor. Every handler does nothing unless the tool says otherwise.
class Tool {
public:
    virtual ~Tool() = default;

    virtual void Press(IntPoint p, KeyState keys) {
        (void)p;
        (void)keys;
    }
    virtual void Move(IntPoint p, KeyState keys) {
        (void)p;
        (void)keys;
    }
    virtual void Release(IntPoint p, KeyState keys) {
        (void)p;
        (void)keys;
    }
    // The pointer moves with the button up.
    virtual void Hover(IntPoint p) { (void)p; }
    // A key went down; true when the tool used it.
    virtual bool KeyDown(Key key) {
        (void)key;
        return false;
    }
    // The gesture in progress ends without effect (Escape, the focus or the
    // mouse capture lost): the tool removes what it showed of it.
    virtual void Cancel() {}
    // Draws what the tool shows over the drawing after a repaint (canvas in
    // drawing coordinates).
    virtual void PaintOverlay(Canvas& canvas) { (void)canvas; }
    // The tool is chosen, or another tool replaces it.
    virtual void Activate() {}
    virtual void Deactivate() {}

    // Whether the hourglass shows while the release is carried out.
    virtual bool ShowsWaitAtRelease() const { return true; }

    // The cursor in the client area while this tool is in use.
    virtual CursorId Cursor() const = 0;
};

} // namespace zolt
