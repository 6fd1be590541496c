// How fast the Qt adapter paints brush strokes.
//
// BM_RepaintZolt: a full repaint (erase + paint) of a drawing of 1,000,000
// brush marks into a 1920x1080 offscreen drawing window, through the
// program's own drawing window, painter, strokes and canvas (and its
// quadrilateral filler). /marks is the benchmark drawing (a nib of 2-12 px,
// marks 1-4 px apart), /large_nib the same paths with a nib 49 px long and
// marks 3 px apart, where filling outweighs the work per mark. threads:N
// paints the marks in N horizontal bands at once, the painting thread one of
// them (1: the painting thread alone).
// BM_RepaintQPainter, BM_RepaintCairo and BM_RepaintAgg: the same
// quadrilaterals filled by a bare QPainter loop, by cairo and by AGG's
// aliased scanline fill (those two when the build found them) on an image
// of the same size and format, erase included; these are the baselines.
// "pixels != QPainter" counts the pixels that differ from the QPainter loop.
// BM_SpanFloor: the spans of pixels the filler sets for the same
// quadrilaterals (worked out beforehand), written with plain stores after
// the same erase: what a repaint costs at the least without changing what
// is drawn.
// BM_SpanFloorInBands: the same spans cut into bands of rows holding equal
// numbers of pixels, each erased and written by one of N paint threads at
// once: how far N threads can speed up these writes on this machine.
// BM_QuadFiller: the same quadrilaterals handed straight to the filler, a
// run of one colour at a time, after the same erase (no window, strokes or
// canvas); "pixels != spans" counts the pixels that differ from the spans
// the span floor writes.
// BM_ScrollStep: one step of the scroll bar (50 px) of a drawing window on
// the screen showing the benchmark drawing, until it is painted and shown.
// BM_LoadBenchmarkDrawing: reading the benchmark drawing's file (saved
// once to /tmp) into a drawing; BM_OpenToFirstPaint: reading it into a
// drawing window of the frame's default size (1024 x 740; the window itself
// is smaller) as File > Open does and its first complete paint (what the
// window has pending after the read, painted), on as many threads as the
// program may use; "pixels != full paint" counts the pixels of that paint
// that differ from a full paint of the window after it.
// BM_PointerMoveToBackingImage: the time from one pointer move sent to the
// real drawing window widget, with the brush drawing, to its quadrilateral
// being in the window's backing image. It stops there, before the screen:
// the time to the pixels on the screen is move_to_screen's (bench/screen).
//
// Run:  <build dir>/bench/qt_paint --benchmark_min_time=1
// (--benchmark_repetitions=5 gives steadier figures). It runs on the
// offscreen platform unless QT_QPA_PLATFORM names another.
#include "BenchmarkDrawing.h"
#include "brush/Stroke.h"
#include "editor/commands/FileCommands.h"
#include "io/DrawingFile.h"
#include "io/ObjectRegistry.h"
#include "platform/headless/ScriptedDesktop.h"
#include "qt/QtDrawingWindow.h"
#include "qt/QtFrame.h"
#include "qt/QtOffscreenWindow.h"
#include "qt/QtResources.h"
#include "raster/QuadBands.h"
#include "raster/QuadFiller.h"
#include "resources/Menu20.h"
#include "shell20/Application20.h"
#include "shell20/frame/FrameWindow.h"
#include "shell20/window/DetachedDrawingWindow.h"
#include "shell20/window/DrawingWindow.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#ifdef ZOLT_BENCH_CAIRO
#include <cairo.h>
#endif
#ifdef ZOLT_BENCH_AGG
#include <agg_pixfmt_rgba.h>
#include <agg_rasterizer_scanline_aa.h>
#include <agg_renderer_base.h>
#include <agg_renderer_scanline.h>
#include <agg_scanline_bin.h>
#endif

namespace zolt::qt {
namespace {

using bench::BenchmarkNib;
using bench::kDrawingHeight;
using bench::kDrawingMarks;
using bench::kDrawingWidth;
using bench::kLargeNib;
using bench::kVaryingNib;
using bench::MakeStrokes;

constexpr int kWidth = kDrawingWidth;
constexpr int kHeight = kDrawingHeight;
constexpr int kTotalMarks = kDrawingMarks;

// The quadrilaterals a full repaint fills, in painting order, as the
// baselines draw them.
struct Quad {
    QPoint points[4];
    Colour colour;
};

std::vector<Quad> QuadsOf(const std::vector<std::unique_ptr<Stroke>>& strokes) {
    std::vector<Quad> quads;
    quads.reserve(kTotalMarks);
    for (const bench::MarkQuadrilateral& q : bench::QuadrilateralsOf(strokes)) {
        Quad quad;
        for (int k = 0; k < 4; ++k)
            quad.points[k] = QPoint(q.corners[k].x, q.corners[k].y);
        quad.colour = q.colour;
        quads.push_back(quad);
    }
    return quads;
}

void PaintWithQPainter(QImage& image, const std::vector<Quad>& quads) {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    Colour current{1, 2, 3};
    painter.setBrush(QColor(current.red, current.green, current.blue));
    for (const Quad& quad : quads) {
        if (quad.colour != current) {
            current = quad.colour;
            painter.setBrush(QColor(current.red, current.green, current.blue));
        }
        painter.drawPolygon(quad.points, 4, Qt::OddEvenFill);
    }
}

// Pixels (of the colour bits) that differ between two images of one size.
double DifferingPixels(const QImage& a, const QImage& b) {
    long differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            differing += ((pa[x] ^ pb[x]) & 0xffffff) != 0;
    }
    return double(differing);
}

QImage QPainterReference(const std::vector<Quad>& quads) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    PaintWithQPainter(image, quads);
    return image;
}

// The benchmark drawing in a detached drawing window over an offscreen
// window of the benchmark's size, as zoltcli render paints it.
class OffscreenDrawing {
public:
    explicit OffscreenDrawing(const BenchmarkNib& nib) : window_({kWidth, kHeight}) {
        drawing_.Get().Attach(window_);
        window_.SetHandler(&drawing_.Get());
        std::vector<std::unique_ptr<Stroke>> strokes = MakeStrokes(nib);
        quads_ = QuadsOf(strokes);
        for (auto& stroke : strokes)
            full_ = !drawing_.Get().Drawing().Append(std::move(stroke)) || full_;
    }

    bool Full() const { return full_; }
    QtOffscreenWindow& Window() { return window_; }
    DrawingEditor& Editor() { return drawing_.Get().Editor(); }
    const std::vector<Quad>& Quads() const { return quads_; }

private:
    testing::ScriptedDesktop desktop_;
    DetachedDrawingWindow drawing_{desktop_, WorkingOptions{}};
    QtOffscreenWindow window_;
    std::vector<Quad> quads_;
    bool full_ = false;
};

void BM_RepaintZolt(benchmark::State& state, BenchmarkNib nib) {
    OffscreenDrawing drawing(nib);
    if (drawing.Full())
        state.SkipWithError("the drawing is full");
    drawing.Window().SetPaintThreads(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(drawing.Window().RenderAll().constBits());
    state.SetItemsProcessed(state.iterations() * kTotalMarks);
    state.counters["pixels != QPainter"] =
        DifferingPixels(drawing.Window().Image(), QPainterReference(drawing.Quads()));
}
BENCHMARK_CAPTURE(BM_RepaintZolt, marks, kVaryingNib)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RepaintZolt, large_nib, kLargeNib)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond);

// The same repaint with the window zoomed out to 1/16: the whole drawing
// in a corner of the window, every quadrilateral's corners mapped to the
// screen and filled. It must take no longer than the repaint at 100 %.
void BM_RepaintZoltZoomedOut(benchmark::State& state, BenchmarkNib nib) {
    OffscreenDrawing drawing(nib);
    if (drawing.Full())
        state.SkipWithError("the drawing is full");
    drawing.Window().SetPaintThreads(int(state.range(0)));
    drawing.Editor().ZoomAbout(1.0 / 16, {0, 0});
    for (auto _ : state)
        benchmark::DoNotOptimize(drawing.Window().RenderAll().constBits());
    state.SetItemsProcessed(state.iterations() * kTotalMarks);
}
BENCHMARK_CAPTURE(BM_RepaintZoltZoomedOut, marks, kVaryingNib)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond);

void BM_RepaintQPainter(benchmark::State& state, BenchmarkNib nib) {
    const std::vector<Quad> quads = QuadsOf(MakeStrokes(nib));
    // The backing screen's format.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        PaintWithQPainter(image, quads);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kTotalMarks);
}
BENCHMARK_CAPTURE(BM_RepaintQPainter, marks, kVaryingNib)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RepaintQPainter, large_nib, kLargeNib)->Unit(benchmark::kMillisecond);

// A span the filler sets, with its pixel.
struct PaintedSpan {
    std::int32_t y;
    std::int32_t left;
    std::int32_t right;
    std::uint32_t pixel;
};

std::vector<PaintedSpan> SpansOf(const std::vector<std::unique_ptr<Stroke>>& strokes,
                                 QImage& image) {
    const raster::QuadFiller filler(
        raster::PixelRows{reinterpret_cast<std::uint32_t*>(image.bits()), image.bytesPerLine() / 4,
                          image.width(), image.height()},
        {0, 0, image.width(), image.height()});
    std::vector<PaintedSpan> spans;
    std::vector<raster::QuadFiller::Span> quadSpans;
    for (const bench::MarkQuadrilateral& q : bench::QuadrilateralsOf(strokes)) {
        quadSpans.clear();
        filler.SpansOf(q.corners, {0, 0, image.width(), image.height()}, quadSpans);
        const std::uint32_t pixel = QColor(q.colour.red, q.colour.green, q.colour.blue).rgb();
        for (const raster::QuadFiller::Span& span : quadSpans)
            spans.push_back({span.y, span.left, span.right, pixel});
    }
    return spans;
}

// Writes the spans with plain stores, pixel by pixel: the floor's work.
void WriteSpans(std::uint32_t* first, std::ptrdiff_t stride, std::span<const PaintedSpan> spans) {
    for (const PaintedSpan& span : spans) {
        std::uint32_t* const row = first + stride * span.y;
        for (std::int32_t x = span.left; x < span.right; ++x)
            row[x] = span.pixel;
    }
}

void BM_SpanFloor(benchmark::State& state, BenchmarkNib nib) {
    const std::vector<std::unique_ptr<Stroke>> strokes = MakeStrokes(nib);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const std::vector<PaintedSpan> spans = SpansOf(strokes, image);
    auto* const first = reinterpret_cast<std::uint32_t*>(image.bits());
    const std::ptrdiff_t stride = image.bytesPerLine() / 4;
    for (auto _ : state) {
        image.fill(Qt::white);
        WriteSpans(first, stride, spans);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kTotalMarks);
    state.counters["spans"] = double(spans.size());
    state.counters["pixels != QPainter"] =
        DifferingPixels(image, QPainterReference(QuadsOf(strokes)));
}
BENCHMARK_CAPTURE(BM_SpanFloor, marks, kVaryingNib)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SpanFloor, large_nib, kLargeNib)->Unit(benchmark::kMillisecond);

// The span floor on N threads: the same spans cut into N bands of rows that
// hold equal numbers of pixels, each band erased and written by one of the
// paint threads at once. No mark is cut and no band waits for another's
// work, so this is what N threads reach at best on this machine for the
// writes a repaint makes.
void BM_SpanFloorInBands(benchmark::State& state, BenchmarkNib nib) {
    const int threads = int(state.range(0));
    const std::vector<std::unique_ptr<Stroke>> strokes = MakeStrokes(nib);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const std::vector<PaintedSpan> spans = SpansOf(strokes, image);
    // Rows where each band starts, so that the bands hold equal pixels.
    std::vector<double> rowPixels(kHeight, double(kWidth));
    for (const PaintedSpan& span : spans)
        rowPixels[std::size_t(span.y)] += span.right - span.left;
    double total = 0;
    for (double pixels : rowPixels)
        total += pixels;
    std::vector<int> edges{0};
    double sum = 0;
    for (int y = 0; y < kHeight; ++y) {
        sum += rowPixels[std::size_t(y)];
        if (int(edges.size()) < threads && sum >= total * double(edges.size()) / threads)
            edges.push_back(y + 1);
    }
    edges.resize(std::size_t(threads), kHeight);
    edges.push_back(kHeight);
    std::vector<std::vector<PaintedSpan>> bands{std::size_t(threads)};
    for (const PaintedSpan& span : spans) {
        const auto band = std::upper_bound(edges.begin(), edges.end(), span.y) - edges.begin() - 1;
        bands[std::size_t(band)].push_back(span);
    }
    auto* const first = reinterpret_cast<std::uint32_t*>(image.bits());
    const std::ptrdiff_t stride = image.bytesPerLine() / 4;
    const std::uint32_t white = QColor(Qt::white).rgb();
    raster::QuadBands pool(threads);
    const std::function<void(int)> paintBand = [&](int band) {
        for (int y = edges[std::size_t(band)]; y < edges[std::size_t(band) + 1]; ++y)
            std::fill(first + stride * y, first + stride * y + kWidth, white);
        WriteSpans(first, stride, bands[std::size_t(band)]);
    };
    for (auto _ : state) {
        pool.Run(threads, paintBand);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kTotalMarks);
    state.counters["pixels != QPainter"] =
        DifferingPixels(image, QPainterReference(QuadsOf(strokes)));
}
BENCHMARK_CAPTURE(BM_SpanFloorInBands, marks, kVaryingNib)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SpanFloorInBands, large_nib, kLargeNib)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond);

// The quadrilaterals of the benchmark drawing handed straight to the filler
// a run of one colour at a time, after the same erase: the repaint without
// the window, the strokes and the canvas.
void BM_QuadFiller(benchmark::State& state, BenchmarkNib nib) {
    const std::vector<std::unique_ptr<Stroke>> strokes = MakeStrokes(nib);
    const std::vector<bench::MarkQuadrilateral> quads = bench::QuadrilateralsOf(strokes);
    struct Run {
        std::vector<IntQuad> quads;
        std::uint32_t pixel;
    };
    std::vector<Run> runs;
    for (const bench::MarkQuadrilateral& q : quads) {
        const std::uint32_t pixel = QColor(q.colour.red, q.colour.green, q.colour.blue).rgb();
        if (runs.empty() || runs.back().pixel != pixel)
            runs.push_back({{}, pixel});
        runs.back().quads.push_back(q.corners);
    }
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const IntRect all{0, 0, kWidth, kHeight};
    const raster::QuadFiller filler(
        raster::PixelRows{reinterpret_cast<std::uint32_t*>(image.bits()), image.bytesPerLine() / 4,
                          image.width(), image.height()},
        all);
    for (auto _ : state) {
        image.fill(Qt::white);
        for (const Run& run : runs)
            filler.FillRun(run.quads, {0, 0}, 1, run.pixel, all);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kTotalMarks);
    // Against the spans the span floor writes (the painter's pixels there).
    QImage bySpans(kWidth, kHeight, QImage::Format_RGB32);
    bySpans.fill(Qt::white);
    for (const PaintedSpan& span : SpansOf(strokes, bySpans)) {
        auto* const row = reinterpret_cast<std::uint32_t*>(bySpans.scanLine(span.y));
        std::fill(row + span.left, row + span.right, span.pixel);
    }
    state.counters["pixels != spans"] = DifferingPixels(image, bySpans);
}
BENCHMARK_CAPTURE(BM_QuadFiller, marks, kVaryingNib)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QuadFiller, large_nib, kLargeNib)->Unit(benchmark::kMillisecond);

#ifdef ZOLT_BENCH_CAIRO
void BM_RepaintCairo(benchmark::State& state, BenchmarkNib nib) {
    const std::vector<Quad> quads = QuadsOf(MakeStrokes(nib));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    for (auto _ : state) {
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        Colour current{1, 2, 3};
        cairo_set_source_rgb(cr, current.red / 255.0, current.green / 255.0, current.blue / 255.0);
        for (const Quad& quad : quads) {
            if (quad.colour != current) {
                current = quad.colour;
                cairo_set_source_rgb(cr, current.red / 255.0, current.green / 255.0,
                                     current.blue / 255.0);
            }
            cairo_move_to(cr, quad.points[0].x(), quad.points[0].y());
            for (int k = 1; k < 4; ++k)
                cairo_line_to(cr, quad.points[k].x(), quad.points[k].y());
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
    }
    state.SetItemsProcessed(state.iterations() * kTotalMarks);
    const QImage painted(cairo_image_surface_get_data(surface), kWidth, kHeight,
                         cairo_image_surface_get_stride(surface), QImage::Format_RGB32);
    state.counters["pixels != QPainter"] = DifferingPixels(painted, QPainterReference(quads));
    cairo_surface_destroy(surface);
}
BENCHMARK_CAPTURE(BM_RepaintCairo, marks, kVaryingNib)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RepaintCairo, large_nib, kLargeNib)->Unit(benchmark::kMillisecond);
#endif

#ifdef ZOLT_BENCH_AGG
// AGG's scanline rasterizer with binary scanlines (no coverage): cells
// covered less than half are left out, which comes close to the painter's
// pixel-centre rule.
void BM_RepaintAgg(benchmark::State& state, BenchmarkNib nib) {
    using PixelFormat = agg::pixfmt_bgra32; // RGB32 in memory, little-endian
    using Base = agg::renderer_base<PixelFormat>;
    const std::vector<Quad> quads = QuadsOf(MakeStrokes(nib));
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    agg::rendering_buffer buffer(image.bits(), kWidth, kHeight, int(image.bytesPerLine()));
    PixelFormat pixels(buffer);
    Base base(pixels);
    agg::renderer_scanline_bin_solid<Base> solid(base);
    agg::rasterizer_scanline_aa<> rasterizer;
    rasterizer.filling_rule(agg::fill_even_odd);
    rasterizer.gamma(agg::gamma_threshold(0.5));
    agg::scanline_bin scanline;
    for (auto _ : state) {
        base.clear(agg::rgba8(255, 255, 255));
        for (const Quad& quad : quads) {
            rasterizer.reset();
            rasterizer.move_to_d(quad.points[0].x(), quad.points[0].y());
            for (int k = 1; k < 4; ++k)
                rasterizer.line_to_d(quad.points[k].x(), quad.points[k].y());
            solid.color(agg::rgba8(quad.colour.red, quad.colour.green, quad.colour.blue));
            agg::render_scanlines(rasterizer, scanline, solid);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kTotalMarks);
    state.counters["pixels != QPainter"] = DifferingPixels(image, QPainterReference(quads));
}
BENCHMARK_CAPTURE(BM_RepaintAgg, marks, kVaryingNib)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RepaintAgg, large_nib, kLargeNib)->Unit(benchmark::kMillisecond);
#endif

// One step of the vertical scroll bar (50 px) of a drawing window on the
// screen showing the benchmark drawing at 1920 x 1080, until the window has
// painted what came into view and shown it; the steps go down and up in
// turn. Before a step moved the window's image, every step repainted the
// whole window: BM_RepaintZolt/marks/threads:1.
void BM_ScrollStep(benchmark::State& state) {
    QtCursorSet cursors;
    testing::ScriptedDesktop desktop;
    DetachedDrawingWindow drawing(desktop, WorkingOptions{});
    QtDrawingWindow window(cursors, &drawing.Get());
    drawing.Get().Attach(window);
    for (auto& stroke : MakeStrokes()) {
        if (!drawing.Get().Drawing().Append(std::move(stroke)))
            state.SkipWithError("the drawing is full");
    }
    window.show();
    QCoreApplication::processEvents();
    const QSize bars = window.size() - window.viewport()->size();
    window.resize(QSize(kWidth, kHeight) + bars);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    window.PaintPending();
    QScrollBar* bar = window.verticalScrollBar();
    bool down = true;
    for (auto _ : state) {
        bar->triggerAction(down ? QAbstractSlider::SliderSingleStepAdd
                                : QAbstractSlider::SliderSingleStepSub);
        QCoreApplication::processEvents();
        window.PaintPending();
        down = !down;
    }
    state.counters["window width"] = window.BackingImage().width();
    state.counters["window height"] = window.BackingImage().height();
}
BENCHMARK(BM_ScrollStep)->Unit(benchmark::kMillisecond);

// The benchmark drawing as a drawing file, written once.
const std::string& BenchmarkDrawingFile() {
    static const std::string path = [] {
        const std::string p = "/tmp/zolt-bench-qt-paint.zld";
        Drawing drawing;
        for (auto& stroke : MakeStrokes())
            (void)drawing.Append(std::move(stroke));
        (void)SaveDrawingFile(p, ObjectRegistry::Edition20(), drawing);
        return p;
    }();
    return path;
}

void BM_LoadBenchmarkDrawing(benchmark::State& state) {
    const ObjectRegistry registry = ObjectRegistry::Edition20();
    for (auto _ : state) {
        Drawing drawing;
        if (LoadDrawingFile(BenchmarkDrawingFile(), registry, drawing))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(drawing.Count());
        // Freeing the drawing is not reading it (nor is it timed in
        // BM_OpenToFirstPaint).
        state.PauseTiming();
        drawing.FreeAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadBenchmarkDrawing)->Unit(benchmark::kMillisecond);

// Opens the benchmark drawing into the window as File > Open reads it and
// paints what the window has pending after it: its first complete paint.
bool OpenAndPaint(DetachedDrawingWindow& drawing, QtOffscreenWindow& window) {
    drawing.Get().Attach(window);
    window.SetHandler(&drawing.Get());
    drawing.Get().Editor().Files().Load(BenchmarkDrawingFile());
    window.PaintPending();
    return drawing.Get().Drawing().Count() > 0;
}

void BM_OpenToFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        testing::ScriptedDesktop desktop;
        DetachedDrawingWindow drawing(desktop, WorkingOptions{});
        QtOffscreenWindow window({1024, 740});
        if (!OpenAndPaint(drawing, window))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(window.Image().constBits());
        state.PauseTiming();
        drawing.Get().Drawing().FreeAll();
        state.ResumeTiming();
    }
    // The first paint must be every pixel of a full paint of the window.
    testing::ScriptedDesktop desktop;
    DetachedDrawingWindow drawing(desktop, WorkingOptions{});
    QtOffscreenWindow window({1024, 740});
    OpenAndPaint(drawing, window);
    const QImage first = window.Image().copy();
    state.counters["pixels != full paint"] = DifferingPixels(first, window.RenderAll());
}
BENCHMARK(BM_OpenToFirstPaint)->Unit(benchmark::kMillisecond);

// The window reads the pointer from the system when it handles a message,
// so the system's pointer goes there first, as the user's hand takes it.
void SendMouse(QWidget* view, QEvent::Type type, QPoint p, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    QCursor::setPos(view->mapToGlobal(p));
    QMouseEvent event(type, QPointF(p), QPointF(view->mapToGlobal(p)), button, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(view, &event);
}

// The brush drags along one row of the real drawing window of the real
// program, 8 px per used sample. Each iteration sends two moves: the brush
// uses every second sample, so the first (untimed) is passed over and the
// second (timed) paints its quadrilateral. At the end of the row the stroke
// ends, the drawing is emptied and repainted blank, and a new stroke starts,
// all untimed. The clock moves 10 ms a move, so the delay gate is open.
void BM_PointerMoveToBackingImage(benchmark::State& state) {
    QtFrame frame{Menu20(), EditHotKeys()};
    testing::ScriptedDesktop desktop;
    Application20 application(frame, desktop);
    frame.SetHandler(application.Frame());
    application.Start({});
    frame.resize(1280, 900);
    frame.show();
    frame.ClientArea().activeSubWindow()->showMaximized();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    DrawingWindow& drawing = *application.FrameLogic().ActiveDrawingWindow();
    QtDrawingWindow& widget = *frame.ChildWidget(drawing);
    QWidget* view = widget.viewport();
    const QImage& image = widget.BackingImage();

    constexpr int kStep = 8;
    constexpr int kMargin = 40;
    const int y = image.height() / 2;
    const int right = image.width() - kMargin;
    int x = kMargin;
    SendMouse(view, QEvent::MouseButtonPress, {x, y}, Qt::LeftButton, Qt::LeftButton);

    std::vector<double> microseconds;
    long painted = 0;
    for (auto _ : state) {
        if (x + kStep > right) {
            SendMouse(view, QEvent::MouseButtonRelease, {x, y}, Qt::LeftButton, Qt::NoButton);
            QCoreApplication::processEvents();
            drawing.Drawing().FreeAll();
            widget.InvalidateAll(true);
            widget.PaintPending();
            x = kMargin;
            desktop.clock.Advance(10);
            SendMouse(view, QEvent::MouseButtonPress, {x, y}, Qt::LeftButton, Qt::LeftButton);
        }
        desktop.clock.Advance(10);
        SendMouse(view, QEvent::MouseMove, {x + kStep / 2, y}, Qt::NoButton, Qt::LeftButton);
        desktop.clock.Advance(10);
        // Halfway between the last used sample and this one: inside the new
        // quadrilateral, outside every earlier one.
        const QPoint probe(x + kStep / 2, y);
        const bool blank = (image.pixel(probe) & 0xffffff) == 0xffffff;
        const auto start = std::chrono::steady_clock::now();
        SendMouse(view, QEvent::MouseMove, {x + kStep, y}, Qt::NoButton, Qt::LeftButton);
        const auto end = std::chrono::steady_clock::now();
        painted += blank && (image.pixel(probe) & 0xffffff) != 0xffffff;
        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        microseconds.push_back(seconds * 1e6);
        x += kStep;
    }
    SendMouse(view, QEvent::MouseButtonRelease, {x, y}, Qt::LeftButton, Qt::NoButton);

    std::sort(microseconds.begin(), microseconds.end());
    if (!microseconds.empty()) {
        state.counters["median us"] = microseconds[microseconds.size() / 2];
        state.counters["p99 us"] = microseconds[microseconds.size() * 99 / 100];
    }
    state.counters["painted"] = double(painted) / double(std::max<long>(1, state.iterations()));
    state.counters["window width"] = image.width();
    frame.Quit();
}
BENCHMARK(BM_PointerMoveToBackingImage)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zolt::qt

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
