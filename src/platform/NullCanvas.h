#pragma once

#include "platform/Canvas.h"

#include <utility>

namespace zolt {

// A device context with nowhere to draw: it keeps its state and drops every
// figure. Text is measured as if every character were 8 by 16 pixels.
class NullCanvas final : public Canvas {
public:
    Pen SelectPen(const Pen& pen) override { return std::exchange(pen_, pen); }
    Brush SelectBrush(const Brush& brush) override { return std::exchange(brush_, brush); }
    MixMode SetMixMode(MixMode mode) override { return std::exchange(mix_, mode); }
    void SetTransparentBackground(bool) override {}
    void Polygon(std::span<const IntPoint>) override {}
    void Polyline(std::span<const IntPoint>) override {}
    void Line(IntPoint, IntPoint) override {}
    void Rectangle(const IntRect&) override {}
    void RoundRectangle(const IntRect&, std::int32_t, std::int32_t) override {}
    void Ellipse(const IntRect&) override {}
    void Arc(const IntRect&, IntPoint, IntPoint) override {}
    void SelectFont(const LogicalFont&) override {}
    void SetTextColour(Colour) override {}
    void TextOut(IntPoint, std::string_view) override {}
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
};

} // namespace zolt
