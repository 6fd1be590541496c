#include "raster/QuadBands.h"

#include "BenchmarkDrawing.h"
#include "QtTestSupport.h"
#include "objects/Shape.h"
#include "platform/headless/ScriptedDesktop.h"
#include "qt/QtBackingScreen.h"
#include "qt/QtCanvas.h"
#include "qt/QtOffscreenWindow.h"
#include "shell20/window/DetachedDrawingWindow.h"
#include "shell20/window/DrawingWindow.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <sched.h>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace zolt::qt {
namespace {

using raster::QuadBands;
using raster::UsableCpuCount;

constexpr Colour kInk{30, 140, 60};

QImage Paper() {
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(0xffeeeeee);
    return image;
}

// Fills a fan of quadrilaterals over the whole image in turn, overlapping
// each other, so that their order shows.
void FillFan(Canvas& canvas) {
    canvas.SelectPen(Pen::Null());
    for (int i = 0; i < 40; ++i) {
        canvas.SelectBrush(Brush::Solid({std::uint8_t(6 * i), std::uint8_t(200 - 4 * i), 90}));
        const std::array<IntPoint, 4> quad{
            {{5 * i - 20, 0}, {5 * i + 30, 3 * i}, {190 - 2 * i, 149}, {2 * i, 100 - i}}};
        canvas.Polygon(quad);
    }
}

struct BandRun {
    int threads;
    int bands;
};

class QuadBandsRunTest : public ::testing::TestWithParam<BandRun> {};

TEST_P(QuadBandsRunTest, CallsEveryBandOnceOnThePoolsThreads) {
    const BandRun param = GetParam();
    QuadBands bands(param.threads);
    EXPECT_EQ(bands.Threads(), std::max(1, param.threads));
    std::vector<int> expected(std::size_t(std::max(0, param.bands)));
    for (std::size_t band = 0; band < expected.size(); ++band)
        expected[band] = int(band);
    // Runs straight after each other find the threads looking out for
    // them; a run after a pause finds them asleep.
    for (int run = 0; run < 6; ++run) {
        if (run >= 3)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::mutex mutex;
        std::vector<int> called;
        std::set<std::thread::id> threads;
        bands.Run(param.bands, [&](int band) {
            const std::lock_guard lock(mutex);
            called.push_back(band);
            threads.insert(std::this_thread::get_id());
        });
        std::sort(called.begin(), called.end());
        EXPECT_EQ(called, expected);
        EXPECT_LE(int(threads.size()), bands.Threads());
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, QuadBandsRunTest,
                         ::testing::Values(BandRun{4, 4}, BandRun{4, 16}, BandRun{4, 3},
                                           BandRun{3, 1}, BandRun{2, 0}, BandRun{1, 5},
                                           BandRun{0, 2}, BandRun{7, 100}),
                         [](const ::testing::TestParamInfo<BandRun>& info) {
                             return std::to_string(info.param.threads) + "Threads" +
                                    std::to_string(info.param.bands) + "Bands";
                         });

// A band holding its thread up does not hold up the bands after it: the
// other threads take them all. Were the bands shared out beforehand, band
// 0 would wait for a band of its own thread for ever.
TEST(QuadBandsTest, AThreadDoneWithItsBandsTakesTheNextWhileAnotherIsBusy) {
    QuadBands bands(2);
    // Runs straight after each other find the threads looking out for
    // them; a run after a pause finds them asleep.
    for (int run = 0; run < 6; ++run) {
        if (run >= 3)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::mutex mutex;
        std::condition_variable othersDone;
        int others = 0;
        bands.Run(8, [&](int band) {
            std::unique_lock lock(mutex);
            if (band == 0) {
                othersDone.wait(lock, [&] { return others == 7; });
                return;
            }
            if (++others == 7)
                othersDone.notify_all();
        });
        EXPECT_EQ(others, 7);
    }
}

// The canvas hands PaintMarks to the bands: each paints the rows of its
// band, the bands together the whole update, and the pixels are those the
// canvas gives alone.
TEST(QuadBandsTest, BandsPaintTheirRowsWithThePixelsOfOneThread) {
    testing::TestApplication();
    QImage alone = Paper();
    {
        QtCanvas canvas(alone, QRegion(0, 0, 200, 150));
        canvas.PaintMarks([](Canvas& c, const IntRect&) { FillFan(c); }, {0, 0, 200, 150});
    }
    QuadBands bands(3);
    QImage banded = Paper();
    std::mutex mutex;
    std::vector<IntRect> rows;
    {
        QtCanvas canvas(banded, QRegion(0, 0, 200, 150), &bands);
        canvas.PaintMarks(
            [&](Canvas& c, const IntRect& update) {
                {
                    const std::lock_guard lock(mutex);
                    rows.push_back(update);
                }
                FillFan(c);
            },
            {0, 0, 200, 150});
    }
    EXPECT_EQ(banded, alone);
    // Three bands a thread, which together cover the update once, top to
    // bottom, none lower than 8 rows.
    std::sort(rows.begin(), rows.end(),
              [](const IntRect& a, const IntRect& b) { return a.top < b.top; });
    ASSERT_EQ(rows.size(), 9u);
    std::int32_t top = 0;
    for (const IntRect& band : rows) {
        EXPECT_EQ(band.left, 0);
        EXPECT_EQ(band.right, 200);
        EXPECT_EQ(band.top, top);
        EXPECT_GE(band.Height(), 8);
        top = band.bottom;
    }
    EXPECT_EQ(top, 150);
}

// A band that meets anything but a mark the filler fills leaves the marks
// to the painting thread, which paints them all again: the pixels are still
// those of one thread, the line included.
TEST(QuadBandsTest, WhatABandCannotFillIsPaintedOnThePaintingThread) {
    testing::TestApplication();
    const auto paint = [](Canvas& c, const IntRect&) {
        FillFan(c);
        c.SelectPen(Pen::Solid(kInk, 3));
        c.Line({0, 140}, {199, 10});
        c.SelectPen(Pen::Null());
        // Far beyond the painter's coordinate limit: the painter's to fill.
        const std::array<IntPoint, 4> far{{{-20'000'000, 70}, {150, 60}, {160, 80}, {10, 90}}};
        c.Polygon(far);
        FillFan(c);
    };
    QImage alone = Paper();
    {
        QtCanvas canvas(alone, QRegion(0, 0, 200, 150));
        canvas.PaintMarks(paint, {0, 0, 200, 150});
    }
    QuadBands bands(4);
    QImage banded = Paper();
    int calls = 0;
    std::mutex mutex;
    {
        QtCanvas canvas(banded, QRegion(0, 0, 200, 150), &bands);
        canvas.PaintMarks(
            [&](Canvas& c, const IntRect& update) {
                {
                    const std::lock_guard lock(mutex);
                    ++calls;
                }
                paint(c, update);
            },
            {0, 0, 200, 150});
    }
    // Two bands for each of the four threads, then once more on the
    // painting thread.
    EXPECT_EQ(calls, 9);
    EXPECT_EQ(banded, alone);
}

// A drawing as zoltcli render paints it, on one thread and in bands: strokes
// with shapes between them, a stroke shown as its frame, a stroke reaching
// far beyond the painter's limit, handles of selected objects.
TEST(QuadBandsTest, DrawingPaintedInBandsIsThePaintedOnOneThread) {
    testing::TestApplication();
    auto render = [](int threads) {
        ::zolt::testing::ScriptedDesktop desktop;
        DetachedDrawingWindow drawing(desktop, WorkingOptions{});
        QtOffscreenWindow window({900, 700});
        drawing.Get().Attach(window);
        window.SetHandler(&drawing.Get());
        window.SetPaintThreads(threads);
        ObjectCollection& objects = drawing.Get().Drawing();
        std::vector<std::unique_ptr<Stroke>> strokes = bench::MakeStrokes(bench::kLargeNib, 40'000);
        strokes[0]->SetSelected(true);
        strokes[1]->SetFrameOnly(true);
        strokes[2]->AddMark(BrushMark(-3e7, 300, -3e7, 320, kInk));
        strokes[2]->AddMark(BrushMark(400, 300, 410, 320, kInk));
        strokes[2]->RecomputeBounds();
        for (std::size_t i = 0; i < strokes.size(); ++i) {
            EXPECT_TRUE(objects.Append(std::move(strokes[i])));
            auto shape = std::make_unique<EllipseShape>();
            shape->first = {100.0 + 150 * double(i), 80};
            shape->second = {400.0 + 150 * double(i), 500};
            shape->lineSize = 4;
            shape->filled = true;
            shape->fillColour = {250, 220, 60};
            shape->RecomputeBounds();
            shape->SetSelected(i == 1);
            EXPECT_TRUE(objects.Append(std::move(shape)));
        }
        return window.RenderAll().copy();
    };
    const QImage alone = render(1);
    EXPECT_EQ(render(2), alone);
    EXPECT_EQ(render(4), alone);
    EXPECT_EQ(render(7), alone);
}

// The erase before a paint of one large rectangle is made on the band
// threads: it sets the rectangle's pixels to the background, and nothing
// outside it, as the painter does on one thread, at any pixel ratio.
TEST(QuadBandsTest, AnEraseInBandsSetsThePixelsOfOneThread) {
    testing::TestApplication();
    auto erase = [](int threads, qreal ratio) {
        QtBackingScreen screen;
        screen.SetPaintThreads(threads);
        screen.SetBackground({12, 200, 90});
        screen.Resize({700, 500}, ratio);
        screen.PaintPending(nullptr);
        QImage& image = screen.Image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, 0xff000000u | std::uint32_t(x * 7919 + y * 104729));
        screen.Invalidate(QRect(37, 41, 600, 400), true);
        screen.PaintPending(nullptr);
        return image.copy();
    };
    for (const qreal ratio : {1.0, 2.0, 1.5}) {
        const QImage alone = erase(1, ratio);
        EXPECT_EQ(alone.pixel(int(40 * ratio), int(45 * ratio)) & 0xffffff, 0x0cc85au);
        EXPECT_NE(alone.pixel(int(30 * ratio), int(45 * ratio)) & 0xffffff, 0x0cc85au);
        EXPECT_EQ(erase(4, ratio), alone) << "ratio " << ratio;
    }
}

// Restricts the calling thread to the first `count` CPUs it may run on now,
// and gives it back its own mask when it goes.
class RestrictedAffinity {
public:
    explicit RestrictedAffinity(int count) {
        CPU_ZERO(&own_);
        restored_ = sched_getaffinity(0, sizeof own_, &own_) == 0;
        cpu_set_t fewer;
        CPU_ZERO(&fewer);
        int taken = 0;
        for (int cpu = 0; cpu < CPU_SETSIZE && taken < count; ++cpu) {
            if (CPU_ISSET(cpu, &own_)) {
                CPU_SET(cpu, &fewer);
                ++taken;
            }
        }
        applied_ = restored_ && taken == count && sched_setaffinity(0, sizeof fewer, &fewer) == 0;
    }
    ~RestrictedAffinity() {
        if (restored_)
            sched_setaffinity(0, sizeof own_, &own_);
    }
    RestrictedAffinity(const RestrictedAffinity&) = delete;
    RestrictedAffinity& operator=(const RestrictedAffinity&) = delete;

    bool Applied() const { return applied_; }

private:
    cpu_set_t own_;
    bool restored_ = false;
    bool applied_ = false;
};

// A program given fewer CPUs than the machine has (taskset, a container's
// allotment) paints on no more threads than it has CPUs.
struct EdgesCase {
    const char* name;
    std::int32_t first;
    std::int32_t last;
    int threads;
    // Bands expected; 0: three rounds of one band a thread.
    std::size_t bands;
};

const EdgesCase kEdgesCases[] = {
    {"FullHdRowsOnFourThreads", 0, 1080, 4, 0},
    {"StripColumnsOnFourThreads", 0, 1920, 4, 0},
    {"OffsetRowsOnThreeThreads", -37, 463, 3, 0},
    {"OddRowsOnSevenThreads", 5, 1006, 7, 0},
    {"JustWideEnoughForRounds", 0, 160, 4, 0},
    {"TooNarrowForRounds", 0, 159, 4, 8},
    {"NarrowAreaFewerBands", 10, 34, 4, 3},
    {"NarrowerThanOneBand", 0, 5, 4, 1},
    {"Empty", 12, 12, 4, 1},
    {"OneThread", 0, 400, 1, 0},
};

class BandEdgesTest : public ::testing::TestWithParam<EdgesCase> {};

// The bands cover the area once, in order, none narrower than 8 pixels
// unless the area is; in rounds they shrink: no band is wider than the one
// a round before it.
TEST_P(BandEdgesTest, CoverTheAreaOnceAndShrinkRoundByRound) {
    const EdgesCase c = GetParam();
    const std::vector<std::int32_t> edges = raster::BandEdges(c.first, c.last, c.threads);
    const std::size_t rounds = 3 * std::size_t(std::max(1, c.threads));
    ASSERT_EQ(edges.size() - 1, c.bands == 0 ? rounds : c.bands);
    EXPECT_EQ(edges.front(), c.first);
    EXPECT_EQ(edges.back(), c.last);
    for (std::size_t b = 0; b + 1 < edges.size(); ++b) {
        EXPECT_LE(edges[b], edges[b + 1]) << "band " << b;
        if (c.last - c.first >= 8) {
            EXPECT_GE(edges[b + 1] - edges[b], 8) << "band " << b;
        }
    }
    if (c.bands == 0) {
        const auto width = [&](std::size_t b) { return edges[b + 1] - edges[b]; };
        const std::size_t threads = std::size_t(std::max(1, c.threads));
        for (std::size_t b = threads; b < rounds; ++b)
            EXPECT_LE(width(b), width(b - threads) + 1) << "band " << b;
    }
}

INSTANTIATE_TEST_SUITE_P(Areas, BandEdgesTest, ::testing::ValuesIn(kEdgesCases),
                         [](const ::testing::TestParamInfo<EdgesCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(UsableCpuCountTest, FollowsTheAffinityMask) {
    const int all = UsableCpuCount();
    ASSERT_GE(all, 1);
    for (const int count : {1, 2, 3}) {
        if (count > all)
            break;
        const RestrictedAffinity restricted(count);
        ASSERT_TRUE(restricted.Applied());
        EXPECT_EQ(UsableCpuCount(), count);
        EXPECT_EQ(QtBackingScreen().PaintThreads(), count);
    }
    EXPECT_EQ(UsableCpuCount(), all);
    EXPECT_EQ(QtBackingScreen().PaintThreads(), all);
}

} // namespace
} // namespace zolt::qt
