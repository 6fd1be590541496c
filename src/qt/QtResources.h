#pragma once

#include "platform/Cursor.h"

#include <QCursor>
#include <QIcon>
#include <array>

namespace zolt::qt {

// Makes the adapter's compiled-in images (cursors, icons) reachable; safe to
// call more than once.
void LoadImageResources();

// The program's icons: "ZOLT" for the frame, "ZOLT_CHILD" for drawing windows.
QIcon FrameIcon();
QIcon ChildIcon();

// Every cursor a window may show, loaded once by the frame: the standard
// shapes and the program's own cursor images with their hot spots.
class QtCursorSet {
public:
    QtCursorSet();

    // None (keep what is shown) gives the arrow.
    const QCursor& Get(CursorId id) const;

private:
    std::array<QCursor, std::size_t(CursorId::NO_GO) + 1> cursors_;
};

} // namespace zolt::qt
