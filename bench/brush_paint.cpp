// Stroke::Paint of a stroke of 16,380 marks, and what one mark costs in
// memory.
#include "CountingAllocator.h"
#include "brush/Stroke.h"
#include "platform/NullCanvas.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace zolt {
namespace {

// Times painting and printing one stroke of the greatest length on a NullCanvas, so the figures
// show the stroke's own work and not a device's. The paint and print benchmarks build the stroke
// before their timed loop, while the memory benchmark builds it inside, because building is what
// it measures. Allocation figures are differences of the global counter that the replaced operator
// new keeps.
constexpr int kMarks = MarkCollection::kMaxMarks;

Stroke LongStroke() {
    Stroke s;
    // Marks run in rows of 600, 15 units apart, with a ripple of 5 units either way: mark 1250 has
    // x = 20 + 50 = 70 and y about 20 + 2 * 15 = 50.
    for (int i = 0; i < kMarks; ++i) {
        const double x = 20 + (i % 600), y = 20 + (i / 600) * 15 + 5 * std::sin(i * 0.1);
        s.AddMark(BrushMark(x - 3, y + 6, x + 3, y - 6,
                            Colour{std::uint8_t(i), std::uint8_t(i / 3), 90}));
    }
    s.RecomputeBounds();
    return s;
}

void BM_PaintWholeStroke(benchmark::State& state) {
    Stroke s = LongStroke();
    s.SetDisplayStep(std::uint8_t(state.range(0)));
    NullCanvas canvas;
    // Read after the stroke is built, so its allocations stay out of allocs/paint.
    const long before = bench::allocations.load();
    for (auto _ : state)
        s.Paint(canvas, {-10000, -10000, 10000, 10000});
    // Counts all the stroke's marks at either display step, so both rates refer to the same
    // stroke.
    state.SetItemsProcessed(state.iterations() * kMarks);
    state.counters["allocs/paint"] =
        double(bench::allocations.load() - before) / double(state.iterations());
}
BENCHMARK(BM_PaintWholeStroke)->Arg(1)->Arg(3)->ArgName("displayStep");

void BM_PaintSmallArea(benchmark::State& state) {
    Stroke s = LongStroke();
    NullCanvas canvas;
    for (auto _ : state)
        s.Paint(canvas, {100, 100, 150, 150});
    // Still counts every mark, though the 50 x 50 area meets only a small part of the stroke; the
    // rate can thus be compared directly with the whole paint.
    state.SetItemsProcessed(state.iterations() * kMarks);
}
BENCHMARK(BM_PaintSmallArea);

void BM_PaintFrameOnly(benchmark::State& state) {
    Stroke s = LongStroke();
    s.SetFrameOnly(true);
    NullCanvas canvas;
    for (auto _ : state)
        s.Paint(canvas, {-10000, -10000, 10000, 10000});
    state.SetItemsProcessed(state.iterations() * kMarks);
}
BENCHMARK(BM_PaintFrameOnly);

void BM_PrintStroke(benchmark::State& state) {
    Stroke s = LongStroke();
    NullCanvas canvas;
    for (auto _ : state)
        s.Draw(canvas, 6);
    state.SetItemsProcessed(state.iterations() * kMarks);
}
BENCHMARK(BM_PrintStroke);

// Memory of a mark in a stroke: the contiguous collection's bytes per mark,
// and how many allocations building a full stroke takes.
void BM_MarkMemory(benchmark::State& state) {
    double bytesPerMark = 0;
    long allocationsPerStroke = 0;
    for (auto _ : state) {
        const long before = bench::allocations.load();
        Stroke s;
        for (int i = 0; i < kMarks; ++i)
            s.AddMark(BrushMark(i, i, i + 1, i + 1, kBlack));
        // Overwritten in each iteration, not summed: the counter reports the building of one
        // stroke.
        allocationsPerStroke = bench::allocations.load() - before;
        // Capacity, not size, so spare room left by growth is charged to the marks: room for
        // 32,760 with 16,380 in use would give twice sizeof(BrushMark).
        bytesPerMark =
            double(s.marks.Marks().capacity() * sizeof(BrushMark)) / double(s.MarkCount());
        benchmark::DoNotOptimize(s);
    }
    state.counters["sizeof(BrushMark)"] = double(sizeof(BrushMark));
    state.counters["bytes/mark"] = bytesPerMark;
    state.counters["allocs/stroke"] = double(allocationsPerStroke);
    state.SetItemsProcessed(state.iterations() * kMarks);
}
BENCHMARK(BM_MarkMemory);

} // namespace
} // namespace zolt

BENCHMARK_MAIN();
