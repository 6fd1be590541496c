// Samples per second through StrokeCapture::Sample: a 10,000-sample drag
// with each of the four brushes, on a window whose canvases record nothing.
#include "CountingAllocator.h"
#include "brush/StrokeCapture.h"
#include "platform/NullCanvas.h"
#include "platform/headless/FakeWindow.h"
#include "platform/headless/ManualClock.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace zolt {
namespace {

// A drawing window whose immediate canvases draw nothing. Each canvas is a
// fresh object, as the window gives one per used sample.
class NullWindow : public testing::FakeWindow {
public:
    std::unique_ptr<Canvas> ImmediateCanvas() override { return std::make_unique<NullCanvas>(); }
};

constexpr int kSamples = 10000;

std::vector<IntPoint> DragPath() {
    // A wandering path: a loose spiral with small steps, as a hand moves.
    std::vector<IntPoint> path;
    path.reserve(kSamples);
    for (int i = 0; i < kSamples; ++i) {
        const double t = i * 0.01;
        const double r = 50 + i * 0.02;
        path.push_back({int(400 + r * std::cos(t)), int(300 + r * std::sin(t * 1.3))});
    }
    return path;
}

BrushSettings BrushFor(BrushKind kind) {
    BrushSettings brush;
    brush.variable.entered.redMax = 255;
    brush.variable.entered.greenMin = 200;
    brush.variable.entered.blueMax = 120;
    brush.variable.Apply();
    brush.Choose(kind);
    return brush;
}

void BM_SampleDrag(benchmark::State& state) {
    const auto kind = BrushKind(state.range(0));
    const BrushSettings brush = BrushFor(kind);
    const std::vector<IntPoint> path = DragPath();
    testing::ManualClock clock;
    NullWindow window;
    StrokeCapture capture(clock);
    long marks = 0;
    long allocationsInSamples = 0;
    for (auto _ : state) {
        capture.BeginStroke(brush, path[0], {});
        const long before = bench::allocations.load(std::memory_order_relaxed);
        for (const IntPoint& p : path) {
            clock.Advance(10);
            capture.Sample(window, p, {}, false);
        }
        allocationsInSamples += bench::allocations.load(std::memory_order_relaxed) - before;
        marks += capture.StrokeInProgress()->MarkCount();
        benchmark::DoNotOptimize(capture.EndStroke());
    }
    const double drags = double(state.iterations());
    state.SetItemsProcessed(state.iterations() * kSamples);
    state.counters["marks/drag"] = double(marks) / drags;
    state.counters["allocs/sample"] = double(allocationsInSamples) / (drags * kSamples);
}

BENCHMARK(BM_SampleDrag)
    ->Arg(int(BrushKind::FixedUniform))
    ->Arg(int(BrushKind::SwivelUniform))
    ->Arg(int(BrushKind::FixedVariable))
    ->Arg(int(BrushKind::SwivelVariable))
    ->ArgName("brush"); // 0 fixed-uniform, 1 fixed-variable, 2 swivel-uniform, 3 swivel-variable

// What the fresh canvas of each used sample costs on its own.
void BM_ImmediateCanvas(benchmark::State& state) {
    NullWindow window;
    for (auto _ : state)
        benchmark::DoNotOptimize(window.ImmediateCanvas());
}
BENCHMARK(BM_ImmediateCanvas);

} // namespace
} // namespace zolt

BENCHMARK_MAIN();
