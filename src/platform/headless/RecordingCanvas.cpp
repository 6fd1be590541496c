/*
 * Turns each drawing call into a DrawnFigure holding a copy of the state in force at that moment,
 * so later selections do not alter figures already kept. The selecting calls change the state,
 * Figure() copies it, and the drawing methods add their own geometry and append to one list, in
 * drawing order. Text is measured by plain arithmetic on the selected font, so results do not
 * depend on the fonts installed.
 */
#include "platform/headless/RecordingCanvas.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace zolt::testing {

// Hands back the pen that was in force, so a caller can select it again afterwards; that restoring
// call counts as a selection too.
Pen RecordingCanvas::SelectPen(const Pen& pen) {
    ++penSelections_;
    return std::exchange(pen_, pen);
}

Brush RecordingCanvas::SelectBrush(const Brush& brush) {
    ++brushSelections_;
    return std::exchange(brush_, brush);
}

MixMode RecordingCanvas::SetMixMode(MixMode mode) {
    return std::exchange(mix_, mode);
}

// Copies the state only; points, rect, corner and text keep their defaults until the drawing
// method fills in those it uses.
DrawnFigure RecordingCanvas::Figure(DrawnFigure::Type type) const {
    DrawnFigure f;
    f.type = type;
    f.pen = pen_;
    f.brush = brush_;
    f.mix = mix_;
    f.origin = origin_;
    f.transparentBackground = transparent_;
    f.font = font_;
    f.textColour = textColour_;
    f.mapping = mapping_;
    return f;
}

void RecordingCanvas::Polygon(std::span<const IntPoint> points) {
    DrawnFigure f = Figure(DrawnFigure::Type::Polygon);
    f.points.assign(points.begin(), points.end());
    figures_.push_back(std::move(f));
}

void RecordingCanvas::Polyline(std::span<const IntPoint> points) {
    DrawnFigure f = Figure(DrawnFigure::Type::Polyline);
    f.points.assign(points.begin(), points.end());
    figures_.push_back(std::move(f));
}

void RecordingCanvas::Line(IntPoint from, IntPoint to) {
    DrawnFigure f = Figure(DrawnFigure::Type::Line);
    f.points = {from, to};
    figures_.push_back(std::move(f));
}

void RecordingCanvas::Rectangle(const IntRect& r) {
    DrawnFigure f = Figure(DrawnFigure::Type::Rectangle);
    f.rect = r;
    figures_.push_back(std::move(f));
}

void RecordingCanvas::RoundRectangle(const IntRect& r, std::int32_t w, std::int32_t h) {
    DrawnFigure f = Figure(DrawnFigure::Type::RoundRectangle);
    f.rect = r;
    f.corner = {w, h};
    figures_.push_back(std::move(f));
}

void RecordingCanvas::Ellipse(const IntRect& r) {
    DrawnFigure f = Figure(DrawnFigure::Type::Ellipse);
    f.rect = r;
    figures_.push_back(std::move(f));
}

void RecordingCanvas::Arc(const IntRect& r, IntPoint start, IntPoint end) {
    DrawnFigure f = Figure(DrawnFigure::Type::Arc);
    f.rect = r;
    f.points = {start, end};
    figures_.push_back(std::move(f));
}

void RecordingCanvas::TextOut(IntPoint p, std::string_view text) {
    DrawnFigure f = Figure(DrawnFigure::Type::Text);
    f.points = {p};
    f.text = std::string(text);
    figures_.push_back(std::move(f));
}

IntSize RecordingCanvas::TextExtent(std::string_view text) {
    const TextMetrics m = GetTextMetrics();
    // The lean is added once per text, not per character: three characters of an italic font with
    // width 0 measure 3 * 8 + 2 = 26. Empty text is 0 wide but still has the full height.
    const std::int32_t lean = text.empty() ? 0 : m.overhang;
    return {std::int32_t(text.size()) * m.averageCharWidth + lean, m.height};
}

TextMetrics RecordingCanvas::GetTextMetrics() {
    // The sign of the height is dropped: -20 gives height 20, descent 5, ascent 15 and external
    // leading 2.
    const std::int32_t height = font_.height == 0 ? 16 : std::abs(std::int32_t(font_.height));
    TextMetrics m;
    m.height = height;
    m.descent = height / 4;
    // Taken as the remainder so that ascent and descent add up to the height despite integer
    // division: 18 gives 4 and 14.
    m.ascent = height - m.descent;
    m.externalLeading = height / 8;
    m.overhang = font_.italic != 0 ? kItalicOverhang : 0;
    m.averageCharWidth = font_.width == 0 ? 8 : std::abs(std::int32_t(font_.width));
    m.weight = font_.weight == 0 ? 400 : font_.weight;
    return m;
}

std::vector<DrawnFigure> RecordingCanvas::FiguresOf(DrawnFigure::Type type) const {
    std::vector<DrawnFigure> result;
    std::copy_if(figures_.begin(), figures_.end(), std::back_inserter(result),
                 [&](const DrawnFigure& f) { return f.type == type; });
    return result;
}

} // namespace zolt::testing
