#include "qt/QtCanvas.h"

#include "raster/QuadBandCanvas.h"
#include "raster/QuadBands.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainterPath>
#include <QPoint>
#include <QString>
#include <QVarLengthArray>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

namespace zolt::qt {

namespace {

constexpr int kWidestPen = (1 << 15) - 1;

// The points in the painter's own type, on the stack when there are few
// (a brush mark's quadrilateral has four). Only the points given are
// written, so a short run costs no more than its copy.
QVarLengthArray<QPoint, 16> ToQPoints(std::span<const IntPoint> points) {
    QVarLengthArray<QPoint, 16> run;
    run.reserve(qsizetype(points.size()));
    for (const IntPoint& p : points)
        run.append(QPoint(p.x, p.y));
    return run;
}

QRectF ToQRectF(const IntRect& r) {
    return QRectF(r.left, r.top, r.Width(), r.Height());
}

IntRect Normalised(const IntRect& r) {
    return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
            std::max(r.top, r.bottom)};
}

// The angle of p seen from the centre of r, in Qt's degrees (anticlockwise
// on the screen from three o'clock).
double ScreenAngle(const IntRect& r, IntPoint p) {
    const double cx = (r.left + r.right) / 2.0;
    const double cy = (r.top + r.bottom) / 2.0;
    return std::atan2(-(p.y - cy), p.x - cx) * 180.0 / std::numbers::pi;
}

} // namespace

QColor ToQColor(Colour colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

QtCanvas::QtCanvas(QImage& image, const QRegion& clip, raster::QuadBands* bands)
    : painter_(&image), quadFill_(image, clip), bands_(bands) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    if (!clip.isEmpty())
        painter_.setClipRegion(clip);
    painter_.setBackgroundMode(Qt::TransparentMode);
}

QtCanvas::QtCanvas(QPagedPaintDevice& page) : painter_(&page) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setBackgroundMode(Qt::TransparentMode);
}

bool QtCanvas::End() {
    return painter_.isActive() && painter_.end();
}

// The selected font; until one is selected, the default logical font, made
// only when text is first drawn or measured (most canvases draw none).
const RealisedFont& QtCanvas::CurrentFont() {
    if (!font_)
        font_.emplace(LogicalFont{});
    return *font_;
}

QtCanvas::~QtCanvas() {
    if (painter_.isActive())
        painter_.end();
    if (released_)
        released_(drawn_);
}

void QtCanvas::OnRelease(Released released) {
    released_ = std::move(released);
    countsDrawn_ = true;
}

void QtCanvas::NoteDrawn(QRectF box, qreal reach) {
    if (!countsDrawn_ || box.isEmpty())
        return;
    const QRectF wide = box.adjusted(-reach, -reach, reach, reach);
    drawn_ += painter_.worldTransform().mapRect(wide).toAlignedRect();
}

void QtCanvas::NoteDrawnPoints(std::span<const IntPoint> points, qreal reach) {
    if (!countsDrawn_ || points.empty())
        return;
    std::int32_t left = points[0].x, right = points[0].x;
    std::int32_t top = points[0].y, bottom = points[0].y;
    for (const IntPoint& p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // The pixels of both ends are inside.
    NoteDrawn(QRectF(left, top, qreal(right) - left + 1, qreal(bottom) - top + 1), reach);
}

// Half the pen's width, and a pixel more for the rounding of its edges.
qreal QtCanvas::PenReach() const {
    if (pen_.style == PenStyle::Null)
        return 1;
    return std::clamp(int(pen_.width), 1, kWidestPen) / 2.0 + 1;
}

Pen QtCanvas::SelectPen(const Pen& pen) {
    const Pen previous = pen_;
    pen_ = pen;
    return previous;
}

Brush QtCanvas::SelectBrush(const Brush& brush) {
    const Brush previous = brush_;
    brush_ = brush;
    return previous;
}

MixMode QtCanvas::SetMixMode(MixMode mode) {
    const MixMode previous = mix_;
    if (mode != mix_) {
        mix_ = mode;
        painter_.setCompositionMode(mode == MixMode::Xor ? QPainter::RasterOp_SourceXorDestination
                                                         : QPainter::CompositionMode_SourceOver);
    }
    return previous;
}

void QtCanvas::SetTransparentBackground(bool transparent) {
    transparent_ = transparent;
    penApplied_ = false; // the gaps of a dotted pen depend on it
}

bool QtCanvas::PenIsSolidHairline() const {
    return pen_.style == PenStyle::Solid && pen_.width <= 1;
}

void QtCanvas::ApplyPen() {
    if (penApplied_ && appliedPen_ == pen_)
        return;
    penApplied_ = true;
    appliedPen_ = pen_;
    if (pen_.style == PenStyle::Null) {
        painter_.setPen(Qt::NoPen);
        return;
    }
    QPen pen(ToQColor(pen_.colour));
    // Qt refuses (with a warning) widths from 2^15 up, which a damaged
    // file's line size gives; they are held at the widest it takes.
    pen.setWidth(std::clamp(int(pen_.width), 1, kWidestPen));
    switch (pen_.style) {
    case PenStyle::Dot:
        pen.setStyle(Qt::DotLine);
        break;
    case PenStyle::Dash:
        pen.setStyle(Qt::DashLine);
        break;
    default:
        pen.setStyle(Qt::SolidLine);
        break;
    }
    // A hairline leaves out its last point, as the desktop's lines do; wide
    // pens have round ends.
    const bool hairline = pen_.width <= 1;
    pen.setCapStyle(hairline ? Qt::FlatCap : Qt::RoundCap);
    pen.setJoinStyle(hairline ? Qt::MiterJoin : Qt::RoundJoin);
    painter_.setPen(pen);
}

void QtCanvas::ApplyBrush() {
    if (brush_.style == BrushStyle::Hollow) {
        ApplyNoBrush();
        return;
    }
    if (appliedBrush_ == PainterBrush::Solid && appliedBrushColour_ == brush_.colour)
        return;
    appliedBrush_ = PainterBrush::Solid;
    appliedBrushColour_ = brush_.colour;
    painter_.setBrush(ToQColor(brush_.colour));
}

void QtCanvas::ApplyNoBrush() {
    if (appliedBrush_ == PainterBrush::None)
        return;
    appliedBrush_ = PainterBrush::None;
    painter_.setBrush(Qt::NoBrush);
}

void QtCanvas::FillSpan(int x, int y, int w, int h, const QColor& colour) {
    if (w > 0 && h > 0)
        painter_.fillRect(QRect(x, y, w, h), colour);
}

bool QtCanvas::FillsMarkQuads() const {
    // A mapped canvas (a printed page) leaves every figure to the painter.
    return mix_ == MixMode::Copy && pen_.style == PenStyle::Null &&
           brush_.style == BrushStyle::Solid && scale_ == 1.0;
}

// Brush marks' quadrilaterals are by far the most figures of a repaint: the
// canvas fills them itself where that gives the painter's pixels.
void QtCanvas::Polygon(std::span<const IntPoint> points) {
    if (points.size() < 2)
        return;
    NoteDrawnPoints(points, PenReach());
    if (FillsMarkQuads() && quadFill_.Fill(points, origin_, brush_.colour))
        return;
    DrawPolygon(points);
}

// An outline with holes, as one path: no line joins its rings.
void QtCanvas::PolyPolygon(std::span<const IntPoint> points,
                           std::span<const std::int32_t> ringSizes) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const std::span<const IntPoint> ring : PolygonRings(points, ringSizes)) {
        NoteDrawnPoints(ring, PenReach());
        path.moveTo(ring[0].x, ring[0].y);
        for (std::size_t i = 1; i < ring.size(); ++i)
            path.lineTo(ring[i].x, ring[i].y);
        path.closeSubpath();
    }
    if (path.isEmpty())
        return;
    ApplyPen();
    ApplyBrush();
    painter_.drawPath(path);
}

void QtCanvas::DrawPolygon(std::span<const IntPoint> points) {
    ApplyPen();
    ApplyBrush();
    const QVarLengthArray<QPoint, 16> run = ToQPoints(points);
    painter_.drawPolygon(run.constData(), int(run.size()), Qt::OddEvenFill);
}

// A run of marks goes to the filler in one call; what it leaves (a mark
// beyond its limits) the painter draws in its turn.
void QtCanvas::Quadrilaterals(std::span<const IntQuad> quads) {
    if (!FillsMarkQuads() || !quadFill_.Fills()) {
        Canvas::Quadrilaterals(quads);
        return;
    }
    if (countsDrawn_) {
        for (const IntQuad& quad : quads)
            NoteDrawnPoints(quad, PenReach());
    }
    while (!quads.empty()) {
        const std::size_t filled = quadFill_.FillRun(quads, origin_, brush_.colour);
        if (filled == quads.size())
            return;
        DrawPolygon(quads[filled]);
        quads = quads.subspan(filled + 1);
    }
}

template <typename Draw> void QtCanvas::StrokeWithPen(Draw draw) {
    const bool styled = pen_.style == PenStyle::Dot || pen_.style == PenStyle::Dash;
    if (styled && !transparent_) {
        // With an opaque background the desktop fills the gaps of a dotted
        // or dashed pen with the (white) background: first the gaps, then
        // the pen's own pattern. Each pixel is touched once, so in XOR a
        // black dotted frame shows by its inverted gaps and drawing it
        // again removes it exactly.
        QPen gaps(Qt::white);
        gaps.setWidth(std::max(1, int(pen_.width)));
        gaps.setCapStyle(Qt::FlatCap);
        if (pen_.style == PenStyle::Dot) {
            gaps.setDashPattern({2, 1});
            gaps.setDashOffset(2);
        } else {
            gaps.setDashPattern({2, 4});
            gaps.setDashOffset(4);
        }
        painter_.setPen(gaps);
        penApplied_ = false;
        draw();
    }
    ApplyPen();
    draw();
}

// Each band paints the marks of its own rows, in their order. Should a band
// meet anything but a mark the filler fills, the marks are all painted here
// once more, over what the bands filled: opaque marks painted again in
// their order leave the same pixels.
void QtCanvas::PaintMarks(const MarkPainter& paint, const IntRect& update) {
    if (bands_ == nullptr || !quadFill_.Fills() || mix_ != MixMode::Copy) {
        paint(*this, update);
        return;
    }
    NoteDrawn(ToQRectF(update), 1);
    // A wide low area (the strip a scroll brings into view) is cut into
    // columns rather than rows: a mark a few pixels across then mostly
    // falls in one band, where rows of a few pixels would have it filled
    // in two.
    constexpr std::int32_t kColumnsFromWidthPerHeight = 4;
    const bool columns = update.Width() >= kColumnsFromWidthPerHeight * update.Height();
    const std::vector<std::int32_t> edges =
        columns ? raster::BandEdges(update.left, update.right, bands_->Threads())
                : raster::BandEdges(update.top, update.bottom, bands_->Threads());
    const auto edge = [&edges](int band) { return edges[std::size_t(band)]; };
    const int count = int(edges.size()) - 1;
    const std::int32_t scale = quadFill_.Scale();
    std::atomic<bool> declined = false;
    bands_->Run(count, [&](int band) {
        const IntRect part = columns
                                 ? IntRect{edge(band), update.top, edge(band + 1), update.bottom}
                                 : IntRect{update.left, edge(band), update.right, edge(band + 1)};
        if (part.IsEmpty())
            return;
        raster::QuadBandCanvas canvas(
            quadFill_,
            {part.left * scale, part.top * scale, part.right * scale, part.bottom * scale},
            origin_);
        paint(canvas, part);
        if (canvas.Declined())
            declined = true;
    });
    if (declined)
        paint(*this, update);
}

void QtCanvas::Polyline(std::span<const IntPoint> points) {
    if (points.size() < 2 || pen_.style == PenStyle::Null)
        return;
    // Piece by piece, so that a long thin outline counts as little of the
    // window as it covers.
    for (std::size_t i = 1; i < points.size(); ++i)
        NoteDrawnPoints(points.subspan(i - 1, 2), PenReach());
    const QVarLengthArray<QPoint, 16> run = ToQPoints(points);
    StrokeWithPen([&] { painter_.drawPolyline(run.constData(), int(run.size())); });
}

void QtCanvas::Line(IntPoint from, IntPoint to) {
    if (pen_.style == PenStyle::Null || from == to)
        return;
    const IntPoint ends[] = {from, to};
    NoteDrawnPoints(ends, PenReach());
    StrokeWithPen([&] { painter_.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y)); });
}

void QtCanvas::Rectangle(const IntRect& rect) {
    const IntRect r = Normalised(rect);
    const int w = r.Width();
    const int h = r.Height();
    if (w <= 0 || h <= 0)
        return;
    const bool fill = brush_.style == BrushStyle::Solid;
    // A hairline outline stays inside the rectangle; a wider pen reaches out.
    NoteDrawn(QRectF(r.left, r.top, w, h),
              PenIsSolidHairline() || pen_.style == PenStyle::Null ? 0 : PenReach());
    if (pen_.style == PenStyle::Null) {
        if (fill)
            FillSpan(r.left, r.top, w - 1, h - 1, ToQColor(brush_.colour));
        return;
    }
    // The inside and the outline are painted apart, so that in the Xor mix
    // mode no pixel is touched twice.
    if (fill)
        FillSpan(r.left + 1, r.top + 1, w - 2, h - 2, ToQColor(brush_.colour));
    if (PenIsSolidHairline()) {
        const QColor ink = ToQColor(pen_.colour);
        FillSpan(r.left, r.top, w, 1, ink);
        if (h > 1)
            FillSpan(r.left, r.bottom - 1, w, 1, ink);
        FillSpan(r.left, r.top + 1, 1, h - 2, ink);
        if (w > 1)
            FillSpan(r.right - 1, r.top + 1, 1, h - 2, ink);
        return;
    }
    ApplyPen();
    ApplyNoBrush();
    painter_.drawRect(QRect(r.left, r.top, w - 1, h - 1));
}

void QtCanvas::RoundRectangle(const IntRect& rect, std::int32_t cornerWidth,
                              std::int32_t cornerHeight) {
    const IntRect r = Normalised(rect);
    if (r.IsEmpty())
        return;
    NoteDrawn(ToQRectF(r), PenReach());
    ApplyPen();
    ApplyBrush();
    painter_.drawRoundedRect(QRect(r.left, r.top, r.Width() - 1, r.Height() - 1), cornerWidth / 2.0,
                             cornerHeight / 2.0, Qt::AbsoluteSize);
}

void QtCanvas::Ellipse(const IntRect& rect) {
    const IntRect r = Normalised(rect);
    if (r.IsEmpty())
        return;
    NoteDrawn(ToQRectF(r), PenReach());
    ApplyPen();
    ApplyBrush();
    painter_.drawEllipse(QRect(r.left, r.top, r.Width() - 1, r.Height() - 1));
}

void QtCanvas::Arc(const IntRect& rect, IntPoint start, IntPoint end) {
    const IntRect r = Normalised(rect);
    if (r.IsEmpty() || pen_.style == PenStyle::Null)
        return;
    NoteDrawn(ToQRectF(r), PenReach());
    // From start to end, anticlockwise; the same point twice is a whole ellipse.
    const double from = ScreenAngle(r, start);
    double span = ScreenAngle(r, end) - from;
    while (span <= 0.0)
        span += 360.0;
    StrokeWithPen([&] {
        painter_.drawArc(QRect(r.left, r.top, r.Width() - 1, r.Height() - 1),
                         int(std::lround(from * 16.0)), int(std::lround(span * 16.0)));
    });
}

void QtCanvas::SelectFont(const LogicalFont& font) {
    font_.emplace(font);
}

void QtCanvas::SetTextColour(Colour colour) {
    textColour_ = colour;
}

// Character by character, each at its start, turned about p by the
// escapement.
void QtCanvas::TextOut(IntPoint p, std::string_view text) {
    if (text.empty())
        return;
    const RealisedFont& font = CurrentFont();
    const QString s = Cp1252ToQString(text);
    const std::vector<int> starts = font.CharacterStarts(text);
    painter_.save();
    painter_.translate(p.x, p.y);
    if (font.Escapement() != 0)
        painter_.rotate(-font.Escapement() / 10.0);
    // Glyphs may reach out of their cells (slanted faces, accents).
    NoteDrawn(QRectF(0, 0, font.Width(text), font.CellHeight()), font.CellHeight() / 2.0 + 2);
    if (!transparent_)
        painter_.fillRect(QRect(0, 0, font.Width(text), font.CellHeight()), Qt::white);
    painter_.setFont(font.Font());
    painter_.setPen(ToQColor(textColour_));
    const int baseline = font.Metrics().ascent;
    for (qsizetype i = 0; i < s.size(); ++i)
        painter_.drawText(QPoint(starts[std::size_t(i)], baseline), QString(s[i]));
    painter_.restore();
    penApplied_ = false;
    appliedBrush_ = PainterBrush::Unknown;
}

IntSize QtCanvas::TextExtent(std::string_view text) {
    const RealisedFont& font = CurrentFont();
    return {font.Width(text), font.CellHeight()};
}

TextMetrics QtCanvas::GetTextMetrics() {
    return CurrentFont().Metrics();
}

void QtCanvas::SetWindowOrigin(IntPoint origin) {
    origin_ = origin;
    ApplyTransform();
}

void QtCanvas::SetIsotropicMapping(const IsotropicMapping& mapping) {
    scale_ = mapping.Scale();
    ApplyTransform();
}

void QtCanvas::ApplyTransform() {
    painter_.setWorldTransform(
        QTransform(scale_, 0, 0, scale_, -origin_.x * scale_, -origin_.y * scale_));
}

void QtCanvas::Erase(const QRect& area, Colour colour) {
    if (countsDrawn_)
        drawn_ += area;
    painter_.save();
    painter_.resetTransform();
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.fillRect(area, ToQColor(colour));
    painter_.restore();
}

} // namespace zolt::qt
