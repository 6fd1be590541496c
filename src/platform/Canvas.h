#pragma once

#include "platform/Colour.h"
#include "platform/Font.h"
#include "platform/IntGeometry.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace zolt {

enum class PenStyle : std::uint8_t { Solid, Dot, Dash, Null };

struct Pen {
    PenStyle style = PenStyle::Solid;
    std::int32_t width = 1;
    Colour colour = kBlack;

    friend constexpr bool operator==(const Pen&, const Pen&) = default;

    static constexpr Pen Null() { return {PenStyle::Null, 0, kBlack}; }
    static constexpr Pen Solid(Colour c, std::int32_t width = 1) {
        return {PenStyle::Solid, width, c};
    }
};

enum class BrushStyle : std::uint8_t { Solid, Hollow };

struct Brush {
    BrushStyle style = BrushStyle::Solid;
    Colour colour = kWhite;

    friend constexpr bool operator==(const Brush&, const Brush&) = default;

    static constexpr Brush Solid(Colour c) { return {BrushStyle::Solid, c}; }
    static constexpr Brush Hollow() { return {BrushStyle::Hollow, kBlack}; }
};

// An isotropic window/viewport mapping (printing): windowExtent logical
// units in each direction span viewportExtent device pixels, with one scale
// on both axes, the smaller of the two fits; logical (0, 0) lands on device
// (0, 0). Extents are 32-bit, so a page of any scaling maps without wrapping.
struct IsotropicMapping {
    IntSize windowExtent;
    IntSize viewportExtent;

    friend constexpr bool operator==(const IsotropicMapping&, const IsotropicMapping&) = default;

    // Device pixels per logical unit; 1 when an extent is not positive.
    constexpr double Scale() const {
        if (windowExtent.width <= 0 || windowExtent.height <= 0 || viewportExtent.width <= 0 ||
            viewportExtent.height <= 0)
            return 1.0;
        const double sx = double(viewportExtent.width) / windowExtent.width;
        const double sy = double(viewportExtent.height) / windowExtent.height;
        return sx < sy ? sx : sy;
    }
};

// Copy paints the pen or brush colour; Xor combines it with what is there,
// so drawing the same figure twice restores every pixel.
enum class MixMode : std::uint8_t { Copy, Xor };

// A device context on a window, an image or a printer page. Figures use the
// selected pen and brush; coordinates are logical units, which the window
// origin (the scroll offset of a drawing window) and, for printing, the
// isotropic mapping turn into device pixels.
//
// A fresh canvas has a solid black pen of width 1, a solid white brush, the
// Copy mix mode, an opaque background and window origin (0, 0).
class Canvas {
public:
    virtual ~Canvas() = default;

    // Each Select returns what was selected before, so callers can put it back.
    virtual Pen SelectPen(const Pen& pen) = 0;
    virtual Brush SelectBrush(const Brush& brush) = 0;
    virtual MixMode SetMixMode(MixMode mode) = 0;
    virtual void SetTransparentBackground(bool transparent) = 0;

    // Polygons are filled with the alternate (even-odd) rule and outlined
    // with the pen; a null pen draws no outline.
    virtual void Polygon(std::span<const IntPoint> points) = 0;
    // Fills the quadrilaterals in turn with the selected pen and brush, just
    // as Polygon of each would: a stroke's marks of one colour, a run at a
    // time, so that a canvas may fill them without a call for each.
    virtual void Quadrilaterals(std::span<const IntQuad> quads) {
        for (const IntQuad& quad : quads)
            Polygon(quad);
    }
    // Fills several rings as one figure with the alternate rule (an outline
    // with its holes): points holds the rings one after another, ringSizes
    // how many points each has. The default joins them into one polygon
    // that goes out to each ring from the first point and back along the
    // same line, which the alternate rule does not fill.
    virtual void PolyPolygon(std::span<const IntPoint> points,
                             std::span<const std::int32_t> ringSizes);
    virtual void Polyline(std::span<const IntPoint> points) = 0;
    virtual void Line(IntPoint from, IntPoint to) = 0;
    virtual void Rectangle(const IntRect& r) = 0;
    virtual void RoundRectangle(const IntRect& r, std::int32_t cornerWidth,
                                std::int32_t cornerHeight) = 0;
    virtual void Ellipse(const IntRect& r) = 0;
    virtual void Arc(const IntRect& r, IntPoint start, IntPoint end) = 0;
    // A selection handle: the 10 x 10 square centred on p. A canvas that
    // shows a drawing at a zoom keeps it that size on the screen.
    virtual void Handle(IntPoint p) { Rectangle({p.x - 5, p.y - 5, p.x + 5, p.y + 5}); }

    // Text in the selected logical font, its top-left cell corner at p.
    virtual void SelectFont(const LogicalFont& font) = 0;
    virtual void SetTextColour(Colour colour) = 0;
    virtual void TextOut(IntPoint p, std::string_view text) = 0;
    virtual IntSize TextExtent(std::string_view text) = 0;
    virtual TextMetrics GetTextMetrics() = 0;

    // Logical point (x, y) lands on device pixel (x - origin.x, y - origin.y).
    virtual IntPoint WindowOrigin() const = 0;
    virtual void SetWindowOrigin(IntPoint origin) = 0;

    // Printing maps logical units onto the page; the window origin still
    // applies before the scale. Canvases of windows and images have no
    // mapping: there one logical unit stays one pixel and this does nothing.
    virtual void SetIsotropicMapping(const IsotropicMapping& mapping) { (void)mapping; }

    // Paints brush marks: paint(canvas, update) on this canvas for the whole
    // update, or, where a canvas can, on several threads at once, each with
    // a canvas of its own (this one's window origin and mix mode) and one
    // horizontal band of the update. paint is meant to fill brush marks'
    // quadrilaterals only (a solid brush, no pen): asked for anything else,
    // a band's canvas leaves the whole paint to this one. It must read
    // nothing that changes while it runs.
    using MarkPainter = std::function<void(Canvas& canvas, const IntRect& update)>;
    virtual void PaintMarks(const MarkPainter& paint, const IntRect& update) {
        paint(*this, update);
    }
};

// Selects a pen for the lifetime of the guard and puts the previous one back.
class ScopedPen {
public:
    ScopedPen(Canvas& canvas, const Pen& pen) : canvas_(canvas), previous_(canvas.SelectPen(pen)) {}
    ~ScopedPen() { canvas_.SelectPen(previous_); }
    ScopedPen(const ScopedPen&) = delete;
    ScopedPen& operator=(const ScopedPen&) = delete;

private:
    Canvas& canvas_;
    Pen previous_;
};

// Selects a brush for the lifetime of the guard and puts the previous one back.
class ScopedBrush {
public:
    ScopedBrush(Canvas& canvas, const Brush& brush)
        : canvas_(canvas), previous_(canvas.SelectBrush(brush)) {}
    ~ScopedBrush() { canvas_.SelectBrush(previous_); }
    ScopedBrush(const ScopedBrush&) = delete;
    ScopedBrush& operator=(const ScopedBrush&) = delete;

private:
    Canvas& canvas_;
    Brush previous_;
};

class ScopedMixMode {
public:
    ScopedMixMode(Canvas& canvas, MixMode mode)
        : canvas_(canvas), previous_(canvas.SetMixMode(mode)) {}
    ~ScopedMixMode() { canvas_.SetMixMode(previous_); }
    ScopedMixMode(const ScopedMixMode&) = delete;
    ScopedMixMode& operator=(const ScopedMixMode&) = delete;

private:
    Canvas& canvas_;
    MixMode previous_;
};

// The rings of a PolyPolygon: ringSizes[i] points each, one after another
// in points, as far as the sizes are positive and the points last.
std::vector<std::span<const IntPoint>> PolygonRings(std::span<const IntPoint> points,
                                                    std::span<const std::int32_t> ringSizes);

} // namespace zolt
