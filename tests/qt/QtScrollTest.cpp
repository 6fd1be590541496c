#include "BenchmarkDrawing.h"
#include "QtTestSupport.h"
#include "objects/Shape.h"
#include "platform/headless/ScriptedDesktop.h"
#include "qt/QtBackingScreen.h"
#include "qt/QtCanvas.h"
#include "qt/QtDrawingWindow.h"
#include "qt/QtResources.h"
#include "shell20/window/DetachedDrawingWindow.h"
#include "shell20/window/DrawingWindow.h"

#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace zolt::qt {
namespace {

struct Distance {
    const char* name;
    QPoint by;
};

const Distance kDistances[] = {
    {"Down", {0, 50}},      {"Up", {0, -50}},           {"Right", {50, 0}},
    {"Left", {-50, 0}},     {"DownAndLeft", {-7, 3}},   {"UpAndRight", {11, -13}},
    {"NoDistance", {0, 0}}, {"AllTheWayDown", {0, 48}}, {"PastTheSide", {-64, 0}},
};

void PrintTo(const Distance& d, std::ostream* out) {
    *out << d.name;
}

class BackingScreenScrollTest : public ::testing::TestWithParam<Distance> {
protected:
    void SetUp() override {
        testing::TestApplication();
        screen.Resize({64, 48}, 1.0);
        screen.PaintPending(nullptr);
        std::mt19937 random(3);
        QImage& image = screen.Image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, 0xff000000u | (random() & 0xffffffu));
        // Nothing pending but one rectangle.
        screen.Invalidate(QRect(20, 10, 8, 6), false);
    }

    QtBackingScreen screen;
};

// The pixels that stay in view move by the distance; the rest of the view
// and what was pending, moved with it, are pending and to be erased.
TEST_P(BackingScreenScrollTest, PixelsAndPendingAreaMoveByTheDistance) {
    const QPoint by = GetParam().by;
    const QImage before = screen.Image().copy();
    const QRect client(0, 0, 64, 48);
    screen.Scroll(by);
    const QRect kept = client.translated(by).intersected(client);
    for (int y = kept.top(); y <= kept.bottom(); ++y)
        for (int x = kept.left(); x <= kept.right(); ++x)
            ASSERT_EQ(screen.Image().pixel(x, y), before.pixel(x - by.x(), y - by.y()))
                << x << ", " << y;
    const QRegion expected = QRegion(QRect(20, 10, 8, 6).translated(by))
                                 .intersected(client)
                                 .united(QRegion(client).subtracted(kept));
    EXPECT_EQ(screen.Pending(), expected);

    // Erased when painted: the background shows where nothing paints.
    screen.SetBackground(kWhite);
    screen.PaintPending(nullptr);
    for (const QRect& r : expected)
        EXPECT_EQ(screen.Image().pixel(r.topLeft()) & 0xffffff, 0xffffffu);
}

// A screen large enough for the band threads moves its pixels on them (in
// columns upright, in rows level) and leaves every pixel that stays in view
// where one thread leaves it, whatever the number of threads.
TEST_P(BackingScreenScrollTest, PixelsMovedOnTheBandThreadsAreThoseOfOneThread) {
    const QPoint by = GetParam().by;
    const QRect client(0, 0, 700, 420);
    for (const int threads : {2, 3, 4, 7}) {
        QtBackingScreen large;
        large.SetPaintThreads(threads);
        large.Resize(client.size(), 1.0);
        large.PaintPending(nullptr);
        std::mt19937 noise{std::uint32_t(threads)};
        QImage& image = large.Image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, 0xff000000u | (noise() & 0xffffffu));
        const QImage before = image.copy();
        large.Scroll(by);
        const QRect kept = client.translated(by).intersected(client);
        for (int y = kept.top(); y <= kept.bottom(); ++y)
            for (int x = kept.left(); x <= kept.right(); ++x)
                ASSERT_EQ(large.Image().pixel(x, y), before.pixel(x - by.x(), y - by.y()))
                    << threads << " threads at " << x << ", " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, BackingScreenScrollTest, ::testing::ValuesIn(kDistances),
                         [](const ::testing::TestParamInfo<Distance>& info) {
                             return std::string(info.param.name);
                         });

// A screen that keeps rows above and below its image for upright scrolls
// shows, after every step, what a screen moving all its pixels shows: over
// runs of steps one way long enough to reach the end of the rows kept (the
// pixels then move back to the middle), back the other way, sideways, on
// one thread and on the band threads, at pixel ratios 1 and 2, and after a
// paint made while somebody shares its image (the painter detaches the
// image from the rows; what it painted must come back to them).
TEST(BackingScreenScrollRowsTest, EveryStepShowsWhatMovingEveryPixelShows) {
    testing::TestApplication();
    const QSize size(300, 260);
    const QPoint steps[] = {{0, 37},  {0, 37},  {0, 37},   {0, 37},  {0, 37},  {0, -50},
                            {0, -50}, {0, -50}, {0, -50},  {0, -50}, {0, -50}, {0, -50},
                            {0, -50}, {9, 0},   {0, 130},  {0, 130}, {0, 130}, {-4, 5},
                            {0, 259}, {0, -1},  {0, -259}, {0, 0}};
    for (const auto [threads, ratio] : {std::pair{1, 1.0}, {4, 1.0}, {4, 2.0}}) {
        QtBackingScreen kept;
        QtBackingScreen moved;
        kept.KeepScrollRows(true);
        for (QtBackingScreen* screen : {&kept, &moved}) {
            screen->SetPaintThreads(threads);
            screen->Resize(size, ratio);
            screen->PaintPending(nullptr);
            std::mt19937 noise(7);
            QImage& image = screen->Image();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, 0xff000000u | (noise() & 0xffffffu));
        }
        Colour background{0, 0, 0};
        for (std::size_t k = 0; k < std::size(steps); ++k) {
            background = {std::uint8_t(20 * k), 90, std::uint8_t(250 - 10 * k)};
            for (QtBackingScreen* screen : {&kept, &moved}) {
                screen->SetBackground(background);
                screen->Scroll(steps[k]);
                // Every third step somebody holds the image while it is
                // painted.
                const QImage shared = k % 3 == 1 ? screen->Image() : QImage();
                screen->PaintPending(nullptr);
            }
            ASSERT_EQ(kept.Image(), moved.Image())
                << threads << " threads at pixel ratio " << ratio << ", step " << k;
        }
    }
}

// An immediate canvas kept across a scroll goes on drawing on the image the
// window shows: the pixels move in place under it rather than the image
// moving in the rows kept.
TEST(BackingScreenScrollRowsTest, AnImmediateCanvasKeptAcrossAScrollDrawsOnTheImageShown) {
    testing::TestApplication();
    QtBackingScreen kept;
    QtBackingScreen moved;
    kept.KeepScrollRows(true);
    for (QtBackingScreen* screen : {&kept, &moved}) {
        screen->Resize({120, 90}, 1.0);
        screen->PaintPending(nullptr);
        const std::unique_ptr<QtCanvas> canvas = screen->ImmediateCanvas({});
        canvas->SelectPen(Pen::Null());
        canvas->SelectBrush(Brush::Solid({200, 30, 30}));
        canvas->Rectangle({10, 10, 60, 40});
        screen->Scroll({0, 20});
        screen->PaintPending(nullptr);
        canvas->SelectBrush(Brush::Solid({30, 30, 200}));
        canvas->Rectangle({40, 50, 100, 80});
    }
    EXPECT_EQ(kept.Image(), moved.Image());
    // And the next scroll, with no painter open, moves the image in the rows.
    for (QtBackingScreen* screen : {&kept, &moved}) {
        screen->Scroll({0, -30});
        screen->PaintPending(nullptr);
    }
    EXPECT_EQ(kept.Image(), moved.Image());
}

// A drawing window on the screen showing a drawing: strokes of the kind the
// benchmark paints over the scrollable area, shapes among them, some of it
// selected so that its handles show, and the grid.
class ShownDrawing {
public:
    ShownDrawing(const QtCursorSet& cursors, QSize size)
        : drawing_(desktop_, GridOptions()), window_(cursors, &drawing_.Get()) {
        drawing_.Get().Attach(window_);
        window_.resize(size);
        window_.show();
        std::vector<std::unique_ptr<Stroke>> strokes =
            bench::MakeStrokes(bench::kVaryingNib, 40'000);
        for (std::size_t i = 0; i < strokes.size(); ++i) {
            strokes[i]->SetSelected(i == 1);
            EXPECT_TRUE(Drawing().Append(std::move(strokes[i])));
        }
        AddShape(std::make_unique<EllipseShape>(), {130, 90, 420, 300}, true);
        auto rectangle = AddShape(std::make_unique<RectShape>(), {300, 40, 700, 260}, false);
        rectangle->SetSelected(true);
    }

    ObjectCollection& Drawing() { return drawing_.Get().Drawing(); }
    QtDrawingWindow& Window() { return window_; }

    DrawingObject* AddShape(std::unique_ptr<Shape> shape, const RealRect& corners, bool filled) {
        shape->first = {corners.left, corners.top};
        shape->second = {corners.right, corners.bottom};
        shape->lineSize = 3;
        shape->lineColour = {20, 90, 160};
        shape->filled = filled;
        shape->fillColour = {240, 200, 40};
        shape->RecomputeBounds();
        shape->SetSelected(false);
        DrawingObject* added = shape.get();
        EXPECT_TRUE(Drawing().Append(std::move(shape)));
        return added;
    }

    // The image after the whole window is painted afresh.
    QImage Repainted() {
        window_.InvalidateAll(true);
        window_.PaintPending();
        return window_.BackingImage().copy();
    }

private:
    static WorkingOptions GridOptions() {
        WorkingOptions options;
        options.gridVisible = true;
        return options;
    }

    ::zolt::testing::ScriptedDesktop desktop_;
    DetachedDrawingWindow drawing_;
    QtDrawingWindow window_;
};

struct ScrollStep {
    Qt::Orientation bar;
    QAbstractSlider::SliderAction action;
};

class QtScrollTest : public ::testing::Test {
protected:
    void SetUp() override { testing::TestApplication(); }

    void Settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    static void Trigger(QtDrawingWindow& window, const ScrollStep& step) {
        QScrollBar* bar =
            step.bar == Qt::Vertical ? window.verticalScrollBar() : window.horizontalScrollBar();
        bar->triggerAction(step.action);
    }

    // The reference shown at the scrolled window's position, painted afresh.
    static QImage ReferenceAt(ShownDrawing& reference, ShownDrawing& scrolled) {
        reference.Window().SetScrollPosition(scrolled.Window().ScrollPosition());
        return reference.Repainted();
    }

    QtCursorSet cursors;
};

// Scrolling moves what stays in view and paints only what comes into view:
// after every step the window shows exactly what a repaint of the whole
// window shows at its new position, handles (drawn in Xor), grid, strokes
// and shapes alike.
TEST_F(QtScrollTest, EveryStepShowsWhatAWholeRepaintShows) {
    ShownDrawing scrolled(cursors, {420, 330});
    ShownDrawing reference(cursors, {420, 330});
    Settle();
    scrolled.Repainted();
    const ScrollStep steps[] = {
        {Qt::Vertical, QAbstractSlider::SliderSingleStepAdd},
        {Qt::Horizontal, QAbstractSlider::SliderSingleStepAdd},
        {Qt::Vertical, QAbstractSlider::SliderSingleStepAdd},
        {Qt::Horizontal, QAbstractSlider::SliderPageStepAdd},
        {Qt::Vertical, QAbstractSlider::SliderPageStepAdd},
        {Qt::Vertical, QAbstractSlider::SliderSingleStepSub},
        {Qt::Horizontal, QAbstractSlider::SliderSingleStepSub},
        {Qt::Horizontal, QAbstractSlider::SliderPageStepSub},
        {Qt::Vertical, QAbstractSlider::SliderToMinimum},
        {Qt::Horizontal, QAbstractSlider::SliderToMaximum},
    };
    int step = 0;
    for (const ScrollStep& s : steps) {
        Trigger(scrolled.Window(), s);
        Settle();
        scrolled.Window().PaintPending();
        ASSERT_EQ(scrolled.Window().BackingImage(), ReferenceAt(reference, scrolled))
            << "after step " << step;
        ++step;
    }
}

// What the screen shows of the window's drawing area.
QImage OnTheScreen(QtDrawingWindow& window) {
    QWidget* view = window.viewport();
    const QPoint at = view->mapToGlobal(QPoint(0, 0));
    return view->screen()
        ->grabWindow(0, at.x(), at.y(), view->width(), view->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// A step moves the window's pixels on the screen too and shows the strip
// that came into view once it is painted: after every step the screen shows
// the window's image, with the caret where it stands.
TEST_F(QtScrollTest, TheScreenShowsTheImageAfterEveryStep) {
    ShownDrawing scrolled(cursors, {420, 330});
    Settle();
    scrolled.Repainted();
    Settle();
    QtDrawingWindow& window = scrolled.Window();
    const ScrollStep steps[] = {
        {Qt::Vertical, QAbstractSlider::SliderSingleStepAdd},
        {Qt::Horizontal, QAbstractSlider::SliderSingleStepAdd},
        {Qt::Vertical, QAbstractSlider::SliderPageStepAdd},
        {Qt::Vertical, QAbstractSlider::SliderSingleStepSub},
        {Qt::Horizontal, QAbstractSlider::SliderSingleStepSub},
    };
    int step = 0;
    for (const ScrollStep& s : steps) {
        Trigger(window, s);
        Settle();
        const QImage image = window.BackingImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(OnTheScreen(window),
                  image.copy(0, 0, window.viewport()->width(), window.viewport()->height()))
            << "after step " << step;
        ++step;
    }
}

// What was invalid and not yet painted when the window scrolls moves with
// the drawing: a shape added just before the scroll shows where it is after
// it.
TEST_F(QtScrollTest, WhatWasPendingMovesWithTheScroll) {
    ShownDrawing scrolled(cursors, {420, 330});
    ShownDrawing reference(cursors, {420, 330});
    Settle();
    scrolled.Repainted();
    for (ShownDrawing* shown : {&scrolled, &reference})
        shown->AddShape(std::make_unique<RectShape>(), {60, 100, 200, 180}, true);
    scrolled.Window().Invalidate({58, 98, 203, 183}, true);
    Trigger(scrolled.Window(), {Qt::Vertical, QAbstractSlider::SliderSingleStepAdd});
    Trigger(scrolled.Window(), {Qt::Horizontal, QAbstractSlider::SliderSingleStepAdd});
    Settle();
    scrolled.Window().PaintPending();
    EXPECT_EQ(scrolled.Window().BackingImage(), ReferenceAt(reference, scrolled));
}

// Records the areas it is asked to paint; paints nothing.
class UpdateRecorder : public WindowHandler {
public:
    void Paint(Canvas&, const IntRect& update) override { updates.push_back(update); }
    std::vector<IntRect> updates;
};

TEST_F(QtScrollTest, AStepPaintsOnlyTheStripThatComesIntoView) {
    UpdateRecorder recorder;
    QtDrawingWindow window(cursors, &recorder);
    window.resize(320, 240);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.SetScrollRange({20, 20});
    Settle();
    window.PaintPending();
    const IntRect client = window.ClientRect();
    recorder.updates.clear();

    window.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    Settle();
    window.PaintPending();
    ASSERT_EQ(recorder.updates.size(), 1u);
    EXPECT_EQ(recorder.updates[0],
              (IntRect{0, client.bottom - kScrollUnit, client.right, client.bottom}));

    window.horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    Settle();
    window.PaintPending();
    ASSERT_EQ(recorder.updates.size(), 2u);
    EXPECT_EQ(recorder.updates[1],
              (IntRect{client.right - kScrollUnit, 0, client.right, client.bottom}));
}

} // namespace
} // namespace zolt::qt
