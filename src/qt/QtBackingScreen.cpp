#include "qt/QtBackingScreen.h"

#include "qt/QtCanvas.h"

#include <cmath>

namespace zolt::qt {

QRect ToQRect(const IntRect& r) {
    return QRect(r.left, r.top, r.Width(), r.Height());
}

IntRect ToIntRect(const QRect& r) {
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void QtBackingScreen::Resize(QSize logicalSize, qreal devicePixelRatio) {
    size_ = logicalSize.expandedTo(QSize(1, 1));
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const QSize device(int(std::ceil(size_.width() * ratio)),
                       int(std::ceil(size_.height() * ratio)));
    image_ = QImage(device, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(ToQColor(background_));
    pending_ = QRegion(QRect(QPoint(0, 0), size_));
    pendingErase_ = true;
}

bool QtBackingScreen::Invalidate(const QRect& area, bool erase) {
    const QRect clipped = area.intersected(QRect(QPoint(0, 0), size_));
    if (clipped.isEmpty())
        return false;
    const bool first = pending_.isEmpty();
    pending_ += clipped;
    pendingErase_ = pendingErase_ || erase;
    return first;
}

QRegion QtBackingScreen::PaintPending(WindowHandler* handler) {
    if (pending_.isEmpty())
        return {};
    const QRegion region = pending_;
    const bool erase = pendingErase_;
    pending_ = QRegion();
    pendingErase_ = false;

    QtCanvas canvas(image_, region);
    if (erase)
        canvas.Erase(region.boundingRect(), background_);
    if (handler)
        handler->Paint(canvas, ToIntRect(region.boundingRect()));
    return region;
}

std::unique_ptr<QtCanvas> QtBackingScreen::ImmediateCanvas(std::function<void()> released) {
    auto canvas = std::make_unique<QtCanvas>(image_);
    canvas->OnRelease(std::move(released));
    return canvas;
}

} // namespace zolt::qt
