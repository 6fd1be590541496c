/*
 * Fills four-cornered shapes straight into the pixels of a QImage. The constructor turns the clip
 * into device rectangles and makes the filler only for images it can handle; without a filler
 * every call declines. Each fill first takes the corners to the device (subtract the origin,
 * multiply by the scale) and checks that they fit, then fills once for each clip rectangle. The
 * run versions check a whole run at once and fill its fitting start.
 */
#include "qt/QtQuadFill.h"

#include <algorithm>
#include <cmath>

namespace zolt::qt {

namespace {

IntRect Intersection(const IntRect& a, const IntRect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

} // namespace

// An early return leaves filler_ empty, and that alone makes Fill and FillWithin answer false and
// the run versions answer 0.
QtQuadFill::QtQuadFill(QImage& image, const QRegion& clip) {
    if (image.isNull() || image.format() != QImage::Format_RGB32)
        return;
    const qreal ratio = image.devicePixelRatio();
    if (ratio < 1.0 || ratio != std::round(ratio))
        return;
    scale_ = std::int64_t(ratio);
    const IntRect device{0, 0, image.width(), image.height()};
    const auto s = std::int32_t(scale_);
    // An empty region means no clip, so the whole image is used. A region that lies wholly off the
    // image is different: clip_ stays empty, and fills then answer true while setting no pixel.
    if (clip.isEmpty()) {
        clip_.push_back(device);
    } else {
        for (const QRect& r : clip) {
            // QRect's right and bottom name the last pixel inside, while IntRect's edges here lie
            // one past it, hence the + 1 before scaling: columns 10 to 19 at scale 2 become 20 to
            // 40.
            const IntRect part = Intersection(
                {r.left() * s, r.top() * s, (r.right() + 1) * s, (r.bottom() + 1) * s}, device);
            if (!part.IsEmpty())
                clip_.push_back(part);
        }
    }
    // The painter scans the bounding box of its clip within the image.
    IntRect scan;
    for (const IntRect& r : clip_)
        scan = scan.Union(r);
    // bits() gives the image pixels of its own if it shared them. The filler works through this
    // raw pointer, so the image must outlive it and keep its pixels where they are. The row step
    // is given in pixels, hence the division by 4 bytes.
    filler_.emplace(raster::PixelRows{reinterpret_cast<std::uint32_t*>(image.bits()),
                                      image.bytesPerLine() / 4, image.width(), image.height()},
                    scan);
}

bool QtQuadFill::FitsOnDevice(std::span<const IntPoint> corners, IntPoint origin) const {
    std::array<std::int64_t, 4> x;
    std::array<std::int64_t, 4> y;
    for (std::size_t i = 0; i < 4; ++i) {
        // Widened before subtracting, as the difference of two 32-bit coordinates may not fit in
        // 32 bits.
        x[i] = (std::int64_t(corners[i].x) - origin.x) * scale_;
        y[i] = (std::int64_t(corners[i].y) - origin.y) * scale_;
    }
    const auto [left, right] = std::ranges::minmax(x);
    const auto [top, bottom] = std::ranges::minmax(y);
    return raster::QuadFiller::Fits(left, top, right, bottom);
}

bool QtQuadFill::OnDevice(std::span<const IntPoint> corners, IntPoint origin,
                          raster::QuadFiller::Quad& quad) const {
    // The corners on the device, where the painter's limit applies. Corners
    // within half the limit of the origin fit whatever their spread; the
    // others are measured.
    constexpr std::int64_t kNear = raster::QuadFiller::kCoordinateLimit / 2;
    bool far = false;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::int64_t x = (std::int64_t(corners[i].x) - origin.x) * scale_;
        const std::int64_t y = (std::int64_t(corners[i].y) - origin.y) * scale_;
        // One unsigned comparison tests both ends of the range. With kNear 100, x = 100 gives 200
        // and passes, while x = -101 gives -1, which wraps to a huge number and counts as far.
        far |= std::uint64_t(x + kNear) > std::uint64_t(2 * kNear);
        far |= std::uint64_t(y + kNear) > std::uint64_t(2 * kNear);
        // A far corner may be cut short by the cast. When the answer is false the callers leave
        // quad unused.
        quad[i] = {std::int32_t(x), std::int32_t(y)};
    }
    return !far || FitsOnDevice(corners, origin);
}

namespace {

std::uint32_t PixelOf(Colour colour) {
    return 0xff000000u | (std::uint32_t(colour.red) << 16) | (std::uint32_t(colour.green) << 8) |
           colour.blue;
}

} // namespace

bool QtQuadFill::Fill(std::span<const IntPoint> corners, IntPoint origin, Colour colour) const {
    raster::QuadFiller::Quad quad;
    if (!filler_ || corners.size() != 4 || !OnDevice(corners, origin, quad))
        return false;
    const std::uint32_t pixel = PixelOf(colour);
    for (const IntRect& part : clip_)
        filler_->Fill(quad, pixel, part);
    return true;
}

// The answer depends on the corners alone, not on within: a band the shape misses still answers
// true, so all bands of one image agree on who paints it.
bool QtQuadFill::FillWithin(std::span<const IntPoint> corners, IntPoint origin, Colour colour,
                            const IntRect& within) const {
    raster::QuadFiller::Quad quad;
    if (!filler_ || corners.size() != 4 || !OnDevice(corners, origin, quad))
        return false;
    const std::uint32_t pixel = PixelOf(colour);
    for (const IntRect& part : clip_) {
        const IntRect inside = Intersection(part, within);
        if (!inside.IsEmpty())
            filler_->Fill(quad, pixel, inside);
    }
    return true;
}

std::size_t QtQuadFill::FittingOnDevice(std::span<const IntQuad> quads, IntPoint origin) const {
    // Within half the limit of the origin every corner fits whatever the
    // spread: a corner c is there when lowest <= c <= highest, that is when
    // neither c - lowest nor highest - c is negative, which one OR over the
    // whole run tells.
    constexpr std::int64_t kNear = raster::QuadFiller::kCoordinateLimit / 2;
    // Rounded down, so that scaling back stays within the limit: with kNear 100 and scale 3, reach
    // is 33 and the farthest corner lands at 99.
    const std::int64_t reach = kNear / scale_;
    const std::int64_t lowestX = std::int64_t(origin.x) - reach;
    const std::int64_t highestX = std::int64_t(origin.x) + reach;
    const std::int64_t lowestY = std::int64_t(origin.y) - reach;
    const std::int64_t highestY = std::int64_t(origin.y) + reach;
    std::int64_t outside = 0;
    for (const IntQuad& quad : quads) {
        for (const IntPoint& corner : quad) {
            outside |= (corner.x - lowestX) | (highestX - corner.x) | (corner.y - lowestY) |
                       (highestY - corner.y);
        }
    }
    // An empty run leaves outside at 0 and answers 0 here.
    if (outside >= 0)
        return quads.size();
    // A corner beyond reach does not yet rule its shape out, as the spread may still fit. So the
    // run is measured one by one up to the first that fails.
    std::size_t fitting = 0;
    raster::QuadFiller::Quad device;
    while (fitting < quads.size() && OnDevice(quads[fitting], origin, device))
        ++fitting;
    return fitting;
}

std::size_t QtQuadFill::FillRun(std::span<const IntQuad> quads, IntPoint origin,
                                Colour colour) const {
    if (!filler_)
        return 0;
    // Counted before any pixel is set, so that each clip rectangle gets the same shapes and the
    // caller can go on from the first one left over.
    const std::size_t fitting = FittingOnDevice(quads, origin);
    const std::uint32_t pixel = PixelOf(colour);
    for (const IntRect& part : clip_)
        filler_->FillRun(quads.first(fitting), origin, std::int32_t(scale_), pixel, part);
    return fitting;
}

std::size_t QtQuadFill::FillRunWithin(std::span<const IntQuad> quads, IntPoint origin,
                                      Colour colour, const IntRect& within) const {
    if (!filler_)
        return 0;
    const std::size_t fitting = FittingOnDevice(quads, origin);
    const std::uint32_t pixel = PixelOf(colour);
    for (const IntRect& part : clip_) {
        const IntRect inside = Intersection(part, within);
        if (!inside.IsEmpty())
            filler_->FillRun(quads.first(fitting), origin, std::int32_t(scale_), pixel, inside);
    }
    return fitting;
}

} // namespace zolt::qt
