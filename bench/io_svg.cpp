// SVG export of the benchmark drawing (a million marks in strokes of
// 16,380 wandering over 1920 x 1080, colour runs of a few hundred to a few
// thousand marks) and of one 16,380-mark stroke of one colour: the time,
// the file's size and the outlines written; the EPS export of the same
// drawing beside it.
#include "BenchmarkDrawing.h"
#include "io/EpsExport.h"
#include "io/export/MarkOutlines.h"
#include "io/export/SvgExport.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

using namespace zolt;

Drawing BenchmarkDrawing() {
    Drawing d;
    for (auto& stroke : bench::MakeStrokes()) {
        stroke->SetSelected(true);
        (void)d.Append(std::move(stroke));
    }
    return d;
}

// A wave across 2,000 units with a nib 20 units long, marks 0.12 apart.
Drawing OneColourStroke() {
    auto stroke = std::make_unique<Stroke>();
    for (int i = 0; i < MarkCollection::kMaxMarks; ++i) {
        const double x = i * 0.12, y = 500 + 200 * std::sin(i / 900.0);
        stroke->AddMark(BrushMark(x - 3, y - 10, x + 3, y + 10, {200, 40, 40}));
    }
    stroke->RecomputeBounds();
    Drawing d;
    (void)d.Append(std::move(stroke));
    return d;
}

int Count(const std::string& text, std::string_view what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

void Svg(benchmark::State& state, const Drawing& d) {
    std::string text;
    for (auto _ : state) {
        text = SvgText(d, {});
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["file_MB"] = double(text.size()) / 1e6;
    state.counters["outlines"] = Count(text, "<path");
    state.counters["rings"] = Count(text, "z");
}

void BM_SvgBenchmarkDrawing(benchmark::State& state) {
    Svg(state, BenchmarkDrawing());
}
BENCHMARK(BM_SvgBenchmarkDrawing)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SvgOneColourStroke(benchmark::State& state) {
    Svg(state, OneColourStroke());
}
BENCHMARK(BM_SvgOneColourStroke)->Unit(benchmark::kMillisecond);

// The union alone, for the one-colour stroke.
void BM_OutlinesOneColourStroke(benchmark::State& state) {
    const Drawing d = OneColourStroke();
    for (auto _ : state)
        benchmark::DoNotOptimize(StrokeOutlines(*(*d.begin()).GetMarks()));
}
BENCHMARK(BM_OutlinesOneColourStroke)->Unit(benchmark::kMillisecond);

// EPS of the same drawing: one filled quadrilateral a mark.
void BM_EpsBenchmarkDrawing(benchmark::State& state) {
    const Drawing d = BenchmarkDrawing();
    std::int64_t size = 0;
    for (auto _ : state) {
        size = 0;
        WriteEps(d, "bench.eps", {2026, 12, 25, 5},
                 [&](std::string_view piece) { size += std::int64_t(piece.size()); });
    }
    state.counters["file_MB"] = double(size) / 1e6;
}
BENCHMARK(BM_EpsBenchmarkDrawing)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
