#include "qt/QtMainWindowHost.h"

#include "QtTestSupport.h"
#include "platform/testing/ScriptedDesktop.h"
#include "qt/QtDrawingWindow.h"
#include "shell15/Application15.h"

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

} // namespace
} // namespace zolt::qt
