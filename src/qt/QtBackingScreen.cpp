#include "qt/QtBackingScreen.h"

#include "qt/QtCanvas.h"
#include "qt/QtQuadFill.h"
#include "raster/AheadBands.h"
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

QtBackingScreen::~QtBackingScreen() {
    AbandonPaintAhead();
}

void QtBackingScreen::Resize(QSize logicalSize, qreal devicePixelRatio) {
    AbandonPaintAhead();
    size_ = logicalSize.expandedTo(QSize(1, 1));
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const QSize device(int(std::ceil(size_.width() * ratio)),
                       int(std::ceil(size_.height() * ratio)));
    if (keepScrollRows_) {
        const int reserve = device.height() / 2;
        rows_ = QImage(device.width(), device.height() + 2 * reserve, QImage::Format_RGB32);
        rows_.fill(ToQColor(background_));
        ShowRows(reserve, device.height(), ratio);
    } else {
        rows_ = QImage();
        image_ = QImage(device, QImage::Format_RGB32);
        image_.setDevicePixelRatio(ratio);
        image_.fill(ToQColor(background_));
    }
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

// A move of an image's pixels by whole device pixels: the rows of the
// move in the order they are taken (rows moving down from the bottom up, so
// that none is overwritten before it moves), and the bytes of each row.
struct PixelShift {
    uchar* bits;
    std::ptrdiff_t bytesPerLine;
    int imageHeight;
    int dy;
    // Where a moved row's pixels start in the row they leave and the one
    // they come to, and how many bytes they take.
    std::ptrdiff_t from;
    std::ptrdiff_t to;
    std::ptrdiff_t length;

    // Moves bytes begin .. end - 1 of the moved pixels of rows first ..
    // last - 1 in the order of the move.
    void Move(int first, int last, std::ptrdiff_t begin, std::ptrdiff_t end) const {
        for (int i = first; i < last; ++i) {
            const int y = dy > 0 ? imageHeight - 1 - i : i;
            std::memmove(bits + y * bytesPerLine + to + begin,
                         bits + (y - dy) * bytesPerLine + from + begin, std::size_t(end - begin));
        }
    }
};

// Makes an upright move of rows on the band threads, in columns of whole
// cache lines: each row's columns go only to the same columns, so the
// pieces never meet.
void MoveUpright(const PixelShift& shift, int rows, raster::QuadBands& bands) {
    constexpr std::ptrdiff_t kLine = 64;
    const int pieces = bands.Threads();
    const auto edge = [&](int piece) {
        return piece == pieces ? shift.length : shift.length * piece / pieces / kLine * kLine;
    };
    bands.Run(pieces, [&](int piece) { shift.Move(0, rows, edge(piece), edge(piece + 1)); });
}

// Moves the pixels of an image by whole device pixels, dropping what moves
// out; what comes in keeps its old pixels. On the band threads, when there
// are any, the move is shared out where the pieces cannot meet: an upright
// move in columns (each row's columns go only to the same columns), a level
// one in rows; a slanting one is made on this thread.
void ShiftPixels(QImage& image, int dx, int dy, raster::QuadBands* bands) {
    const int width = image.width() - std::abs(dx);
    const int height = image.height() - std::abs(dy);
    if (width <= 0 || height <= 0)
        return;
    const std::ptrdiff_t bytesPerPixel = image.depth() / 8;
    const PixelShift shift{image.bits(),
                           image.bytesPerLine(),
                           image.height(),
                           dy,
                           std::max(0, -dx) * bytesPerPixel,
                           std::max(0, dx) * bytesPerPixel,
                           width * bytesPerPixel};
    if (bands == nullptr || (dx != 0 && dy != 0)) {
        shift.Move(0, height, 0, shift.length);
        return;
    }
    if (dx == 0) {
        MoveUpright(shift, height, *bands);
        return;
    }
    const int pieces = bands->Threads();
    bands->Run(pieces, [&](int piece) {
        shift.Move(height * piece / pieces, height * (piece + 1) / pieces, 0, shift.length);
    });
}

} // namespace

void QtBackingScreen::ShowRows(int top, int height, qreal ratio) {
    top_ = top;
    image_ = QImage(rows_.bits() + std::ptrdiff_t(top) * rows_.bytesPerLine(), rows_.width(),
                    height, rows_.bytesPerLine(), QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
}

void QtBackingScreen::ShowRowsFrom(int top) {
    ShowRows(top, image_.height(), image_.devicePixelRatio());
}

void QtBackingScreen::KeepImageInRows() {
    if (rows_.isNull())
        return;
    const uchar* const kept = rows_.constBits() + std::ptrdiff_t(top_) * rows_.bytesPerLine();
    if (image_.constBits() == kept)
        return;
    const QImage painted = image_;
    const std::ptrdiff_t rowBytes = std::ptrdiff_t(painted.width()) * 4;
    ShowRowsFrom(top_);
    for (int y = 0; y < painted.height(); ++y)
        std::memcpy(image_.scanLine(y), painted.constScanLine(y), std::size_t(rowBytes));
}

void QtBackingScreen::ScrollWithinRows(int dy) {
    const int height = image_.height();
    const int reserve = (rows_.height() - height) / 2;
    const int top = top_ - dy;
    if (top >= 0 && top + height <= rows_.height()) {
        ShowRowsFrom(top);
        return;
    }
    // The rows that stay in view go to the middle of the kept rows: those
    // from .. from + kept - 1 to to .. to + kept - 1.
    const int kept = height - std::abs(dy);
    const int from = top_ + std::max(0, -dy);
    const int to = reserve + std::max(0, dy);
    const PixelShift shift{rows_.bits() + std::ptrdiff_t(to) * rows_.bytesPerLine(),
                           rows_.bytesPerLine(),
                           kept,
                           to - from,
                           0,
                           0,
                           std::ptrdiff_t(rows_.width()) * 4};
    if (raster::QuadBands* bands = BandsFor(QRect(QPoint(0, 0), size_)))
        MoveUpright(shift, kept, *bands);
    else
        shift.Move(0, kept, 0, shift.length);
    ShowRowsFrom(reserve);
}

bool QtBackingScreen::Scroll(QPoint distance) {
    AbandonPaintAhead();
    const QRect client(QPoint(0, 0), size_);
    const qreal ratio = image_.devicePixelRatio();
    const QPointF device = QPointF(distance) * ratio;
    const QPoint whole = device.toPoint();
    const QRect kept = client.translated(distance).intersected(client);
    if (QPointF(whole) != device || kept.isEmpty())
        return Invalidate(client, true);
    const bool first = pending_.isEmpty();
    // A painter still open on the image (an immediate canvas kept across
    // the scroll) must keep its image: the pixels then move in place.
    const bool painting = image_.paintingActive();
    if (!painting)
        KeepImageInRows();
    if (!rows_.isNull() && whole.x() == 0 && !painting)
        ScrollWithinRows(whole.y());
    else
        ShiftPixels(image_, whole.x(), whole.y(), BandsFor(QRect(QPoint(0, 0), size_)));
    pending_.translate(distance);
    pending_ = pending_.intersected(client).united(QRegion(client).subtracted(kept));
    pendingErase_ = true;
    return first && !pending_.isEmpty();
}

QRegion QtBackingScreen::PaintPending(WindowHandler* handler) {
    if (pending_.isEmpty())
        return {};
    AbandonPaintAhead();
    const QRegion region = pending_;
    const bool erase = pendingErase_;
    pending_ = QRegion();
    pendingErase_ = false;

    // Bands paint within one rectangle.
    raster::QuadBands* bands = region.rectCount() == 1 ? BandsFor(region.boundingRect()) : nullptr;
    const bool erasedInBands = erase && bands && EraseInBands(region.boundingRect(), *bands);
    QtCanvas canvas(image_, region, bands);
    if (erase && !erasedInBands)
        canvas.Erase(region.boundingRect(), background_);
    if (handler)
        handler->Paint(canvas, ToIntRect(region.boundingRect()));
    return region;
}

bool QtBackingScreen::PaintsWholePixels() const {
    const qreal ratio = image_.devicePixelRatio();
    return image_.format() == QImage::Format_RGB32 && ratio >= 1.0 && ratio == std::round(ratio);
}

bool QtBackingScreen::EraseInBands(const QRect& area, raster::QuadBands& bands) {
    if (!PaintsWholePixels())
        return false;
    const int scale = int(image_.devicePixelRatio());
    const QRect device = QRect(area.topLeft() * scale, area.size() * scale)
                             .intersected(QRect(QPoint(0, 0), image_.size()));
    if (device.isEmpty())
        return true;
    const QRgb pixel = ToQColor(background_).rgb();
    uchar* const bits = image_.bits();
    const qsizetype bytesPerLine = image_.bytesPerLine();
    const int pieces = bands.Threads();
    bands.Run(pieces, [&](int piece) {
        const int top = device.top() + device.height() * piece / pieces;
        const int bottom = device.top() + device.height() * (piece + 1) / pieces;
        for (int y = top; y < bottom; ++y) {
            auto* const row = reinterpret_cast<QRgb*>(bits + y * bytesPerLine) + device.left();
            std::fill(row, row + device.width(), pixel);
        }
    });
    return true;
}

// The band threads for a paint of the area, when it is large enough for
// them to pay: bands narrower than kPixelsInABand (across the area's longer
// side, which the canvas cuts) cost more to hand out than they save. The
// threads are started once, as many as the CPUs the program may use, and
// kept: an area too narrow for all of them gets fewer bands, not a new set
// of threads.
raster::QuadBands* QtBackingScreen::BandsFor(const QRect& area) {
    constexpr int kBandedArea = 256 * 256;
    constexpr int kPixelsInABand = 8;
    const int useful =
        std::min(paintThreads_, std::max(area.width(), area.height()) / kPixelsInABand);
    if (useful < 2 || area.width() * area.height() < kBandedArea)
        return nullptr;
    if (!bands_ || bands_->Threads() != paintThreads_)
        bands_ = std::make_unique<raster::QuadBands>(paintThreads_);
    return bands_.get();
}

bool QtBackingScreen::PrepareAside(std::function<void()> work) {
    const int beside = paintThreads_ - 1;
    if (beside < 1)
        return false;
    if (!aside_)
        aside_ = std::make_unique<QThreadPool>();
    aside_->setMaxThreadCount(beside);
    aside_->start(std::move(work));
    return true;
}

void QtBackingScreen::FinishPreparing() {
    if (aside_)
        aside_->waitForDone();
}

std::unique_ptr<QtCanvas>
QtBackingScreen::ImmediateCanvas(std::function<void(const QRegion& drawn)> released) {
    AbandonPaintAhead();
    auto canvas = std::make_unique<QtCanvas>(image_);
    if (released)
        canvas->OnRelease(std::move(released));
    return canvas;
}

// The paint ahead of the whole client: the filler with the clip a paint of
// the whole client has, and the bands.
class QtBackingScreen::Ahead final : public PaintAhead {
public:
    Ahead(QtBackingScreen& screen, std::function<void()> shown)
        : screen_(screen), shown_(std::move(shown)), size_(screen.size_),
          background_(screen.background_), fill_(screen.image_, QRect(QPoint(0, 0), size_)),
          bands_(fill_, ScreenOf(screen), screen.paintThreads_) {
        screen_.ahead_ = this;
    }
    ~Ahead() override { Abandon(); }

    bool Fills() const { return fill_.Fills(); }

    void Add(Piece piece) override { bands_.Add(std::move(piece)); }

    bool Finish() override {
        if (screen_.ahead_ != this)
            return false;
        const bool painted = bands_.Finish();
        screen_.ahead_ = nullptr;
        if (!painted || screen_.size_ != size_ || screen_.background_ != background_)
            return false;
        screen_.pending_ = QRegion();
        screen_.pendingErase_ = false;
        if (shown_)
            shown_();
        return true;
    }

    void Abandon() {
        bands_.Stop();
        if (screen_.ahead_ == this)
            screen_.ahead_ = nullptr;
    }

private:
    static raster::AheadBands::Screen ScreenOf(QtBackingScreen& screen) {
        QImage& image = screen.image_;
        const QSize size = screen.size_;
        return {{reinterpret_cast<std::uint32_t*>(image.bits()), image.bytesPerLine() / 4,
                 image.width(), image.height()},
                {0, 0, size.width(), size.height()},
                std::int32_t(std::lround(image.devicePixelRatio())),
                ToQColor(screen.background_).rgb()};
    }

    QtBackingScreen& screen_;
    std::function<void()> shown_;
    QSize size_;
    Colour background_;
    QtQuadFill fill_;
    raster::AheadBands bands_;
};

std::unique_ptr<PaintAhead> QtBackingScreen::StartPaintAhead(std::function<void()> shown) {
    AbandonPaintAhead();
    if (!PaintsWholePixels())
        return nullptr;
    auto ahead = std::make_unique<Ahead>(*this, std::move(shown));
    if (!ahead->Fills())
        return nullptr;
    return ahead;
}

void QtBackingScreen::AbandonPaintAhead() {
    if (ahead_ != nullptr)
        ahead_->Abandon();
}

} // namespace zolt::qt
