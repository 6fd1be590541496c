#pragma once

#include "platform/Canvas.h"
#include "qt/QtFonts.h"
#include "qt/QtQuadFill.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegion>
#include <functional>
#include <optional>

namespace zolt::raster {
class QuadBands;
}

namespace zolt::qt {

QColor ToQColor(Colour colour);

// A device context over a QPainter on an image (the backing image of a
// window, or any offscreen image). Units are the image's logical pixels:
// an image with a device pixel ratio is painted crisply at that ratio.
//
// Figures follow the desktop's conventions: a Rectangle(l, t, r, b) outlines
// and fills the pixels l..r-1, t..b-1 (with a null pen only l..r-2, t..b-2
// are filled); lines leave out their last point. Antialiasing is off, so
// drawing a figure twice in the Xor mix mode restores every pixel.
class QtCanvas final : public Canvas {
public:
    // An empty clip paints anywhere on the image. Given bands, the canvas
    // paints brush marks in bands on their threads (PaintMarks); the clip
    // must then be one rectangle.
    explicit QtCanvas(QImage& image, const QRegion& clip = {}, raster::QuadBands* bands = nullptr);
    // A printed page (a PDF writer or a printer): painting begins at once;
    // IsActive says whether the device took it.
    explicit QtCanvas(QPagedPaintDevice& page);
    ~QtCanvas() override;
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    // Called once when the canvas is released with the area it drew on
    // (the image's logical pixels; every pixel it changed lies inside): an
    // immediate canvas asks its window to show that much of the image again,
    // and no more. Keeping count of the area starts here.
    using Released = std::function<void(const QRegion& drawn)>;
    void OnRelease(Released released);

    bool IsActive() const { return painter_.isActive(); }
    // Ends the painting (a page is then complete); false when the device
    // failed. The canvas draws nothing more.
    bool End();

    Pen SelectPen(const Pen& pen) override;
    Brush SelectBrush(const Brush& brush) override;
    MixMode SetMixMode(MixMode mode) override;
    void SetTransparentBackground(bool transparent) override;

    void Polygon(std::span<const IntPoint> points) override;
    void Quadrilaterals(std::span<const IntQuad> quads) override;
    void PolyPolygon(std::span<const IntPoint> points,
                     std::span<const std::int32_t> ringSizes) override;
    void Polyline(std::span<const IntPoint> points) override;
    void Line(IntPoint from, IntPoint to) override;
    void Rectangle(const IntRect& r) override;
    void RoundRectangle(const IntRect& r, std::int32_t cornerWidth,
                        std::int32_t cornerHeight) override;
    void Ellipse(const IntRect& r) override;
    void Arc(const IntRect& r, IntPoint start, IntPoint end) override;

    void SelectFont(const LogicalFont& font) override;
    void SetTextColour(Colour colour) override;
    void TextOut(IntPoint p, std::string_view text) override;
    IntSize TextExtent(std::string_view text) override;
    TextMetrics GetTextMetrics() override;

    IntPoint WindowOrigin() const override { return origin_; }
    void SetWindowOrigin(IntPoint origin) override;
    void SetIsotropicMapping(const IsotropicMapping& mapping) override;

    void PaintMarks(const MarkPainter& paint, const IntRect& update) override;

    // Fills a rectangle (client pixels l..r-1, t..b-1, ignoring the window
    // origin) in a colour, without touching the pen or brush: the erase of
    // a window's background.
    void Erase(const QRect& area, Colour colour);

private:
    // The pen and brush the painter holds are only brought up to date when
    // a figure needs them, so that a brush selected and put back around
    // every quadrilateral costs nothing while its colour stays the same.
    void ApplyPen();
    // Draws a figure's outline with the pen, the gaps of a styled pen first
    // when the background is opaque.
    template <typename Draw> void StrokeWithPen(Draw draw);
    void ApplyBrush();
    void ApplyNoBrush();
    bool PenIsSolidHairline() const;
    // A brush mark's quadrilateral: solid brush, no pen, copied.
    bool FillsMarkQuads() const;
    // A polygon drawn by the painter with the pen and brush.
    void DrawPolygon(std::span<const IntPoint> points);
    void FillSpan(int x, int y, int w, int h, const QColor& colour);
    const RealisedFont& CurrentFont();
    // Adds a figure's box (canvas coordinates, the pixels l..r-1, t..b-1,
    // widened by reach on every side) to the area drawn, when it is counted.
    void NoteDrawn(QRectF box, qreal reach);
    void NoteDrawnPoints(std::span<const IntPoint> points, qreal reach);
    // How far a figure outlined with the current pen reaches beyond its
    // points; a figure without pen reaches one pixel (the fill's edges).
    qreal PenReach() const;
    // The painter's transform: the window origin, then the mapping's scale.
    void ApplyTransform();

    QPainter painter_;
    // After the painter, which it fills beside.
    QtQuadFill quadFill_;
    raster::QuadBands* bands_;
    Released released_;
    bool countsDrawn_ = false;
    QRegion drawn_;

    Pen pen_;
    Brush brush_;
    MixMode mix_ = MixMode::Copy;
    bool transparent_ = false;
    IntPoint origin_;
    double scale_ = 1.0; // device pixels per logical unit (printing)
    Colour textColour_ = kBlack;
    std::optional<RealisedFont> font_;

    // What the painter was last given.
    Pen appliedPen_;
    bool penApplied_ = false;
    Colour appliedBrushColour_;
    enum class PainterBrush { Unknown, None, Solid } appliedBrush_ = PainterBrush::Unknown;
};

} // namespace zolt::qt
