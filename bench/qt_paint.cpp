// How fast the Qt adapter paints brush strokes.
//
// BM_RepaintZolt: a full repaint (erase + paint) of a drawing of 1,000,000
// brush marks into a 1920x1080 offscreen drawing window, through the
// program's own drawing window, painter, strokes and canvas.
// BM_RepaintQPainter and BM_RepaintCairo: the same quadrilaterals filled by
// a bare QPainter loop and by cairo (when the build found it) on an image of
// the same size and format, erase included; these are the baselines.
// BM_PointerMoveToPixel: the time from one pointer move sent to the real
// drawing window widget, with the brush drawing, to its quadrilateral being
// in the window's backing image.
//
// Run:  <build dir>/bench/qt_paint --benchmark_min_time=1
// (--benchmark_repetitions=5 gives steadier figures). It runs on the
// offscreen platform unless QT_QPA_PLATFORM names another.
#include "brush/MarkQuads.h"
#include "brush/Stroke.h"
#include "platform/testing/ScriptedDesktop.h"
#include "qt/QtDrawingWindow.h"
#include "qt/QtFrame.h"
#include "qt/QtOffscreenWindow.h"
#include "resources/Menu20.h"
#include "shell20/Application20.h"
#include "shell20/frame/FrameWindow.h"
#include "shell20/window/DetachedDrawingWindow.h"
#include "shell20/window/DrawingWindow.h"

#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#ifdef ZOLT_BENCH_CAIRO
#include <cairo.h>
#endif

namespace zolt::qt {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kTotalMarks = 1'000'000;

// A small deterministic generator, so every run paints the same drawing.
class Generator {
public:
    std::uint32_t Next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return std::uint32_t(state_ >> 33);
    }
    // Uniform in [lo, hi).
    double Between(double lo, double hi) { return lo + (hi - lo) * (Next() / 2147483648.0); }

private:
    std::uint64_t state_ = 0x5eed;
};

// Strokes of 16,380 marks (the last one shorter) wandering over the window:
// the nib is 2-12 px long and turns slowly, the path moves 1-4 px a mark,
// and the colour changes every few hundred to few thousand marks.
std::vector<std::unique_ptr<Stroke>> MakeStrokes() {
    Generator g;
    std::vector<std::unique_ptr<Stroke>> strokes;
    for (int left = kTotalMarks; left > 0; left -= MarkCollection::kMaxMarks) {
        auto stroke = std::make_unique<Stroke>();
        double x = g.Between(0, kWidth), y = g.Between(0, kHeight);
        double heading = g.Between(0, 2 * kPi);
        double nibAngle = g.Between(0, kPi);
        double halfSize = g.Between(1, 6);
        Colour colour;
        int runLeft = 0;
        const int count = std::min(left, int(MarkCollection::kMaxMarks));
        for (int i = 0; i < count; ++i) {
            if (runLeft-- <= 0) {
                colour = {std::uint8_t(g.Next()), std::uint8_t(g.Next()), std::uint8_t(g.Next())};
                runLeft = int(g.Between(200, 3000));
            }
            heading += g.Between(-0.3, 0.3);
            nibAngle += g.Between(-0.1, 0.1);
            halfSize = std::clamp(halfSize + g.Between(-0.5, 0.5), 1.0, 6.0);
            const double step = g.Between(1, 4);
            x += step * std::cos(heading);
            y += step * std::sin(heading);
            if (x < 0 || x > kWidth)
                heading = kPi - heading;
            if (y < 0 || y > kHeight)
                heading = -heading;
            x = std::clamp(x, 0.0, double(kWidth));
            y = std::clamp(y, 0.0, double(kHeight));
            const double dx = halfSize * std::cos(nibAngle), dy = halfSize * std::sin(nibAngle);
            stroke->AddMark(BrushMark(x - dx, y - dy, x + dx, y + dy, colour));
        }
        stroke->RecomputeBounds();
        stroke->SetSelected(false);
        strokes.push_back(std::move(stroke));
    }
    return strokes;
}

// The quadrilaterals a full repaint fills, in painting order, as the
// baselines draw them.
struct Quad {
    QPoint points[4];
    Colour colour;
};

std::vector<Quad> QuadsOf(const std::vector<std::unique_ptr<Stroke>>& strokes) {
    std::vector<Quad> quads;
    quads.reserve(kTotalMarks);
    for (const auto& stroke : strokes) {
        NibEnds previous = stroke->marks[0].GetEnds();
        for (int i = 1; i < stroke->MarkCount(); ++i) {
            const BrushMark& mark = stroke->marks[i];
            const std::array<IntPoint, 4> q = MarkQuad(previous, mark);
            Quad quad;
            for (int k = 0; k < 4; ++k)
                quad.points[k] = QPoint(q[k].x, q[k].y);
            quad.colour = mark.GetColour();
            quads.push_back(quad);
            previous = mark.GetEnds();
        }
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

void BM_RepaintZolt(benchmark::State& state) {
    testing::ScriptedDesktop desktop;
    DetachedDrawingWindow drawing(desktop, WorkingOptions{});
    QtOffscreenWindow window({kWidth, kHeight});
    drawing.Get().Attach(window);
    window.SetHandler(&drawing.Get());
    std::vector<std::unique_ptr<Stroke>> strokes = MakeStrokes();
    const std::vector<Quad> quads = QuadsOf(strokes);
    for (auto& stroke : strokes) {
        if (!drawing.Get().Drawing().Append(std::move(stroke)))
            state.SkipWithError("the drawing is full");
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(window.RenderAll().constBits());
    state.SetItemsProcessed(state.iterations() * kTotalMarks);
    state.counters["pixels != QPainter"] =
        DifferingPixels(window.Image(), QPainterReference(quads));
}
BENCHMARK(BM_RepaintZolt)->Unit(benchmark::kMillisecond);

void BM_RepaintQPainter(benchmark::State& state) {
    const std::vector<Quad> quads = QuadsOf(MakeStrokes());
    // The backing screen's format.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        PaintWithQPainter(image, quads);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kTotalMarks);
}
BENCHMARK(BM_RepaintQPainter)->Unit(benchmark::kMillisecond);

#ifdef ZOLT_BENCH_CAIRO
void BM_RepaintCairo(benchmark::State& state) {
    const std::vector<Quad> quads = QuadsOf(MakeStrokes());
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
BENCHMARK(BM_RepaintCairo)->Unit(benchmark::kMillisecond);
#endif

void SendMouse(QWidget* view, QEvent::Type type, QPoint p, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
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
void BM_PointerMoveToPixel(benchmark::State& state) {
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
BENCHMARK(BM_PointerMoveToPixel)->UseManualTime()->Unit(benchmark::kMicrosecond);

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
