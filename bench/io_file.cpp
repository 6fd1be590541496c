// Loading and saving a drawing of 1,000,000 brush marks, against reading the
// same file into memory.
#include "brush/Stroke.h"
#include "io/DrawingFile.h"
#include "io/ObjectStream.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace zolt;

// 62 strokes of 16,129 marks and one of the rest: a million marks.
Drawing MillionMarks() {
    Drawing d;
    int left = 1000000;
    int n = 0;
    while (left > 0) {
        auto s = std::make_unique<Stroke>();
        const int count = std::min(left, 16129);
        // n is not reset between strokes, so the drawing is one long run of marks: x moves on by
        // 0.25 each time, while the upper y cycles from 100 to 399.
        for (int i = 0; i < count; ++i, ++n)
            s->AddMark(BrushMark(n * 0.25, 100 + (n % 300), n * 0.25 + 10, 120 + (n % 300),
                                 {std::uint8_t(n), std::uint8_t(n >> 8), 7}));
        s->RecomputeBounds();
        left -= count;
        (void)d.Append(std::move(s));
    }
    return d;
}

const std::string& FilePath() {
    // A function-local static: the first call builds and saves the drawing, and later calls only
    // return the path, so the benchmarks share one file.
    static const std::string path = [] {
        const std::string p = "/tmp/zolt-bench-million.zld";
        (void)SaveDrawingFile(p, ObjectRegistry::Edition20(), MillionMarks());
        return p;
    }();
    return path;
}

std::int64_t FileSize() {
    FILE* f = std::fopen(FilePath().c_str(), "rb");
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    std::fclose(f);
    return size;
}

void BM_ReadFileIntoMemory(benchmark::State& state) {
    // Sizing the buffer calls FilePath through FileSize, which makes sure the file is written
    // before the timed loop.
    std::vector<char> buffer(static_cast<std::size_t>(FileSize()));
    for (auto _ : state) {
        const int fd = ::open(FilePath().c_str(), O_RDONLY);
        std::size_t got = 0;
        // read may deliver less than was asked for, so it is repeated from where it stopped until
        // the buffer is full; 0 (end of file) or a negative result (error) ends it.
        while (got < buffer.size()) {
            const ssize_t n = ::read(fd, buffer.data() + got, buffer.size() - got);
            if (n <= 0)
                break;
            got += std::size_t(n);
        }
        ::close(fd);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * FileSize());
}
BENCHMARK(BM_ReadFileIntoMemory)->Unit(benchmark::kMillisecond);

void BM_LoadDrawingFile(benchmark::State& state) {
    const ObjectRegistry registry = ObjectRegistry::Edition20();
    for (auto _ : state) {
        // A fresh drawing for each load; freeing its million marks at the end of the body is timed
        // as well.
        Drawing d;
        // The result converts to true when there is an error, so this branch is the failure.
        if (LoadDrawingFile(FilePath(), registry, d))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(d.Count());
    }
    state.SetBytesProcessed(state.iterations() * FileSize());
}
BENCHMARK(BM_LoadDrawingFile)->Unit(benchmark::kMillisecond);

// The records alone, without the file system.
void BM_WriteRecordsToMemory(benchmark::State& state) {
    const ObjectRegistry registry = ObjectRegistry::Edition20();
    const Drawing d = MillionMarks();
    for (auto _ : state) {
        // Starts empty each time, so growing the buffer is part of the measured cost.
        std::vector<std::uint8_t> bytes;
        (void)WriteDrawing(d, registry, bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    // Uses the size of the shared file, which holds the same drawing, so this rate stands on the
    // same scale as loading and saving.
    state.SetBytesProcessed(state.iterations() * FileSize());
}
BENCHMARK(BM_WriteRecordsToMemory)->Unit(benchmark::kMillisecond);

// A whole save: temporary file, sync, rename.
void BM_SaveDrawingFile(benchmark::State& state) {
    const ObjectRegistry registry = ObjectRegistry::Edition20();
    const Drawing d = MillionMarks();
    // Kept apart from FilePath's file, so that removing it at the end leaves the shared one in
    // place.
    const std::string path = "/tmp/zolt-bench-save.zld";
    for (auto _ : state) {
        if (SaveDrawingFile(path, registry, d))
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() * FileSize());
    std::remove(path.c_str());
}
BENCHMARK(BM_SaveDrawingFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
