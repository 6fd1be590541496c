// A stroke painted live while it is made looks exactly as it does once the
// window is repainted: no pixel differs.
#include "QtTestSupport.h"
#include "brush/StrokeCapture.h"
#include "platform/headless/ManualClock.h"
#include "qt/QtOffscreenWindow.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zolt::qt {
namespace {

// The complex brush whose size grows quickly with the path length (5 to 60
// over 0 to 600 pixels), red rising with it; the simple brush as it starts.
BrushSettings BrushOfKind(BrushKind kind) {
    BrushSettings brush;
    VariableBrushEntry& v = brush.variable.entered;
    v.sizeMin = 5;
    v.sizeMax = 60;
    v.redMax = 255;
    v.attributeMin[std::size_t(BrushAttribute::Length)] = 0;
    v.attributeMax[std::size_t(BrushAttribute::Length)] = 600;
    brush.variable.Apply();
    brush.Choose(kind);
    return brush;
}

// Repaints the finished stroke, scrolled as the drawing window scrolls it.
class StrokePainter : public WindowHandler {
public:
    void Paint(Canvas& canvas, const IntRect& update) override {
        if (stroke == nullptr)
            return;
        canvas.SetWindowOrigin(scroll);
        stroke->Paint(canvas, update);
    }

    std::unique_ptr<Stroke> stroke;
    IntPoint scroll;
};

std::string KindName(const ::testing::TestParamInfo<BrushKind>& info) {
    switch (info.param) {
    case BrushKind::FixedUniform:
        return "FixedUniform";
    case BrushKind::FixedVariable:
        return "FixedVariable";
    case BrushKind::SwivelUniform:
        return "SwivelUniform";
    case BrushKind::SwivelVariable:
        return "SwivelVariable";
    }
    return "Unknown";
}

class QtLiveStroke : public ::testing::TestWithParam<BrushKind> {};

TEST_P(QtLiveStroke, LooksTheSameAfterARepaint) {
    testing::TestApplication();
    QtOffscreenWindow window({640, 480});
    StrokePainter painter;
    painter.scroll = {50, 100};
    window.SetHandler(&painter);
    window.RenderAll();

    // A long wavy drag, one pointer move per pixel.
    zolt::testing::ManualClock clock;
    StrokeCapture capture(clock);
    IntPoint p{40, 240};
    capture.BeginStroke(BrushOfKind(GetParam()), p, painter.scroll);
    for (int i = 1; i <= 560; ++i) {
        clock.Advance(10);
        p = {40 + i, int(std::lround(240 + 150 * std::sin(i / 45.0)))};
        capture.Sample(window, p, painter.scroll, false);
    }
    painter.stroke = capture.EndStroke();
    ASSERT_NE(painter.stroke, nullptr);
    const QImage live = window.Image().copy();

    window.InvalidateAll(true);
    window.PaintPending();
    const QImage& repainted = window.Image();

    ASSERT_EQ(live.size(), repainted.size());
    int inked = 0;
    int differing = 0;
    QPoint firstDifference;
    for (int y = 0; y < live.height(); ++y) {
        for (int x = 0; x < live.width(); ++x) {
            const QRgb before = live.pixel(x, y) & 0xffffff;
            inked += before != 0xffffff;
            if (before != (repainted.pixel(x, y) & 0xffffff) && differing++ == 0)
                firstDifference = {x, y};
        }
    }
    EXPECT_GT(inked, 5000);
    EXPECT_EQ(differing, 0) << "first at " << firstDifference.x() << "," << firstDifference.y();
}

INSTANTIATE_TEST_SUITE_P(Brushes, QtLiveStroke,
                         ::testing::Values(BrushKind::FixedUniform, BrushKind::FixedVariable,
                                           BrushKind::SwivelUniform, BrushKind::SwivelVariable),
                         KindName);

} // namespace
} // namespace zolt::qt
