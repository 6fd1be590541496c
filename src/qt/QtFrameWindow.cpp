/*
 * Answers the Window calls for the frame widget by passing geometry, repaints, cursor and title
 * straight to it. Drawing goes to a canvas on the member image scratch_ and so does not show on
 * screen.
 */
#include "qt/QtFrameWindow.h"

#include "qt/QtBackingScreen.h"
#include "qt/QtCanvas.h"
#include "qt/QtResources.h"
#include "qt/QtText.h"

#include <QCursor>

namespace zolt::qt {

IntRect QtFrameWindow::ClientRect() const {
    return ToIntRect(frame_.rect());
}

IntPoint QtFrameWindow::PointerPosition() const {
    const QPoint p = frame_.mapFromGlobal(QCursor::pos());
    return {p.x(), p.y()};
}

void QtFrameWindow::Invalidate(const IntRect& area, bool) {
    frame_.update(ToQRect(area));
}

void QtFrameWindow::InvalidateAll(bool) {
    frame_.update();
}

std::unique_ptr<Canvas> QtFrameWindow::ImmediateCanvas() {
    return std::make_unique<QtCanvas>(scratch_);
}

void QtFrameWindow::SetCursor(CursorId cursor) {
    // None leaves both the widget's cursor and ShownCursor as they were.
    if (cursor == CursorId::None)
        return;
    cursor_ = cursor;
    frame_.setCursor(cursors_.Get(cursor));
}

void QtFrameWindow::SetTitle(std::string_view title) {
    frame_.setWindowTitle(FromUtf8(title));
}

} // namespace zolt::qt
