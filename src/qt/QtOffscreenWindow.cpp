/*
 * Forwards the window interface to a backing screen that is never shown, and keeps the cursor,
 * scroll range and scroll position as plain values. Nothing paints by itself: areas gather as
 * invalid until a paint is asked for.
 */
#include "qt/QtOffscreenWindow.h"

#include "qt/QtCanvas.h"

#include <algorithm>

namespace zolt::qt {

// Each side is at least 1, so a size of 0 by 600 gives a screen of 1 by 600.
QtOffscreenWindow::QtOffscreenWindow(IntSize size, qreal devicePixelRatio) {
    screen_.Resize(QSize(std::max(1, int(size.width)), std::max(1, int(size.height))),
                   devicePixelRatio);
}

const QImage& QtOffscreenWindow::RenderAll() {
    InvalidateAll(true);
    PaintPending();
    return screen_.Image();
}

IntRect QtOffscreenWindow::ClientRect() const {
    const QSize size = screen_.Size();
    return {0, 0, size.width(), size.height()};
}

void QtOffscreenWindow::Invalidate(const IntRect& area, bool erase) {
    if (!area.IsEmpty())
        screen_.Invalidate(ToQRect(area), erase);
}

std::unique_ptr<Canvas> QtOffscreenWindow::ImmediateCanvas() {
    return screen_.ImmediateCanvas({});
}

void QtOffscreenWindow::SetCursor(CursorId cursor) {
    if (cursor != CursorId::None)
        cursor_ = cursor;
}

// Clamps to the range set at the time: with a range width of 10, x = 12 becomes 10 and x = -3
// becomes 0. The inner max keeps the upper bound from falling below 0, for which std::clamp is
// undefined.
void QtOffscreenWindow::SetScrollPosition(IntPoint positionInUnits) {
    position_ = {std::clamp(positionInUnits.x, 0, std::max(0, int(range_.width))),
                 std::clamp(positionInUnits.y, 0, std::max(0, int(range_.height)))};
}

} // namespace zolt::qt
