#include "qt/QtClipboard.h"

#include "qt/QtDrawingWindow.h"
#include "qt/QtOffscreenWindow.h"

#include <QClipboard>
#include <QGuiApplication>

namespace zolt::qt {

namespace {

const QImage* BackingImageOf(const Window& window) {
    if (const auto* shown = dynamic_cast<const QtDrawingWindow*>(&window))
        return &shown->BackingImage();
    if (const auto* offscreen = dynamic_cast<const QtOffscreenWindow*>(&window))
        return &offscreen->Image();
    return nullptr;
}

} // namespace

bool CopyBackingImageToClipboard(const Window& window) {
    const QImage* image = BackingImageOf(window);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (image == nullptr || clipboard == nullptr)
        return false;
    // A copy of its own: a window's image may be a view of pixels the
    // window goes on painting and scrolling.
    clipboard->setImage(image->copy());
    return true;
}

} // namespace zolt::qt
