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
    // The clipboard shares the pixels; the window's next paint copies them
    // before it changes any.
    clipboard->setImage(*image);
    return true;
}

} // namespace zolt::qt
