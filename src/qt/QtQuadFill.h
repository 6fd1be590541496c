#pragma once

#include "platform/Colour.h"
#include "platform/IntGeometry.h"
#include "raster/QuadBandCanvas.h"
#include "raster/QuadFiller.h"

#include <QImage>
#include <QRegion>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace zolt::qt {

// The quadrilateral filler on a painter's image, with the painter's clip:
// the canvas hands it the brush marks' quadrilaterals it may fill itself and
// paints the rest with its painter. The image must be the painter's and the
// clip the one the painter was given (an empty one paints anywhere).
//
// It fills only where the result is the painter's to the pixel: 32-bit RGB
// images at a whole device pixel ratio, corners within the painter's
// coordinate limit once on the device.
class QtQuadFill final : public raster::BandFill {
public:
    // Fills nothing: every quadrilateral is left to the painter (a printed
    // page).
    QtQuadFill() = default;
    QtQuadFill(QImage& image, const QRegion& clip);

    // Fills the quadrilateral (canvas coordinates, seen from origin) with
    // colour and answers true, or answers false and leaves it to the painter.
    bool Fill(std::span<const IntPoint> corners, IntPoint origin, Colour colour) const;
    // The same, setting only the pixels inside within (device pixels): a
    // band's share of it, filled as the whole clip is scanned. Threads may
    // fill bands of their own at once.
    bool FillWithin(std::span<const IntPoint> corners, IntPoint origin, Colour colour,
                    const IntRect& within) const override;
    // Fills the quadrilaterals in turn as Fill does (or, given within, as
    // FillWithin does) as far as the first it leaves to the painter, and
    // answers how many it filled.
    std::size_t FillRun(std::span<const IntQuad> quads, IntPoint origin, Colour colour) const;
    std::size_t FillRunWithin(std::span<const IntQuad> quads, IntPoint origin, Colour colour,
                              const IntRect& within) const override;

    // Whether it fills anything (or leaves every quadrilateral to the
    // painter), and the pixels of the device a logical pixel covers.
    bool Fills() const { return filler_.has_value(); }
    std::int32_t Scale() const { return std::int32_t(scale_); }

private:
    bool FitsOnDevice(std::span<const IntPoint> corners, IntPoint origin) const;
    // The quadrilateral on the device; false when the painter cuts it first.
    bool OnDevice(std::span<const IntPoint> corners, IntPoint origin,
                  raster::QuadFiller::Quad& quad) const;

    // How many of the quadrilaterals, from the first, fit on the device.
    std::size_t FittingOnDevice(std::span<const IntQuad> quads, IntPoint origin) const;

    std::optional<raster::QuadFiller> filler_;
    // The clip on the device, as rectangles within the image.
    std::vector<IntRect> clip_;
    std::int64_t scale_ = 1;
};

} // namespace zolt::qt
