#pragma once

#include "platform/Canvas.h"

#include <string>
#include <utility>
#include <vector>

namespace zolt::testing {

// One figure drawn on a RecordingCanvas, with the state it was drawn in.
struct DrawnFigure {
    enum class Type { Polygon, Polyline, Line, Rectangle, RoundRectangle, Ellipse, Arc, Text };

    Type type = Type::Polygon;
    std::vector<IntPoint> points; // polygon, polyline, line; arc start and end
    IntRect rect;                 // rectangle, round rectangle, ellipse, arc
    IntSize corner;               // round rectangle
    std::string text;
    Pen pen;
    Brush brush;
    MixMode mix = MixMode::Copy;
    IntPoint origin; // window origin when drawn
    bool transparentBackground = false;
    LogicalFont font;
    Colour textColour;
    IsotropicMapping mapping; // the print mapping in force (none: all zero)
};

// A canvas that keeps every figure drawn on it, for exact geometry in tests.
// Text is measured in the selected font as if every character were its
// width (8 when 0) wide and its height (16 when 0) high, a quarter of that
// below the base line, an eighth of it as external leading; an italic font
// leans 2 pixels, which the extent of any text holds once.
class RecordingCanvas : public Canvas {
public:
    static constexpr std::int32_t kItalicOverhang = 2;

    Pen SelectPen(const Pen& pen) override;
    Brush SelectBrush(const Brush& brush) override;
    MixMode SetMixMode(MixMode mode) override;
    void SetTransparentBackground(bool transparent) override { transparent_ = transparent; }

    void Polygon(std::span<const IntPoint> points) override;
    void Polyline(std::span<const IntPoint> points) override;
    void Line(IntPoint from, IntPoint to) override;
    void Rectangle(const IntRect& r) override;
    void RoundRectangle(const IntRect& r, std::int32_t w, std::int32_t h) override;
    void Ellipse(const IntRect& r) override;
    void Arc(const IntRect& r, IntPoint start, IntPoint end) override;

    void SelectFont(const LogicalFont& font) override { font_ = font; }
    void SetTextColour(Colour colour) override { textColour_ = colour; }
    void TextOut(IntPoint p, std::string_view text) override;
    IntSize TextExtent(std::string_view text) override;
    TextMetrics GetTextMetrics() override;

    IntPoint WindowOrigin() const override { return origin_; }
    void SetWindowOrigin(IntPoint origin) override { origin_ = origin; }
    void SetIsotropicMapping(const IsotropicMapping& mapping) override { mapping_ = mapping; }

    const std::vector<DrawnFigure>& Figures() const { return figures_; }
    std::vector<DrawnFigure> FiguresOf(DrawnFigure::Type type) const;
    void Clear() { figures_.clear(); }

    const Pen& CurrentPen() const { return pen_; }
    const Brush& CurrentBrush() const { return brush_; }
    MixMode CurrentMixMode() const { return mix_; }
    bool TransparentBackground() const { return transparent_; }
    int PenSelections() const { return penSelections_; }
    int BrushSelections() const { return brushSelections_; }

private:
    DrawnFigure Figure(DrawnFigure::Type type) const;

    std::vector<DrawnFigure> figures_;
    Pen pen_;
    Brush brush_;
    MixMode mix_ = MixMode::Copy;
    bool transparent_ = false;
    IntPoint origin_;
    IsotropicMapping mapping_;
    LogicalFont font_;
    Colour textColour_;
    int penSelections_ = 0;
    int brushSelections_ = 0;
};

} // namespace zolt::testing
