#include "BenchmarkDrawing.h"
#include "PainterReference.h"
#include "QtTestSupport.h"
#include "editor/commands/FileCommands.h"
#include "editor/view/ViewTransform.h"
#include "io/DrawingFile.h"
#include "platform/headless/ScriptedDesktop.h"
#include "qt/QtOffscreenWindow.h"
#include "shell20/window/DetachedDrawingWindow.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <string>

namespace zolt::qt {
namespace {

struct ZoomedPaint {
    double zoom;
    Point fixed; // the screen point the zoom is taken about
    int threads;
    std::string name;
};

class ZoomedPaintTest : public ::testing::TestWithParam<ZoomedPaint> {};

// What QPainter makes of the drawing's quadrilaterals with their corners
// mapped to the screen.
QImage PainterReference(const std::vector<bench::MarkQuadrilateral>& quads,
                        const ViewTransform& view, QSize size) {
    return testing::PainterReference(quads, size,
                                     [&view](IntPoint p) { return view.ToScreenPixel(p); });
}

// A zoomed window fills the marks' quadrilaterals with their corners
// mapped to the screen through the canvas's own filler, on one thread and
// in bands: pixel for pixel what the painter makes of the mapped ones.
TEST_P(ZoomedPaintTest, FillsTheMappedQuadrilateralsAsThePainterDoes) {
    testing::TestApplication();
    const ZoomedPaint& c = GetParam();
    ::zolt::testing::ScriptedDesktop desktop;
    DetachedDrawingWindow drawing(desktop, WorkingOptions{});
    QtOffscreenWindow window({900, 700});
    drawing.Get().Attach(window);
    window.SetHandler(&drawing.Get());
    window.SetPaintThreads(c.threads);
    std::vector<std::unique_ptr<Stroke>> strokes = bench::MakeStrokes(bench::kVaryingNib, 60'000);
    const std::vector<bench::MarkQuadrilateral> quads = bench::QuadrilateralsOf(strokes);
    for (auto& stroke : strokes)
        ASSERT_TRUE(drawing.Get().Drawing().Append(std::move(stroke)));
    drawing.Get().Editor().ZoomAbout(c.zoom, c.fixed);
    const ViewTransform view = drawing.Get().Editor().View().Transform();
    ASSERT_EQ(view.zoom, c.zoom);

    const QImage& painted = window.RenderAll();
    const QImage reference = PainterReference(quads, view, painted.size());
    long differing = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            differing += (painted.pixel(x, y) & 0xffffff) != (reference.pixel(x, y) & 0xffffff);
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Zooms, ZoomedPaintTest,
    ::testing::Values(ZoomedPaint{2, {0, 0}, 1, "Twice_OneThread"},
                      ZoomedPaint{2, {900, 400}, 4, "TwiceScrolled_FourThreads"},
                      ZoomedPaint{1.0 / 3, {450, 350}, 2, "OneThird_TwoThreads"},
                      ZoomedPaint{1.0 / 16, {450, 350}, 4, "OneSixteenth_FourThreads"}),
    [](const ::testing::TestParamInfo<ZoomedPaint>& info) { return info.param.name; });

// A drawing opened from its file has its strokes' quadrilaterals made on
// the paint threads while the file is read; its first paint is still
// pixel for pixel the painter's, on one thread (nothing made aside) and on
// several.
class OpenedPaintTest : public ::testing::TestWithParam<int> {};

TEST_P(OpenedPaintTest, PaintsTheQuadrilateralsMadeWhileReadingAsThePainterDoes) {
    testing::TestApplication();
    const int threads = GetParam();
    const std::string path =
        ::testing::TempDir() + "opened-paint-" + std::to_string(threads) + ".zld";
    std::vector<bench::MarkQuadrilateral> quads;
    {
        std::vector<std::unique_ptr<Stroke>> strokes =
            bench::MakeStrokes(bench::kVaryingNib, 60'000);
        quads = bench::QuadrilateralsOf(strokes);
        Drawing saved;
        for (auto& stroke : strokes)
            ASSERT_TRUE(saved.Append(std::move(stroke)));
        ASSERT_FALSE(SaveDrawingFile(path, ObjectRegistry::Edition20(), saved));
    }
    ::zolt::testing::ScriptedDesktop desktop;
    DetachedDrawingWindow drawing(desktop, WorkingOptions{});
    QtOffscreenWindow window({900, 700});
    drawing.Get().Attach(window);
    window.SetHandler(&drawing.Get());
    window.SetPaintThreads(threads);
    drawing.Get().Editor().Files().Load(path);
    ASSERT_GT(drawing.Get().Drawing().Count(), 1);

    const QImage& painted = window.RenderAll();
    const QImage reference = PainterReference(quads, ViewTransform{}, painted.size());
    long differing = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            differing += (painted.pixel(x, y) & 0xffffff) != (reference.pixel(x, y) & 0xffffff);
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Threads, OpenedPaintTest, ::testing::Values(1, 2, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "Threads";
                         });

} // namespace
} // namespace zolt::qt
