#pragma once

#include "editor/view/ViewTransform.h"
#include "platform/Canvas.h"

#include <memory>
#include <vector>

namespace zolt {

// A canvas in drawing units over a canvas of the screen (window origin
// (0, 0)), for a window shown at a zoom: every figure's points go through
// the view's mapping, so objects, frames and the live brush draw on it as
// they draw at actual size. Brush marks' quadrilaterals go to the screen's
// Quadrilaterals with their corners mapped, so its filler fills them; thick
// pens and fonts are scaled (a pen one pixel wide stays one pixel, as the
// grid, frames and outlines are drawn); handles keep their size on the
// screen. Text is measured in the font as it is at actual size, so what
// typing measures does not depend on the zoom.
class ViewCanvas final : public Canvas {
public:
    ViewCanvas(Canvas& screen, const ViewTransform& view);
    // Owns an immediate canvas of the window.
    ViewCanvas(std::unique_ptr<Canvas> screen, const ViewTransform& view);

    Pen SelectPen(const Pen& pen) override;
    Brush SelectBrush(const Brush& brush) override { return screen_.SelectBrush(brush); }
    MixMode SetMixMode(MixMode mode) override { return screen_.SetMixMode(mode); }
    void SetTransparentBackground(bool transparent) override {
        screen_.SetTransparentBackground(transparent);
    }

    void Polygon(std::span<const IntPoint> points) override;
    void Quadrilaterals(std::span<const IntQuad> quads) override;
    void Polyline(std::span<const IntPoint> points) override;
    void Line(IntPoint from, IntPoint to) override;
    void Rectangle(const IntRect& r) override;
    void RoundRectangle(const IntRect& r, std::int32_t cornerWidth,
                        std::int32_t cornerHeight) override;
    void Ellipse(const IntRect& r) override;
    void Arc(const IntRect& r, IntPoint start, IntPoint end) override;
    void Handle(IntPoint centre) override;

    void SelectFont(const LogicalFont& font) override;
    void SetTextColour(Colour colour) override { screen_.SetTextColour(colour); }
    void TextOut(IntPoint p, std::string_view text) override;
    IntSize TextExtent(std::string_view text) override;
    TextMetrics GetTextMetrics() override;

    IntPoint WindowOrigin() const override { return origin_; }
    void SetWindowOrigin(IntPoint origin) override { origin_ = origin; }

    void PaintMarks(const MarkPainter& paint, const IntRect& update) override;

    // The screen pixel a logical point lands on.
    IntPoint Map(IntPoint p) const {
        return view_.ToScreenPixel(IntPoint{p.x - origin_.x, p.y - origin_.y});
    }

private:
    IntRect MapRect(const IntRect& r) const;
    std::span<const IntPoint> MapPoints(std::span<const IntPoint> points);

    std::unique_ptr<Canvas> owned_;
    Canvas& screen_;
    ViewTransform view_;
    IntPoint origin_;
    Pen pen_;
    LogicalFont font_;
    LogicalFont shownFont_;
    std::vector<IntPoint> points_;
    std::vector<IntQuad> quads_;
};

// The font as a zoomed window shows it: its height and width scaled.
LogicalFont ScaledFont(const LogicalFont& font, double zoom);

} // namespace zolt
