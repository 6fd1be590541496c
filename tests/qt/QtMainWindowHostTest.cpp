#include "qt/QtMainWindowHost.h"

#include "QtTestSupport.h"
#include "brush/Stroke.h"
#include "platform/headless/ScriptedDesktop.h"
#include "qt/QtDrawingWindow.h"
#include "resources/CommandIds15.h"
#include "shell15/Application15.h"
#include "shell15/window/MainWindow15.h"

#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zolt::qt {
namespace {

// Something the user does that scrolls a window with scroll bars.
struct ScrollingInput {
    const char* name;
    QPoint wheelTurn; // eighths of a degree; none for a key
    Qt::Key key = Qt::Key_unknown;
};

void PrintTo(const ScrollingInput& input, std::ostream* out) {
    *out << input.name;
}

const ScrollingInput kScrollingInputs[] = {
    {"WheelDown", {0, -360}},          {"WheelUp", {0, 360}},
    {"WheelSideways", {-360, 0}},      {"PageDown", {}, Qt::Key_PageDown},
    {"PageUp", {}, Qt::Key_PageUp},    {"End", {}, Qt::Key_End},
    {"Home", {}, Qt::Key_Home},        {"ArrowDown", {}, Qt::Key_Down},
    {"ArrowRight", {}, Qt::Key_Right},
};

// The real 1.5 main window with a drawing loaded (a drawing gives a window
// with scroll bars a range to scroll in).
class MainWindowStaysPut : public ::testing::TestWithParam<ScrollingInput> {
protected:
    void SetUp() override {
        testing::TestApplication();
        ASSERT_TRUE(app.Start(std::string(ZOLT_TEST_DATA) + "/two-marks.zld"));
        area = host.Area();
        ASSERT_NE(area, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        Settle();
    }

    void TearDown() override { host.close(); }

    void Settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        area->PaintPending();
    }

    void Give(const ScrollingInput& input) {
        QWidget* view = area->viewport();
        if (input.key != Qt::Key_unknown) {
            QTest::keyClick(area, input.key);
            return;
        }
        const QPointF at(400, 300);
        QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), input.wheelTurn, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
    }

    QtMainWindowHost host{Application15::Menu(), Application15::HotKeys()};
    zolt::testing::ScriptedDesktop desktop;
    Application15 app{host, desktop};
    QtDrawingWindow* area = nullptr;
};

// The panel, the drawing and the capture area's outline stay where they
// were painted: the main window has nothing to scroll.
TEST_P(MainWindowStaysPut, WhateverScrollsAWindowWithScrollBars) {
    const QImage before = area->BackingImage().copy();
    Give(GetParam());
    Give(GetParam());
    Settle();
    EXPECT_EQ(area->ScrollPosition(), (IntPoint{0, 0}));
    EXPECT_EQ(area->BackingImage(), before);
}

INSTANTIATE_TEST_SUITE_P(Inputs, MainWindowStaysPut, ::testing::ValuesIn(kScrollingInputs),
                         [](const ::testing::TestParamInfo<ScrollingInput>& info) {
                             return std::string(info.param.name);
                         });

// Strokes moved (Strokes > Move...) so that they lie over the panel and the
// strip below the drawing area are painted in the drawing area only.
TEST(MainWindow15PanelTest, StaysWholeUnderStrokesMovedOverIt) {
    QtMainWindowHost host{Application15::Menu(), Application15::HotKeys()};
    zolt::testing::ScriptedDesktop desktop;
    Application15 app{host, desktop};
    ASSERT_TRUE(app.Start(std::nullopt));
    QtDrawingWindow* area = host.Area();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    const auto settle = [area] {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        area->PaintPending();
    };
    settle();
    const QImage before = area->BackingImage().copy();
    const IntRect drawingArea = app.Window().Layout().DrawingArea();
    const IntRect client = area->ClientRect();

    // A wide black stroke from the drawing area's left part down past its
    // bottom, then moved left over the panel.
    auto stroke = std::make_unique<Stroke>();
    const int x0 = drawingArea.left + 300;
    stroke->AddMark(BrushMark(x0, 100, x0, client.bottom + 40, kBlack));
    stroke->AddMark(BrushMark(x0 + 200, 100, x0 + 200, client.bottom + 40, kBlack));
    stroke->RecomputeBounds();
    stroke->SetAnchor(x0, 100);
    stroke->SetSelected(true);
    ASSERT_TRUE(app.Window().Editor().Drawing().Append(std::move(stroke)));
    desktop.QueueDialogScript("100 := '-400'; OK");
    app.Window().Command(commands15::kMoveStrokes);
    settle();
    ASSERT_EQ(app.Window().Editor().Drawing().At(0).bounds.left, x0 - 400);

    const QImage& after = area->BackingImage();
    int inkInArea = 0;
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) {
            if (drawingArea.Contains({x, y})) {
                inkInArea += (after.pixel(x, y) & 0xffffff) == 0;
                continue;
            }
            ASSERT_EQ(after.pixel(x, y), before.pixel(x, y)) << x << ", " << y;
        }
    }
    EXPECT_GT(inkInArea, 100 * 100); // the stroke shows in the drawing area
    host.close();
}

} // namespace
} // namespace zolt::qt
