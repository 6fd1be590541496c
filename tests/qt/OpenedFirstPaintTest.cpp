/*
 * Checks two ways of having a picture ready before the ordinary paint asks for it. The first suite
 * writes a drawing file, loads it into an offscreen window, and compares what is still pending and
 * the first picture with a full repaint, and for plain strokes also with QPainter. The second
 * works on the backing screen directly: it starts a paint ahead, adds overlapping pieces, disturbs
 * the screen and asks Finish whether the work stands. In both, work done early must equal the
 * ordinary paint, or the area must stay pending so that the ordinary paint still does it.
 */
#include "BenchmarkDrawing.h"
#include "PainterReference.h"
#include "QtTestSupport.h"
#include "editor/commands/FileCommands.h"
#include "io/DrawingFile.h"
#include "platform/headless/ScriptedDesktop.h"
#include "qt/QtBackingScreen.h"
#include "qt/QtCanvas.h"
#include "qt/QtOffscreenWindow.h"
#include "shell20/window/DetachedDrawingWindow.h"
#include "support/Figures.h"

#include <QImage>
#include <QPainter>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace zolt::qt {
namespace {

// The mask drops the alpha byte, which carries nothing in these images. The loops run over the
// size of a, so b must be at least as large. A count, rather than a plain yes or no, shows in a
// failure how far apart the pictures are.
long DifferingPixels(const QImage& a, const QImage& b) {
    long differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += (a.pixel(x, y) & 0xffffff) != (b.pixel(x, y) & 0xffffff);
    return differing;
}

enum class Content { Strokes, TextLineAmongThem, ShapeAmongThem, Damaged };

struct OpeningCase {
    Content content;
    int threads;
    qreal ratio;
    // Serves as the test's name and as part of the file's name, so it must be unique and made of
    // letters, digits and underscores. Cases run side by side then do not write over each other's
    // file.
    std::string name;
};

// The benchmark drawing's paths, 60,000 marks of them, in a file; another
// object after the second stroke, or the file cut short in its last stroke.
std::string WriteDrawing(const OpeningCase& c, std::vector<bench::MarkQuadrilateral>& quads) {
    const std::string path = ::testing::TempDir() + "opening-paint-" + c.name + ".zld";
    std::vector<std::unique_ptr<Stroke>> strokes = bench::MakeStrokes(bench::kVaryingNib, 60'000);
    // Taken before the loop below moves the strokes into the drawing and leaves null pointers
    // behind.
    quads = bench::QuadrilateralsOf(strokes);
    Drawing saved;
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        EXPECT_TRUE(saved.Append(std::move(strokes[i])));
        // Index 1 is the second stroke, so the extra object becomes the third, and the load has
        // already met strokes when it comes to it.
        if (i != 1)
            continue;
        if (c.content == Content::TextLineAmongThem)
            EXPECT_TRUE(
                saved.Append(::zolt::testing::TrueTypeText("Hello", 200, 200, 90, 24, kBlack)));
        if (c.content == Content::ShapeAmongThem)
            EXPECT_TRUE(saved.Append(::zolt::testing::Figure(
                ObjectKind::Ellipse, {100, 80, 600, 500}, 4, kBlack, Colour{250, 220, 60})));
    }
    // Here false is the good result, unlike Append above, which is expected to return true.
    EXPECT_FALSE(SaveDrawingFile(path, ObjectRegistry::Edition20(), saved));
    if (c.content == Content::Damaged) {
        // The inner block closes the reader before the same file is opened again and truncated.
        std::string bytes;
        {
            std::ifstream in(path, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        // The file must be longer than 5000 bytes: the subtraction is unsigned and would wrap
        // round for a shorter one. A file of 900,000 bytes is cut to 895,000.
        bytes.resize(bytes.size() - 5000);
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before the path is handed back for loading.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    return path;
}

class OpenedFirstPaintTest : public ::testing::TestWithParam<OpeningCase> {};

// A drawing of strokes alone is painted while it is read, and the window
// then has nothing left to paint; with anything else in it, or a damaged
// file, the window paints as usual. Either way the first paint is pixel
// for pixel a full paint of the window, on one thread and on several.
TEST_P(OpenedFirstPaintTest, FirstPaintIsAFullPaint) {
    testing::TestApplication();
    const OpeningCase& c = GetParam();
    std::vector<bench::MarkQuadrilateral> quads;
    const std::string path = WriteDrawing(c, quads);
    ::zolt::testing::ScriptedDesktop desktop;
    DetachedDrawingWindow drawing(desktop, WorkingOptions{});
    QtOffscreenWindow window({900, 700}, c.ratio);
    // The window, its handler and the number of threads are all in place before the load, because
    // the paint under test happens during it.
    drawing.Get().Attach(window);
    window.SetHandler(&drawing.Get());
    window.SetPaintThreads(c.threads);
    drawing.Get().Editor().Files().Load(path);
    // This holds for the damaged file too: the objects read before the cut must remain, or the
    // comparisons below would be between nearly empty pictures.
    ASSERT_GT(drawing.Get().Drawing().Count(), 1);

    // Has to be asked before PaintPending, which would do away with the difference between the
    // cases.
    EXPECT_EQ(window.HasPending(), c.content != Content::Strokes);
    window.PaintPending();
    // A deep copy, so that RenderAll cannot change the picture it is compared with.
    const QImage first = window.Image().copy();
    EXPECT_EQ(DifferingPixels(first, window.RenderAll()), 0);
    // The reference fills only the strokes' quadrilaterals, one drawing unit to a pixel, so it can
    // be compared only when there is nothing else in the file and the ratio is 1.
    if (c.content == Content::Strokes && c.ratio == 1.0)
        EXPECT_EQ(DifferingPixels(first, testing::PainterReference(quads, first.size())), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Opening, OpenedFirstPaintTest,
    ::testing::Values(OpeningCase{Content::Strokes, 1, 1.0, "Strokes_OneThread"},
                      OpeningCase{Content::Strokes, 2, 1.0, "Strokes_TwoThreads"},
                      OpeningCase{Content::Strokes, 4, 1.0, "Strokes_FourThreads"},
                      OpeningCase{Content::Strokes, 4, 2.0, "Strokes_FourThreads_TwiceTheRatio"},
                      OpeningCase{Content::TextLineAmongThem, 2, 1.0, "TextLine_TwoThreads"},
                      OpeningCase{Content::ShapeAmongThem, 4, 1.0, "Shape_FourThreads"},
                      OpeningCase{Content::Damaged, 1, 1.0, "Damaged_OneThread"},
                      OpeningCase{Content::Damaged, 4, 1.0, "Damaged_FourThreads"}),
    [](const ::testing::TestParamInfo<OpeningCase>& info) { return info.param.name; });

// A paint ahead of the backing screen: pieces filling overlapping
// quadrilaterals, so that their order shows; what happens to the screen
// before it finishes.
enum class Meanwhile { Nothing, Resize, Scroll, Paint, ImmediateCanvas, NewBackground, Line };

struct Interruption {
    Meanwhile meanwhile;
    // Whether Finish is expected to accept the work; true for Nothing alone.
    bool stands;
    std::string name;
};

class PaintAheadInterruptedTest : public ::testing::TestWithParam<Interruption> {};

TEST_P(PaintAheadInterruptedTest, StandsOnlyWhenNothingElseTouchedTheScreen) {
    testing::TestApplication();
    const Interruption& c = GetParam();
    QtBackingScreen screen;
    screen.SetPaintThreads(4);
    screen.Resize({600, 400}, 1.0);
    // The empty paint deals with what the resize left pending; then the whole screen is made
    // pending again, as the area the paint ahead is to cover.
    screen.PaintPending(nullptr);
    screen.Invalidate(QRect(0, 0, 600, 400), true);
    int shown = 0;
    std::unique_ptr<PaintAhead> ahead = screen.StartPaintAhead([&shown] { ++shown; });
    // An assertion, since the pointer is used right below.
    ASSERT_TRUE(ahead);
    // The corners move with i: piece 0 is (10,0), (590,20), (300,399), (0,200) and piece 11 is
    // (450,0), (590,350), (80,399), (0,200). All lie within 600 x 400 and share the last corner,
    // so the pieces overlap.
    const auto fan = [](int i) {
        return IntQuad{IntPoint{10 + 40 * i, 0}, {590, 20 + 30 * i}, {300 - 20 * i, 399}, {0, 200}};
    };
    for (int i = 0; i < 12; ++i) {
        const IntQuad quad = fan(i);
        // For i from 0 to 11 red runs from 0 up to 220 and green from 255 down to 35: no cast
        // wraps, and each piece has its own colour.
        const Colour colour{std::uint8_t(20 * i), std::uint8_t(255 - 20 * i), 90};
        // Only the sixth piece draws a line, yet the whole paint ahead is expected to fall, not
        // that piece alone.
        const bool line = c.meanwhile == Meanwhile::Line && i == 5;
        // Captured by value, since the piece may run on another thread after this turn of the loop
        // has ended.
        ahead->Add({{0, 0, 600, 400}, {}, [quad, colour, line](Canvas& band, const IntRect&) {
                        if (line)
                            band.Line({0, 0}, {100, 100});
                        const ScopedPen pen(band, Pen::Null());
                        const ScopedBrush brush(band, Brush::Solid(colour));
                        band.Polygon(quad);
                    }});
    }
    switch (c.meanwhile) {
    case Meanwhile::Resize:
        // Size and ratio are the same as before: the call itself must void the paint ahead, not a
        // change of size.
        screen.Resize({600, 400}, 1.0);
        break;
    case Meanwhile::Scroll:
        screen.Scroll({0, 50});
        break;
    case Meanwhile::Paint:
        screen.PaintPending(nullptr);
        // Made pending again so that the screen is in the state it started from, and only the
        // paint in between can tell Finish that something happened.
        screen.Invalidate(QRect(0, 0, 600, 400), true);
        break;
    // Asking for the canvas is enough; nothing is drawn on it.
    case Meanwhile::ImmediateCanvas:
        (void)screen.ImmediateCanvas({});
        break;
    case Meanwhile::NewBackground:
        screen.SetBackground({1, 2, 3});
        break;
    // Nothing and Line leave the screen alone; for Line the difference lies in the piece added
    // above.
    default:
        break;
    }
    // Finish comes first, as the callback count and the pending state are its results. When the
    // work is refused, the callback must not run and the area must stay pending, or it would never
    // be painted.
    EXPECT_EQ(ahead->Finish(), c.stands);
    EXPECT_EQ(shown, c.stands ? 1 : 0);
    EXPECT_EQ(screen.HasPending(), !c.stands);
    if (!c.stands)
        return;
    // What the paint of the same quadrilaterals on one thread leaves.
    QImage painted(600, 400, QImage::Format_RGB32);
    {
        QtCanvas canvas(painted, QRegion(0, 0, 600, 400));
        canvas.Erase(QRect(0, 0, 600, 400), kWhite);
        canvas.SelectPen(Pen::Null());
        // The same order as the pieces were added in, since the later quadrilaterals cover the
        // earlier ones.
        for (int i = 0; i < 12; ++i) {
            canvas.SelectBrush(
                Brush::Solid({std::uint8_t(20 * i), std::uint8_t(255 - 20 * i), 90}));
            canvas.Polygon(fan(i));
        }
    }
    EXPECT_EQ(DifferingPixels(screen.Image(), painted), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Screen, PaintAheadInterruptedTest,
    ::testing::Values(Interruption{Meanwhile::Nothing, true, "Nothing"},
                      Interruption{Meanwhile::Resize, false, "Resize"},
                      Interruption{Meanwhile::Scroll, false, "Scroll"},
                      Interruption{Meanwhile::Paint, false, "Paint"},
                      Interruption{Meanwhile::ImmediateCanvas, false, "ImmediateCanvas"},
                      Interruption{Meanwhile::NewBackground, false, "NewBackground"},
                      Interruption{Meanwhile::Line, false, "ABandDeclinesALine"}),
    [](const ::testing::TestParamInfo<Interruption>& info) { return info.param.name; });

} // namespace
} // namespace zolt::qt
