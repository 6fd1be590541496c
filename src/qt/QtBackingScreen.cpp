#include "qt/QtBackingScreen.h"

#include "qt/QtCanvas.h"
#include "raster/QuadBands.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace zolt::qt {

QRect ToQRect(const IntRect& r) {
    return QRect(r.left, r.top, r.Width(), r.Height());
}

IntRect ToIntRect(const QRect& r) {
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

QtBackingScreen::QtBackingScreen() : paintThreads_(std::max(1, raster::UsableCpuCount())) {}

QtBackingScreen::~QtBackingScreen() = default;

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

namespace {

// Moves the pixels of an image by whole device pixels, dropping what moves
// out; what comes in keeps its old pixels.
void ShiftPixels(QImage& image, int dx, int dy) {
    const int width = image.width() - std::abs(dx);
    const int height = image.height() - std::abs(dy);
    if (width <= 0 || height <= 0)
        return;
    const std::ptrdiff_t bytesPerPixel = image.depth() / 8;
    const std::ptrdiff_t bytesPerLine = image.bytesPerLine();
    uchar* const bits = image.bits();
    const std::ptrdiff_t from = std::max(0, -dx) * bytesPerPixel;
    const std::ptrdiff_t to = std::max(0, dx) * bytesPerPixel;
    const std::size_t length = std::size_t(width) * std::size_t(bytesPerPixel);
    // Rows moving down are taken from the bottom up, so that none is
    // overwritten before it moves.
    for (int i = 0; i < height; ++i) {
        const int y = dy > 0 ? image.height() - 1 - i : i;
        std::memmove(bits + y * bytesPerLine + to, bits + (y - dy) * bytesPerLine + from, length);
    }
}

} // namespace

bool QtBackingScreen::Scroll(QPoint distance) {
    const QRect client(QPoint(0, 0), size_);
    const qreal ratio = image_.devicePixelRatio();
    const QPointF device = QPointF(distance) * ratio;
    const QPoint whole = device.toPoint();
    const QRect kept = client.translated(distance).intersected(client);
    if (QPointF(whole) != device || kept.isEmpty())
        return Invalidate(client, true);
    const bool first = pending_.isEmpty();
    ShiftPixels(image_, whole.x(), whole.y());
    pending_.translate(distance);
    pending_ = pending_.intersected(client).united(QRegion(client).subtracted(kept));
    pendingErase_ = true;
    return first && !pending_.isEmpty();
}

QRegion QtBackingScreen::PaintPending(WindowHandler* handler) {
    if (pending_.isEmpty())
        return {};
    const QRegion region = pending_;
    const bool erase = pendingErase_;
    pending_ = QRegion();
    pendingErase_ = false;

    // Bands paint within one rectangle.
    QtCanvas canvas(image_, region,
                    region.rectCount() == 1 ? BandsFor(region.boundingRect()) : nullptr);
    if (erase)
        canvas.Erase(region.boundingRect(), background_);
    if (handler)
        handler->Paint(canvas, ToIntRect(region.boundingRect()));
    return region;
}

// The band threads for a paint of the area, when it is large enough for
// them to pay: a band of fewer rows costs more to hand out than it saves,
// so a low area gets fewer threads than there are CPUs.
raster::QuadBands* QtBackingScreen::BandsFor(const QRect& area) {
    constexpr int kBandedArea = 256 * 256;
    constexpr int kRowsInABand = 8;
    const int threads = std::min(paintThreads_, area.height() / kRowsInABand);
    if (threads < 2 || area.width() * area.height() < kBandedArea)
        return nullptr;
    if (!bands_ || bands_->Threads() != threads)
        bands_ = std::make_unique<raster::QuadBands>(threads);
    return bands_.get();
}

std::unique_ptr<QtCanvas>
QtBackingScreen::ImmediateCanvas(std::function<void(const QRegion& drawn)> released) {
    auto canvas = std::make_unique<QtCanvas>(image_);
    if (released)
        canvas->OnRelease(std::move(released));
    return canvas;
}

} // namespace zolt::qt
