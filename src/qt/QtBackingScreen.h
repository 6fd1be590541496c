#pragma once

#include "platform/Colour.h"
#include "platform/IntGeometry.h"
#include "platform/PaintAhead.h"
#include "platform/WindowHandler.h"

#include <QImage>
#include <QRegion>
#include <QSize>
#include <QThreadPool>
#include <algorithm>
#include <functional>
#include <memory>

namespace zolt::raster {
class QuadBands;
}

namespace zolt::qt {

class QtCanvas;

QRect ToQRect(const IntRect& r);
IntRect ToIntRect(const QRect& r);

// The pixels of one drawing window (its "screen") and its pending paint:
// the invalid region and whether it is to be erased first. A window widget
// shows the image; an offscreen window only paints into it.
class QtBackingScreen {
public:
    QtBackingScreen();
    ~QtBackingScreen();
    QtBackingScreen(const QtBackingScreen&) = delete;
    QtBackingScreen& operator=(const QtBackingScreen&) = delete;

    // A new image of the given logical size (at the device pixel ratio),
    // erased and wholly invalid.
    void Resize(QSize logicalSize, qreal devicePixelRatio);

    // Keeps rows above and below the image (half its height each way), so
    // that an upright scroll moves where the image starts in them rather
    // than every pixel; the pixels move only when the image reaches the end
    // of the rows kept. For a window that scrolls often: it takes twice
    // the memory. Takes effect at the next Resize.
    void KeepScrollRows(bool keep) { keepScrollRows_ = keep; }
    QSize Size() const { return size_; }
    // The window's pixels. With scroll rows kept it shares its pixels
    // with those rows and is made again by every upright scroll: a copy
    // meant to outlive the next paint or scroll is taken with copy().
    const QImage& Image() const { return image_; }
    QImage& Image() { return image_; }

    void SetBackground(Colour colour) { background_ = colour; }
    Colour Background() const { return background_; }

    // Records an area (client pixels) as invalid; answers whether nothing was
    // pending before, so the caller knows to ask for a deferred paint.
    bool Invalidate(const QRect& area, bool erase);

    // Moves what the screen shows by a distance (client pixels, right and
    // down), as a window's contents move when it scrolls; what was invalid
    // moves with it, and what comes into view is invalid, to be erased. A
    // distance the pixel ratio makes no whole number of device pixels
    // invalidates everything. Answers as Invalidate does.
    bool Scroll(QPoint distance);
    bool HasPending() const { return !pending_.isEmpty(); }
    const QRegion& Pending() const { return pending_; }

    // Erases the pending region when asked, then paints it through the
    // handler with a canvas clipped to it; answers the region painted.
    // Invalidations made while painting stay pending.
    QRegion PaintPending(WindowHandler* handler);

    // A canvas on the whole image, for drawing straight onto the screen;
    // released, it calls released with the area it drew on (none: nothing
    // is called).
    std::unique_ptr<QtCanvas> ImmediateCanvas(std::function<void(const QRegion& drawn)> released);

    // How many threads a paint of a large area fills brush marks on, in
    // bands, the painting thread one of them (1: it alone): as many as the
    // CPUs the program may run on (UsableCpuCount), fewer for an area of
    // few rows.
    void SetPaintThreads(int threads) { paintThreads_ = std::max(1, threads); }
    int PaintThreads() const { return paintThreads_; }

    // Work ahead of a paint (Window::PrepareAside) on as many threads as
    // paint beside the painting thread, which goes on meanwhile; with no
    // thread beside it the work is dropped. FinishPreparing waits for all
    // of it.
    bool PrepareAside(std::function<void()> work);
    void FinishPreparing();

    // The next paint of the whole client made ahead (Window::StartPaintAhead)
    // on as many threads as paint, the one that finishes it among them.
    // None when the image's format or pixel ratio leaves brush marks to the
    // painter. Once it stands, shown is called (the widget shows the image
    // again). Whatever else touches the image meanwhile (a resize, a scroll,
    // a paint, an immediate canvas) abandons it first.
    std::unique_ptr<PaintAhead> StartPaintAhead(std::function<void()> shown);

private:
    class Ahead;

    // Stops the paint ahead, if one is running: what it painted stays
    // pending.
    void AbandonPaintAhead();

    // Without scroll rows kept the image owns its pixels; with them it is
    // a view of rows top_ .. top_ + height - 1 of rows_.
    QImage rows_;
    int top_ = 0;
    bool keepScrollRows_ = false;
    QImage image_{1, 1, QImage::Format_RGB32};
    QSize size_{0, 0};
    QRegion pending_;
    bool pendingErase_ = false;
    Colour background_ = kWhite;
    int paintThreads_;
    std::unique_ptr<raster::QuadBands> bands_;
    std::unique_ptr<QThreadPool> aside_;
    Ahead* ahead_ = nullptr;

    raster::QuadBands* BandsFor(const QRect& area);
    // Whether the image is one the band threads write pixels of straight:
    // 32-bit pixels at a whole pixel ratio (else the painter paints).
    bool PaintsWholePixels() const;
    // The image as the view of height kept rows from top on.
    void ShowRows(int top, int height, qreal ratio);
    // The same, the image's height and ratio kept.
    void ShowRowsFrom(int top);
    // Puts back into the kept rows what was painted on a copy the image
    // was detached to (a painter detaches an image someone shares).
    void KeepImageInRows();
    // Moves the image's pixels down by dy device rows by moving where it
    // starts in the kept rows, moving the pixels only where it would leave
    // them.
    void ScrollWithinRows(int dy);
    // Erases the area (client pixels) to the background on the band
    // threads, a piece of its rows on each; false when the image's format
    // or pixel ratio leaves the erase to the painter.
    bool EraseInBands(const QRect& area, raster::QuadBands& bands);
};

} // namespace zolt::qt
