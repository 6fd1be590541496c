#pragma once

#include "platform/Canvas.h"

#include <utility>

namespace zolt {

// A device context with nowhere to draw: it keeps its state and drops every
// figure, noting only that one was asked for. Text is measured as if every
// character were 8 by 16 pixels.
class NullCanvas final : public Canvas {
public:
    // Whether any figure or text was drawn on it.
    bool Drawn() const { return drawn_; }

    Pen SelectPen(const Pen& pen) override { return std::exchange(pen_, pen); }
    Brush SelectBrush(const Brush& brush) override { return std::exchange(brush_, brush); }
    MixMode SetMixMode(MixMode mode) override { return std::exchange(mix_, mode); }
    void SetTransparentBackground(bool) override {}
    void Polygon(std::span<const IntPoint>) override { drawn_ = true; }
    void Polyline(std::span<const IntPoint>) override { drawn_ = true; }
    void Line(IntPoint, IntPoint) override { drawn_ = true; }
    void Rectangle(const IntRect&) override { drawn_ = true; }
    void RoundRectangle(const IntRect&, std::int32_t, std::int32_t) override { drawn_ = true; }
    void Ellipse(const IntRect&) override { drawn_ = true; }
    void Arc(const IntRect&, IntPoint, IntPoint) override { drawn_ = true; }
    void SelectFont(const LogicalFont&) override {}
    void SetTextColour(Colour) override {}
    void TextOut(IntPoint, std::string_view) override { drawn_ = true; }
    IntSize TextExtent(std::string_view text) override {
        return {std::int32_t(text.size()) * 8, 16};
    }
    TextMetrics GetTextMetrics() override { return {16, 13, 3, 0, 0, 8, 400}; }
    IntPoint WindowOrigin() const override { return origin_; }
    void SetWindowOrigin(IntPoint origin) override { origin_ = origin; }

private:
    Pen pen_;
    Brush brush_;
    MixMode mix_ = MixMode::Copy;
    IntPoint origin_;
    bool drawn_ = false;
};

} // namespace zolt
