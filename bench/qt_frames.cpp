// How long the transform frames take. FrameStep: one step of the drag
// frame, as the pointer tool takes it from a pointer move: the old dotted
// outline removed and the new one drawn in XOR on a 1920x1080 offscreen
// drawing window showing the benchmark drawing (1,000,000 marks), one
// stroke of 16,380 marks of it selected and dragged by one of its marks.
// RotateFullStroke: turning a stroke of the most marks a stroke holds.

#include "BenchmarkDrawing.h"
#include "brush/Stroke.h"
#include "editor/WorkingOptions.h"
#include "platform/headless/ScriptedDesktop.h"
#include "qt/QtOffscreenWindow.h"
#include "shell20/window/DetachedDrawingWindow.h"
#include "shell20/window/DrawingWindow.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cmath>

namespace zolt {
namespace {

// The pointer tool holds the left button down on the selected stroke and
// moves one pixel right per step, then back.
void FrameStep(benchmark::State& state) {
    testing::ScriptedDesktop desktop;
    DetachedDrawingWindow drawing(desktop, WorkingOptions{});
    qt::QtOffscreenWindow window({bench::kDrawingWidth, bench::kDrawingHeight});
    drawing.Get().Attach(window);
    window.SetHandler(&drawing.Get());
    ObjectCollection& objects = drawing.Get().Drawing();
    std::vector<std::unique_ptr<Stroke>> strokes = bench::MakeStrokes();
    Stroke& selected = *strokes.front();
    for (auto& stroke : strokes) {
        if (!objects.Append(std::move(stroke)))
            state.SkipWithError("the drawing is full");
    }
    selected.SetSelected(true);
    drawing.Get().Editor().State().currentTool = ToolKind::Pointer;
    window.RenderAll();

    // A press on one of the stroke's marks starts a drag.
    const NibEnds grip = selected.marks[MarkCollection::kMaxMarks / 2].GetEnds();
    const IntPoint press{int(std::lround((grip.x1 + grip.x2) / 2)),
                         int(std::lround((grip.y1 + grip.y2) / 2))};
    const KeyState held{.leftButton = true};
    window.SetPointer(press);
    drawing.Get().LeftButtonDown(held);
    int dx = 0;
    for (auto _ : state) {
        dx = dx == 100 ? 0 : dx + 1;
        window.SetPointer({press.x + dx, press.y});
        drawing.Get().PointerMove(held);
    }
    if (!drawing.Get().Editor().State().dragging)
        state.SkipWithError("the press did not start a drag of the selection");
    state.counters["selected marks"] = double(selected.MarkCount());
    state.counters["drawing marks"] = double(bench::kDrawingMarks);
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
