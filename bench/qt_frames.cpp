// How long the transform frames take: one step of a frame that follows the
// pointer (remove the old dotted outline, draw the new one, in XOR) on a
// full-screen window, and turning a stroke of the most marks a stroke holds.

#include "brush/Stroke.h"
#include "editor/WorkingOptions.h"
#include "editor/frames/DragFrame.h"
#include "editor/frames/RotateFrame.h"
#include "qt/QtOffscreenWindow.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cmath>

namespace zolt {
namespace {

// A drag frame round a large selection, moved one pixel right per step.
void FrameStep(benchmark::State& state) {
    qt::QtOffscreenWindow window({1920, 1080});
    window.RenderAll();
    const WorkingOptions options;
    const FrameContext context{{0, 0}, options, false};
    DragFrame frame;
    frame.Start({100, 100, 1800, 1000}, {500, 500}, {0, 0});
    int x = 500;
    for (auto _ : state) {
        std::unique_ptr<Canvas> canvas = window.ImmediateCanvas();
        frame.Track(*canvas, {x, 500}, context);
        x = x == 600 ? 500 : x + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FrameStep)->Unit(benchmark::kMicrosecond);

void RotateFullStroke(benchmark::State& state) {
    Stroke stroke;
    for (int i = 0; i < 16380; ++i) {
        const double t = i * 0.01;
        stroke.AddMark(BrushMark(100 + 300 * std::cos(t), 100 + 200 * std::sin(t),
                                 110 + 300 * std::cos(t), 110 + 200 * std::sin(t), kBlack));
    }
    stroke.RecomputeBounds();
    for (auto _ : state) {
        stroke.Rotate(0.01, 400, 300);
        benchmark::DoNotOptimize(stroke.bounds);
    }
    state.SetItemsProcessed(state.iterations() * 16380);
}
BENCHMARK(RotateFullStroke)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zolt

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
