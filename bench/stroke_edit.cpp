// Stroke editing on long strokes: five curve-fit passes from 256 marks (to
// 8,161), five smoothing passes on 8,189 marks, and each alteration over
// 16,380 marks (the most a stroke holds).
#include "brush/Stroke.h"
#include "model/Geometry.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace zolt {
namespace {

// A wandering stroke with nibs of varying size and angle, and colours.
Stroke WanderingStroke(int marks) {
    Stroke s;
    // The marks are counted in advance, so room for them is set aside once, before the loop.
    s.marks.Reserve(marks);
    for (int i = 0; i < marks; ++i) {
        const double t = i * 0.01;
        const double r = 50 + i * 0.02;
        // The radius grows by 0.02 a mark, from 50 to about 378 at the last of 16,380, and the
        // factor 1.3 keeps x and y out of step, so the path is no plain spiral.
        const Point c{400 + r * std::cos(t), 300 + r * std::sin(t * 1.3)};
        // The first argument runs from 1 to 9 and never reaches zero, so every mark has a nib with
        // a size and an angle.
        const Point nib = PolarOffset(5 + 4 * std::sin(t * 3), t * 0.7);
        // Red repeats after 256 marks; green steps by 7, which shares no factor with 256, so it
        // too takes all 256 values before repeating.
        s.AddMark(BrushMark(c.x - nib.x, c.y - nib.y, c.x + nib.x, c.y + nib.y,
                            Colour{std::uint8_t(i % 256), std::uint8_t(i * 7 % 256), 128}));
    }
    s.RecomputeBounds();
    return s;
}

void BM_CurveFitFivePassesFrom256(benchmark::State& state) {
    const Stroke original = WanderingStroke(256);
    for (auto _ : state) {
        state.PauseTiming();
        // CurveFit lengthens s in place, so a fresh copy keeps the input of each iteration at 256
        // marks.
        Stroke s = original;
        state.ResumeTiming();
        s.CurveFit(5);
        benchmark::DoNotOptimize(s.marks.Marks().data());
        // One new mark in each gap turns n marks into 2n - 1 a pass: 256, 511, 1,021, 2,041,
        // 4,081, 8,161. Another count would mean that different work was timed.
        if (s.MarkCount() != 8161)
            state.SkipWithError("curve fit did not reach 8,161 marks");
    }
    state.counters["marks out"] = 8161;
}
BENCHMARK(BM_CurveFitFivePassesFrom256)->Unit(benchmark::kMillisecond);

void BM_SmoothFivePassesOn8189(benchmark::State& state) {
    const Stroke original = WanderingStroke(8189);
    for (auto _ : state) {
        state.PauseTiming();
        // Without the copy, later iterations would smooth marks that are already smoothed.
        Stroke s = original;
        state.ResumeTiming();
        s.Smooth(5);
        benchmark::DoNotOptimize(s.marks.Marks().data());
    }
}
BENCHMARK(BM_SmoothFivePassesOn8189)->Unit(benchmark::kMillisecond);

constexpr int kMostMarks = 16380;
const ColourBoundIncrements kColour{-40, 60, 10, -30, 0, 90};
constexpr double kDegree = kPi / 180.0;

// Each alteration once over the longest stroke. The operations change the
// stroke, so each iteration starts from a fresh copy (not timed).
template <typename Operation> void AlterLongest(benchmark::State& state, Operation operation) {
    const Stroke original = WanderingStroke(kMostMarks);
    for (auto _ : state) {
        state.PauseTiming();
        Stroke s = original;
        state.ResumeTiming();
        operation(s);
        benchmark::DoNotOptimize(s.marks.Marks().data());
    }
    // Marks count as items, so the reported rate is marks per second.
    state.SetItemsProcessed(state.iterations() * kMostMarks);
}

// The call is pasted after "s." into a lambda without captures, so it can use constants such as
// kColour but no local variable. Commas inside its parentheses do not split the macro argument.
#define ZOLT_ALTERATION(name, call)                                                                \
    void BM_##name(benchmark::State& state) {                                                      \
        AlterLongest(state, [](Stroke& s) { s.call; });                                            \
    }                                                                                              \
    BENCHMARK(BM_##name)->Unit(benchmark::kMicrosecond)

ZOLT_ALTERATION(AlterUniformly, AlterUniformly(7, 20 * kDegree, 10, -20, 30));
ZOLT_ALTERATION(ColourByLength, AlterColourByLength(kColour, 10, 90));
ZOLT_ALTERATION(ColourBySpeed, AlterColourBySpeed(kColour, 10, 90));
ZOLT_ALTERATION(ColourByIndex, AlterColourByIndex(kColour, 10, 90));
ZOLT_ALTERATION(ColourByCurvature, AlterColourByCurvature(kColour, 10, 90));
// The slope range is in radians, 0 to a quarter turn, where the four runs above take 10 to 90.
ZOLT_ALTERATION(ColourBySlope, AlterColourBySlope(kColour, 0, kHalfPi));
ZOLT_ALTERATION(SizeByLength, AlterSizeByLength(-5, 20, 10, 90));
ZOLT_ALTERATION(SizeBySpeed, AlterSizeBySpeed(-5, 20, 10, 90));
ZOLT_ALTERATION(SizeByIndex, AlterSizeByIndex(-5, 20, 10, 90));
ZOLT_ALTERATION(SizeByCurvature, AlterSizeByCurvature(-5, 20, 10, 90));
ZOLT_ALTERATION(SizeBySlope, AlterSizeBySlope(-5, 20, 0, kHalfPi));
ZOLT_ALTERATION(AngleByLength, AlterAngleByLength(0, 90 * kDegree, 10, 90));
ZOLT_ALTERATION(AngleBySpeed, AlterAngleBySpeed(0, 90 * kDegree, 10, 90));
ZOLT_ALTERATION(AngleByIndex, AlterAngleByIndex(0, 90 * kDegree, 10, 90));
ZOLT_ALTERATION(AngleByCurvature, AlterAngleByCurvature(0, 90 * kDegree, 10, 90));
ZOLT_ALTERATION(AngleBySlope, AlterAngleBySlope(0, 90 * kDegree, 0, kHalfPi));

} // namespace
} // namespace zolt

BENCHMARK_MAIN();
