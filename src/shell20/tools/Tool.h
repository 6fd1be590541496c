#pragma once

#include "brush/BrushSettings.h"
#include "platform/Cursor.h"
#include "platform/IntGeometry.h"
#include "platform/Keys.h"

namespace zolt {

// One tool of the Tools menu. The drawing window hands it the press, the
// moves with the button held and the release of each gesture (points in
// client coordinates, read when the message is handled); the tool keeps its
// own gesture state. Every handler does nothing unless the tool says
// otherwise.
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

    // The tool's cursor in the client area.
    virtual CursorId Cursor(const BrushSettings& brushes) const = 0;
};

} // namespace zolt
