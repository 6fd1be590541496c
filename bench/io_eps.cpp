// EPS export of a million brush marks, in megabytes of text a second.
#include "brush/Stroke.h"
#include "io/EpsExport.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

using namespace zolt;

// Measures EPS export of one generated drawing twice: as text whose pieces are only counted, and
// as a finished file. The drawing is built before timing starts, and both report the bytes
// produced, so the difference between the two rates is the cost of the file work.
Drawing MillionMarks() {
    Drawing d;
    int left = 1000000;
    int n = 0;
    while (left > 0) {
        auto s = std::make_unique<Stroke>();
        // 62 strokes of 16,129 make 999,998 marks, so a last stroke holds the remaining 2.
        const int count = std::min(left, 16129);
        // n runs on across strokes: x keeps growing, y repeats every 300 marks, and red differs
        // from one mark to the next.
        for (int i = 0; i < count; ++i, ++n)
            s->AddMark(BrushMark(n * 0.0137, 100.3 + (n % 300) * 0.77, n * 0.0137 + 10.5,
                                 120.1 + (n % 300) * 0.77,
                                 {std::uint8_t(n), std::uint8_t(n >> 8), 7}));
        s->RecomputeBounds();
        left -= count;
        (void)d.Append(std::move(s));
    }
    return d;
}

const CalendarDate kDate{2026, 12, 21, 1};

// The text alone, handed on in pieces of a megabyte.
void BM_EpsText(benchmark::State& state) {
    const Drawing d = MillionMarks();
    std::int64_t bytes = 0;
    for (auto _ : state) {
        std::int64_t n = 0;
        WriteEps(d, "bench.eps", kDate,
                 [&](std::string_view piece) { n += std::int64_t(piece.size()); });
        // Summed over all iterations, as SetBytesProcessed expects a total.
        bytes += n;
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_EpsText)->Unit(benchmark::kMillisecond);

// The whole export to a file: temporary file, sync, rename.
void BM_ExportEps(benchmark::State& state) {
    const Drawing d = MillionMarks();
    const std::string path = "/tmp/zolt-bench.eps";
    std::int64_t bytes = 0;
    for (auto _ : state) {
        if (!ExportEps(d, path, kDate).Ok())
            state.SkipWithError("export failed");
        // The size is taken from the file itself, within the timed loop.
        FILE* f = std::fopen(path.c_str(), "rb");
        std::fseek(f, 0, SEEK_END);
        bytes += std::ftell(f);
        std::fclose(f);
    }
    state.SetBytesProcessed(bytes);
    std::remove(path.c_str());
}
BENCHMARK(BM_ExportEps)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
