// A recovery copy of the 1,000,000-mark drawing: the pause of the window's
// thread while the drawing is snapshotted (the longest one over the run as
// well as the mean), and the time the writer's thread then takes to put the
// copy down with the safe replace (synced to disk), beside a plain save of
// the same drawing.
#include "BenchmarkDrawing.h"
#include "editor/recovery/RecoverySnapshot.h"
#include "io/DrawingFile.h"
#include "io/RecoveryFolder.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <unistd.h>

namespace {

using namespace zolt;

Drawing& MillionMarkDrawing() {
    static Drawing drawing = [] {
        Drawing d;
        for (auto& stroke : bench::MakeStrokes())
            (void)d.Append(std::move(stroke));
        return d;
    }();
    return drawing;
}

std::string Folder() {
    return (std::filesystem::temp_directory_path() /
            ("zolt-bench-recovery-" + std::to_string(::getpid())))
        .string();
}

// Times each making of a copy as an iteration; the copy is freed outside
// the time (the writer's thread frees it, not the window's). The longest
// time, in seconds.
template <class MakeCopy> double TimeCopies(benchmark::State& state, MakeCopy makeCopy) {
    double longest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::unique_ptr<ObjectCollection> copy = makeCopy();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        longest = std::max(longest, seconds);
        state.PauseTiming();
        copy.reset();
        state.ResumeTiming();
    }
    return longest;
}

void BM_SnapshotMillionMarks(benchmark::State& state) {
    Drawing& drawing = MillionMarkDrawing();
    state.counters["longest_ms"] =
        TimeCopies(state, [&] { return SnapshotDrawing(drawing); }) * 1000;
    state.counters["objects"] = drawing.Count();
}
BENCHMARK(BM_SnapshotMillionMarks)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

// The same snapshot made of independent copies of the objects, marks and
// all, as a duplicate for the paste buffer makes them.
void BM_DeepCopyMillionMarks(benchmark::State& state) {
    Drawing& drawing = MillionMarkDrawing();
    const auto deepCopy = [&] {
        auto copy = std::make_unique<ObjectCollection>(drawing.Capacity(), drawing.Growth());
        for (DrawingObject& object : drawing)
            (void)object.DuplicateInto(*copy, 0);
        return copy;
    };
    state.counters["longest_ms"] = TimeCopies(state, deepCopy) * 1000;
}
BENCHMARK(BM_DeepCopyMillionMarks)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// What the window's thread pays later for a snapshot: every stroke changed
// after it (each makes its marks its own, one mark changed), then the
// snapshot freed once written, the marks only it still holds with it.
void BM_EveryStrokeChangedAfterSnapshot(benchmark::State& state) {
    Drawing& drawing = MillionMarkDrawing();
    double longestChange = 0, longestRelease = 0;
    for (auto _ : state) {
        std::unique_ptr<ObjectCollection> copy = SnapshotDrawing(drawing);
        auto start = std::chrono::steady_clock::now();
        for (DrawingObject& object : drawing) {
            BrushMark& first = (*object.GetMarks())[0];
            first.SetEnds(first.GetEnds());
        }
        auto changed = std::chrono::steady_clock::now();
        copy.reset();
        auto released = std::chrono::steady_clock::now();
        const double change = std::chrono::duration<double>(changed - start).count();
        const double release = std::chrono::duration<double>(released - changed).count();
        state.SetIterationTime(change + release);
        longestChange = std::max(longestChange, change);
        longestRelease = std::max(longestRelease, release);
    }
    state.counters["longest_change_ms"] = longestChange * 1000;
    state.counters["longest_release_ms"] = longestRelease * 1000;
}
BENCHMARK(BM_EveryStrokeChangedAfterSnapshot)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

void BM_WriteMillionMarkCopy(benchmark::State& state) {
    const std::unique_ptr<ObjectCollection> copy = SnapshotDrawing(MillionMarkDrawing());
    const ObjectRegistry registry = ObjectRegistry::Edition20();
    RecoveryDescription d;
    d.objects = copy->Count();
    d.processId = ::getpid();
    d.bootId = ThisProcess().bootId;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            WriteRecoveryCopy(Folder(), "00000000000000aa", registry, *copy, d));
    std::filesystem::remove_all(Folder());
}
BENCHMARK(BM_WriteMillionMarkCopy)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SaveMillionMarks(benchmark::State& state) {
    const ObjectRegistry registry = ObjectRegistry::Edition20();
    std::filesystem::create_directories(Folder());
    const std::string path = Folder() + "/drawing.zld";
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveDrawingFile(path, registry, MillionMarkDrawing()));
    std::filesystem::remove_all(Folder());
}
BENCHMARK(BM_SaveMillionMarks)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
