// What an immediate canvas reports it drew on, and what of a drawing
// window goes to the screen again after immediate drawing: every pixel that
// changed, and not much more.
#include "QtTestSupport.h"
#include "brush/MarkQuads.h"
#include "qt/QtCanvas.h"
#include "qt/QtDrawingWindow.h"
#include "qt/QtResources.h"

#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace zolt::qt {
namespace {

constexpr Colour kInk{20, 90, 160};

LogicalFont TextFont(std::int16_t escapement, bool italic) {
    LogicalFont f;
    f.SetFaceName("DejaVu Sans");
    f.height = 28;
    f.weight = 400;
    f.italic = italic ? 1 : 0;
    f.escapement = escapement;
    return f;
}

struct DrawnFigure {
    std::string name;
    std::function<void(Canvas&)> draw;
    // How far the area reported may reach beyond the pixels that changed.
    int slack;
};

// Each figure drawn seen from a window origin, partly outside the image.
const std::array<DrawnFigure, 14> kDrawnFigures{{
    {"MarkQuadrilateral",
     [](Canvas& c) {
         c.SelectPen(Pen::Null());
         c.SelectBrush(Brush::Solid(kInk));
         c.Polygon(MarkQuad({40, 30, 60, 70}, BrushMark(52, 28, 74, 69, kInk)));
     },
     2},
    {"PolygonWithWidePen",
     [](Canvas& c) {
         c.SelectPen(Pen::Solid(kInk, 9));
         const std::array<IntPoint, 3> points{{{30, 30}, {90, 40}, {50, 80}}};
         c.Polygon(points);
     },
     7},
    {"HairlineLine",
     [](Canvas& c) {
         c.SelectPen(Pen::Solid(kInk, 1));
         c.Line({12, 100}, {130, 20});
     },
     3},
    {"WideLine",
     [](Canvas& c) {
         c.SelectPen(Pen::Solid(kInk, 11));
         c.Line({30, 90}, {120, 40});
     },
     7},
    {"DottedXorLineOnOpaqueBackground",
     [](Canvas& c) {
         c.SetMixMode(MixMode::Xor);
         c.SelectPen(Pen{PenStyle::Dot, 1, kBlack});
         c.Line({20, 20}, {140, 20});
     },
     3},
    {"PolylineLeavingTheImage",
     [](Canvas& c) {
         c.SelectPen(Pen{PenStyle::Dash, 1, kInk});
         const std::array<IntPoint, 4> points{{{-30, 20}, {60, 20}, {100, 130}, {180, 40}}};
         c.Polyline(points);
     },
     3},
    {"HairlineRectangle",
     [](Canvas& c) {
         c.SelectPen(Pen::Solid(kInk, 1));
         c.SelectBrush(Brush::Solid(kWhite));
         c.Rectangle({30, 20, 90, 70});
     },
     0},
    {"RectangleWithWidePen",
     [](Canvas& c) {
         c.SelectPen(Pen::Solid(kInk, 7));
         c.SelectBrush(Brush::Hollow());
         c.Rectangle({30, 20, 90, 70});
     },
     6},
    {"RoundRectangleAndEllipse",
     [](Canvas& c) {
         c.SelectPen(Pen::Solid(kInk, 5));
         c.SelectBrush(Brush::Solid(kWhite));
         c.RoundRectangle({10, 10, 60, 50}, 14, 12);
         c.Ellipse({70, 20, 130, 90});
     },
     5},
    // An arc reports the box of its whole ellipse.
    {"Arc",
     [](Canvas& c) {
         c.SelectPen(Pen::Solid(kInk, 5));
         c.Arc({20, 60, 80, 110}, {80, 85}, {50, 60});
     },
     60},
    {"Text",
     [](Canvas& c) {
         c.SelectFont(TextFont(0, false));
         c.SetTextColour(kInk);
         c.TextOut({20, 30}, "Area");
     },
     30},
    {"SlantedText",
     [](Canvas& c) {
         c.SelectFont(TextFont(0, true));
         c.SetTextColour(kInk);
         c.SetTransparentBackground(true);
         c.TextOut({20, 30}, "fjord");
     },
     30},
    {"TurnedText",
     [](Canvas& c) {
         c.SelectFont(TextFont(450, false));
         c.SetTextColour(kInk);
         c.TextOut({30, 120}, "Turned");
     },
     30},
    {"MarksPaintedThroughTheCanvas",
     [](Canvas& c) {
         c.PaintMarks(
             [](Canvas& marks, const IntRect&) {
                 marks.SelectPen(Pen::Null());
                 marks.SelectBrush(Brush::Solid(kInk));
                 const std::array<IntPoint, 4> quad{{{60, 60}, {80, 64}, {84, 90}, {58, 86}}};
                 marks.Polygon(quad);
             },
             {0, 0, 200, 200});
     },
     2},
}};

void PrintTo(const DrawnFigure& figure, std::ostream* out) {
    *out << figure.name;
}

class QtDrawnAreaTest : public ::testing::TestWithParam<DrawnFigure> {};

QRect ChangedPixels(const QImage& before, const QImage& after) {
    QRect changed;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    return changed;
}

// Every pixel the figure changed lies in the area reported, so the screen
// shows none of them stale; and what is reported of the image reaches no
// further than the figure's slack beyond the box of the pixels it changed.
TEST_P(QtDrawnAreaTest, AreaHoldsEveryChangedPixelAndLittleMore) {
    QImage image(160, 140, QImage::Format_RGB32);
    image.fill(0xff808080);
    const QImage before = image.copy();
    QRegion drawn;
    bool released = false;
    {
        QtCanvas canvas(image);
        canvas.OnRelease([&](const QRegion& area) {
            drawn = area;
            released = true;
        });
        canvas.SetWindowOrigin({-5, 4});
        GetParam().draw(canvas);
    }
    ASSERT_TRUE(released);
    const QRect changed = ChangedPixels(before, image);
    ASSERT_TRUE(changed.isValid()) << "the figure drew nothing";
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (before.pixel(x, y) != image.pixel(x, y)) {
                ASSERT_TRUE(drawn.contains(QPoint(x, y))) << "changed outside: " << x << "," << y;
            }
        }
    }
    const int slack = GetParam().slack;
    const QRect allowed = changed.adjusted(-slack, -slack, slack, slack);
    for (const QRect& r : drawn) {
        const QRect shown = r.intersected(image.rect());
        EXPECT_TRUE(shown.isEmpty() || allowed.contains(shown))
            << "reported " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    }
}

INSTANTIATE_TEST_SUITE_P(Figures, QtDrawnAreaTest, ::testing::ValuesIn(kDrawnFigures),
                         [](const ::testing::TestParamInfo<DrawnFigure>& info) {
                             return info.param.name;
                         });

// A frame's dotted outline round a large selection is thin: the area it
// reports is its four sides, not the box they enclose.
TEST(QtDrawnArea, OutlineReportsItsSidesNotTheirInside) {
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(0xffffffff);
    QRegion drawn;
    {
        QtCanvas canvas(image);
        canvas.OnRelease([&](const QRegion& area) { drawn = area; });
        canvas.SetMixMode(MixMode::Xor);
        canvas.SelectPen(Pen{PenStyle::Dot, 1, kBlack});
        const std::array<IntPoint, 5> outline{
            {{40, 30}, {600, 30}, {600, 450}, {40, 450}, {40, 30}}};
        canvas.Polyline(outline);
    }
    EXPECT_TRUE(drawn.contains(QPoint(300, 30)));
    EXPECT_TRUE(drawn.contains(QPoint(40, 200)));
    EXPECT_FALSE(drawn.contains(QPoint(320, 240)));
    long covered = 0;
    for (const QRect& r : drawn)
        covered += long(r.width()) * r.height();
    EXPECT_LT(covered, 640L * 480 / 20);
}

// A canvas without a release call counts nothing and a canvas that drew
// nothing reports nothing.
TEST(QtDrawnArea, CanvasThatDrewNothingReportsNothing) {
    QImage image(64, 64, QImage::Format_RGB32);
    bool called = false;
    QRegion drawn(0, 0, 1, 1);
    {
        QtCanvas canvas(image);
        canvas.OnRelease([&](const QRegion& area) {
            called = true;
            drawn = area;
        });
        canvas.SelectPen(Pen::Null());
        canvas.Line({3, 3}, {40, 40}); // a null pen draws no line
    }
    EXPECT_TRUE(called);
    EXPECT_TRUE(drawn.isEmpty());
}

// Records the areas the viewport is painted in.
class PaintRecorder : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion painted;
};

class NoHandler : public WindowHandler {};

// A live quadrilateral of the brush goes to the screen by itself: the
// viewport is painted again where it lies, not over the whole window.
TEST(QtDrawnArea, ImmediateDrawingRepaintsOnlyWhatItDrewOfTheWindow) {
    testing::TestApplication();
    QtCursorSet cursors;
    NoHandler handler;
    QtDrawingWindow window(cursors, &handler);
    window.resize(800, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    PaintRecorder recorder;
    window.viewport()->installEventFilter(&recorder);

    const std::array<IntPoint, 4> quad{{{300, 200}, {320, 204}, {318, 240}, {298, 236}}};
    {
        const std::unique_ptr<Canvas> canvas = window.ImmediateCanvas();
        canvas->SelectPen(Pen::Null());
        canvas->SelectBrush(Brush::Solid(kInk));
        canvas->Polygon(quad);
    }
    for (int i = 0; i < 3 && recorder.painted.isEmpty(); ++i)
        QTest::qWait(20);
    window.viewport()->removeEventFilter(&recorder);

    ASSERT_FALSE(recorder.painted.isEmpty()) << "the quadrilateral never reached the screen";
    EXPECT_TRUE(recorder.painted.contains(QRect(300, 204, 18, 32)));
    EXPECT_TRUE(QRect(290, 190, 40, 60).contains(recorder.painted.boundingRect()))
        << "painted " << recorder.painted.boundingRect().width() << "x"
        << recorder.painted.boundingRect().height();
}

} // namespace
} // namespace zolt::qt
