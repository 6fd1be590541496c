#pragma once

#include "platform/Canvas.h"

#include <cstddef>
#include <span>

namespace zolt::raster {

// What fills a band's share of a brush mark's quadrilateral: the filler of
// the canvas the bands paint for, which knows its image, clip and scale.
class BandFill {
public:
    // Fills the pixels of the quadrilateral (canvas coordinates, seen from
    // origin) inside within (device pixels) with colour and answers true,
    // or answers false and fills nothing: the mark is the painter's.
    // Threads may fill bands of their own at once.
    virtual bool FillWithin(std::span<const IntPoint> corners, IntPoint origin, Colour colour,
                            const IntRect& within) const = 0;
    // Fills the quadrilaterals in turn as FillWithin does, as far as the first
    // it leaves to the painter, and answers how many it filled.
    virtual std::size_t FillRunWithin(std::span<const IntQuad> quads, IntPoint origin,
                                      Colour colour, const IntRect& within) const = 0;

protected:
    ~BandFill() = default;
};

// The canvas a band thread paints brush marks on: it fills quadrilaterals
// (a solid brush, no pen, copied) into its band of the image with the
// canvas's filler and nothing else. Anything else asked of it (another
// figure, text, a mark the filler leaves to the painter) it declines: it
// draws nothing of it and says so, and the marks are painted again on the
// painting thread, over what the bands filled. Opaque marks painted twice
// in the same order leave the pixels they leave once.
class QuadBandCanvas final : public Canvas {
public:
    // within: the band's pixels on the device; origin: the canvas's window
    // origin.
    QuadBandCanvas(const BandFill& fill, const IntRect& within, IntPoint origin)
        : fill_(fill), within_(within), origin_(origin) {}

    bool Declined() const { return declined_; }

    Pen SelectPen(const Pen& pen) override;
    Brush SelectBrush(const Brush& brush) override;
    MixMode SetMixMode(MixMode mode) override;
    void SetTransparentBackground(bool) override {}

    void Polygon(std::span<const IntPoint> points) override;
    void Quadrilaterals(std::span<const IntQuad> quads) override;
    void Polyline(std::span<const IntPoint>) override { declined_ = true; }
    void Line(IntPoint, IntPoint) override { declined_ = true; }
    void Rectangle(const IntRect&) override { declined_ = true; }
    void RoundRectangle(const IntRect&, std::int32_t, std::int32_t) override { declined_ = true; }
    void Ellipse(const IntRect&) override { declined_ = true; }
    void Arc(const IntRect&, IntPoint, IntPoint) override { declined_ = true; }

    void SelectFont(const LogicalFont&) override { declined_ = true; }
    void SetTextColour(Colour) override {}
    void TextOut(IntPoint, std::string_view) override { declined_ = true; }
    IntSize TextExtent(std::string_view) override;
    TextMetrics GetTextMetrics() override;

    IntPoint WindowOrigin() const override { return origin_; }
    void SetWindowOrigin(IntPoint origin) override { origin_ = origin; }

private:
    const BandFill& fill_;
    IntRect within_;
    IntPoint origin_;
    // Whether the figures asked for now are brush marks' quadrilaterals.
    bool FillsMarks() const;

    Pen pen_;
    Brush brush_;
    MixMode mix_ = MixMode::Copy;
    bool declined_ = false;
};

} // namespace zolt::raster
