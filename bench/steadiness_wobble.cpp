// How far a wobbly hand's straight line strays at each steadiness, and
// what the steadiness weight costs per sample.
//
// The line is a recording made the same on every run: a pen drawn 600
// pixels to the right along y = 300 in two seconds, the hand trembling
// (a 9 Hz tremor of 1.5 pixels, a 3 Hz sway of 2 pixels) and the tablet
// adding a jitter of up to a pixel each way from a fixed-seed generator.
// It is sampled 240 or 60 times a second and run through StrokeCapture with
// the default calligraphic brush at steadiness 0, 30 and 70. The counters
// give the marks' centres' distance from y = 300 (largest and root mean
// square, over the marks between 100 pixels from either end, where the
// stroke is under way) and the marks per stroke.
#include "brush/StrokeCapture.h"
#include "platform/NullCanvas.h"
#include "platform/headless/FakeWindow.h"
#include "platform/headless/ManualClock.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <vector>

namespace zolt {
namespace {

class NullWindow : public testing::FakeWindow {
public:
    std::unique_ptr<Canvas> ImmediateCanvas() override { return std::make_unique<NullCanvas>(); }
};

constexpr double kPi = 3.14159265358979323846;
constexpr double kLineY = 300.0;

// A small generator of its own, so the recording is the same everywhere.
class Jitter {
public:
    // -1 to 1.
    double Next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return double(state_ >> 11) / double(1ULL << 53) * 2.0 - 1.0;
    }

private:
    std::uint64_t state_ = 2929;
};

// The hand, without the tablet's jitter, t milliseconds into the line.
Point Hand(double t) {
    const double s = t / 1000.0;
    return {100.0 + 0.3 * t,
            kLineY + 1.5 * std::sin(2 * kPi * 9 * s) + 2.0 * std::sin(2 * kPi * 3 * s + 1.0)};
}

std::vector<PenSample> Recording(int rate) {
    Jitter jitter;
    std::vector<PenSample> samples;
    for (int i = 0; i * 1000 <= 2000 * rate; ++i) {
        const auto tick = std::uint32_t(std::lround(i * 1000.0 / rate));
        const Point hand = Hand(tick);
        const Point tip{hand.x + jitter.Next(), hand.y + jitter.Next()};
        samples.push_back({tip, 1.0, 0.0, 0.0, tick});
    }
    return samples;
}

void BM_WobblyLine(benchmark::State& state) {
    const auto steadiness = std::int32_t(state.range(0));
    const int rate = int(state.range(1));
    const std::vector<PenSample> recording = Recording(rate);
    BrushSettings brush;
    PenResponse pen;
    pen.settings.steadiness = steadiness;
    testing::ManualClock clock(0);
    NullWindow window;
    StrokeCapture capture(clock);
    std::unique_ptr<Stroke> stroke;
    for (auto _ : state) {
        clock.Set(recording.front().tick);
        capture.BeginStroke(brush, pen, recording.front(), {});
        for (std::size_t i = 1; i + 1 < recording.size(); ++i) {
            clock.Set(recording[i].tick);
            capture.Sample(window, recording[i], {}, false);
        }
        clock.Set(recording.back().tick);
        stroke = capture.EndStroke(window, recording.back(), {});
        benchmark::DoNotOptimize(stroke.get());
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(recording.size()));

    double largest = 0.0;
    double squares = 0.0;
    int counted = 0;
    for (const BrushMark& mark : stroke->marks) {
        const NibEnds e = mark.GetEnds();
        const Point centre{(e.x1 + e.x2) / 2, (e.y1 + e.y2) / 2};
        if (centre.x < 200.0 || centre.x > 600.0)
            continue;
        const double off = std::fabs(centre.y - kLineY);
        largest = std::max(largest, off);
        squares += off * off;
        ++counted;
    }
    state.counters["max_px"] = largest;
    state.counters["rms_px"] = counted ? std::sqrt(squares / counted) : 0.0;
    state.counters["marks"] = double(stroke->MarkCount());
}

BENCHMARK(BM_WobblyLine)
    ->ArgsProduct({{0, 30, 70}, {240, 60}})
    ->ArgNames({"steadiness", "hz"})
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zolt

BENCHMARK_MAIN();
