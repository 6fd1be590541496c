// A pen on a tablet drawing through the real drawing windows of both
// editions: Qt's tablet events reach the brush with their pressure and
// their position to a fraction of a pixel, as the fakes' pen does.
#include "QtTestSupport.h"
#include "brush/Stroke.h"
#include "platform/headless/FakeFrameHost.h"
#include "platform/headless/FakeMainWindowHost.h"
#include "platform/headless/ScriptedDesktop.h"
#include "qt/QtChildWindow.h"
#include "qt/QtDrawingWindow.h"
#include "qt/QtFrame.h"
#include "qt/QtMainWindowHost.h"
#include "resources/Menu20.h"
#include "shell15/Application15.h"
#include "shell15/window/MainWindow15.h"
#include "shell20/Application20.h"
#include "shell20/frame/FrameWindow.h"
#include "shell20/window/DrawingWindow.h"

#include <QMdiArea>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTabletEvent>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace zolt::qt {
namespace {

// One event of the pen: where, how hard, leaning how far.
struct PenStep {
    QEvent::Type type;
    QPointF at;
    double pressure;
    double tiltX = 0;
    double tiltY = 0;
};

// A stroke pressed lightly, pressed harder along the way and lifted off:
// the positions fall between pixels.
const std::vector<PenStep> kPenStroke = {
    {QEvent::TabletPress, {150.4, 100.25}, 0.2},  {QEvent::TabletMove, {158.6, 102.5}, 0.3},
    {QEvent::TabletMove, {167.25, 106.75}, 0.45}, {QEvent::TabletMove, {175.5, 112.4}, 0.6},
    {QEvent::TabletMove, {183.75, 119.6}, 0.8},   {QEvent::TabletMove, {190.4, 128.25}, 1.0},
    {QEvent::TabletMove, {195.6, 138.5}, 1.0},    {QEvent::TabletRelease, {195.6, 138.5}, 0.0},
};

// A pen that senses pressure and tilt, and a puck that senses neither.
class TabletDevices {
public:
    QPointingDevice pen{"test pen",
                        4711,
                        QInputDevice::DeviceType::Stylus,
                        QPointingDevice::PointerType::Pen,
                        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure |
                            QInputDevice::Capability::XTilt | QInputDevice::Capability::YTilt,
                        1,
                        2};
    QPointingDevice puck{"test puck",
                         4712,
                         QInputDevice::DeviceType::Puck,
                         QPointingDevice::PointerType::Cursor,
                         QInputDevice::Capability::Position,
                         1,
                         4};
};

void Settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Sends the steps to the view as the tablet would, the clock moving on
// 10 ms before each.
void SendPen(QWidget& view, const QPointingDevice& device, const std::vector<PenStep>& steps,
             zolt::testing::ManualClock& clock) {
    for (const PenStep& step : steps) {
        clock.Advance(10);
        const bool held = step.type != QEvent::TabletRelease;
        const Qt::MouseButton button =
            step.type == QEvent::TabletMove ? Qt::NoButton : Qt::LeftButton;
        QTabletEvent event(step.type, &device, step.at, view.mapToGlobal(step.at), step.pressure,
                           float(step.tiltX), float(step.tiltY), 0.0f, 0.0, 0.0f, Qt::NoModifier,
                           button, held ? Qt::LeftButton : Qt::NoButton);
        QApplication::sendEvent(&view, &event);
        EXPECT_TRUE(event.isAccepted());
    }
}

// The same steps given to a window on the fakes, the pen set before each
// message as the Qt window reports it.
template <typename Handler>
void SendPenToFakes(Handler& handler, zolt::testing::FakeWindow& window,
                    const std::vector<PenStep>& steps, zolt::testing::ManualClock& clock,
                    bool sensesPressure) {
    for (const PenStep& step : steps) {
        clock.Advance(10);
        const double x = step.at.x();
        const double y = step.at.y();
        window.SetPointer({int(std::nearbyint(x)), int(std::nearbyint(y))});
        window.SetPen(PenState{x, y, sensesPressure ? step.pressure : 1.0, step.tiltX, step.tiltY});
        const KeyState held{step.type != QEvent::TabletRelease, false, false, false};
        if (step.type == QEvent::TabletPress)
            handler.LeftButtonDown(held);
        else if (step.type == QEvent::TabletMove)
            handler.PointerMove(held);
        else
            handler.LeftButtonUp(held);
    }
}

double NibLength(const BrushMark& mark) {
    const NibEnds e = mark.GetEnds();
    return std::hypot(e.x2 - e.x1, e.y2 - e.y1);
}

class QtTabletStrokeTest : public ::testing::Test {
protected:
    QApplication& application = testing::TestApplication();
    TabletDevices devices;
};

// The 2.0 edition: a drawing window of the MDI frame.
class TabletOnTheFrame {
public:
    TabletOnTheFrame() {
        frame.SetHandler(program.Frame());
        program.Start({});
        frame.show();
        Settle();
        auto* child = static_cast<QtChildWindow*>(frame.ClientArea().subWindowList().front());
        widget = &child->DrawingWindow();
        drawing = dynamic_cast<DrawingWindow*>(widget->Handler());
    }
    ~TabletOnTheFrame() { frame.close(); }

    zolt::testing::ScriptedDesktop desktop;
    QtFrame frame{Menu20(), EditHotKeys()};
    Application20 program{frame, desktop};
    QtDrawingWindow* widget = nullptr;
    DrawingWindow* drawing = nullptr;
};

class TabletOnFakes20 {
public:
    TabletOnFakes20() {
        host.SetHandler(&program.Frame());
        program.Start({});
        drawing = program.FrameLogic().ActiveDrawingWindow();
        window = host.WindowOf(*drawing);
    }

    zolt::testing::ScriptedDesktop desktop;
    zolt::testing::FakeFrameHost host{Menu20()};
    Application20 program{host, desktop};
    DrawingWindow* drawing = nullptr;
    zolt::testing::FakeWindow* window = nullptr;
};

TEST_F(QtTabletStrokeTest, APenDrawsThroughTheTwoNoughtWindowAsOnTheFakes) {
    TabletOnTheFrame onQt;
    ASSERT_NE(onQt.drawing, nullptr);
    SendPen(*onQt.widget->viewport(), devices.pen, kPenStroke, onQt.desktop.clock);
    TabletOnFakes20 onFakes;
    SendPenToFakes(*onFakes.drawing, *onFakes.window, kPenStroke, onFakes.desktop.clock, true);

    ASSERT_EQ(onQt.drawing->Drawing().Count(), 1);
    ASSERT_EQ(onFakes.drawing->Drawing().Count(), 1);
    const MarkCollection& real = *onQt.drawing->Drawing().At(0).GetMarks();
    EXPECT_EQ(real.Marks(), onFakes.drawing->Drawing().At(0).GetMarks()->Marks());
    // The default brush (size 49) pressed at 0.2 at the press: 0.4 of it;
    // at full pressure at the end, all of it.
    ASSERT_EQ(real.Count(), 4);
    EXPECT_NEAR(NibLength(real[0]), 0.4 * 49, 1.5);
    EXPECT_NEAR(NibLength(real.Last()), 49, 1.5);
    // The press was at (150.4, 100.25): the first nib's ends lie about it,
    // not about the pixel (150, 100) a mouse would give.
    EXPECT_EQ(real[0].GetEnds(), (NibEnds{146, 109, 155, 92}));
    // The live quadrilaterals are on the screen: the middle of the last one
    // is black.
    onQt.widget->PaintPending();
    EXPECT_EQ(onQt.widget->BackingImage().pixel(183, 120) & 0xffffff, 0u);
}

// A system that also makes mouse events of the pen's (from the tablet's
// device) draws no second stroke: they repeat what the pen said.
TEST_F(QtTabletStrokeTest, MouseEventsRepeatingThePenChangeNothing) {
    TabletOnTheFrame onQt;
    QWidget& view = *onQt.widget->viewport();
    const std::vector<PenStep> firstHalf(kPenStroke.begin(), kPenStroke.begin() + 4);
    const std::vector<PenStep> secondHalf(kPenStroke.begin() + 4, kPenStroke.end());
    SendPen(view, devices.pen, firstHalf, onQt.desktop.clock);
    const QPointF at(175.5, 112.4);
    QMouseEvent press(QEvent::MouseButtonPress, at, at, view.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier, &devices.pen);
    QApplication::sendEvent(&view, &press);
    onQt.desktop.clock.Advance(10); // the brush's gate would let the move through
    QMouseEvent move(QEvent::MouseMove, at + QPointF(40, 40), at + QPointF(40, 40),
                     view.mapToGlobal(at + QPointF(40, 40)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier, &devices.pen);
    QApplication::sendEvent(&view, &move);
    SendPen(view, devices.pen, secondHalf, onQt.desktop.clock);

    TabletOnFakes20 onFakes;
    SendPenToFakes(*onFakes.drawing, *onFakes.window, firstHalf, onFakes.desktop.clock, true);
    onFakes.desktop.clock.Advance(10);
    SendPenToFakes(*onFakes.drawing, *onFakes.window, secondHalf, onFakes.desktop.clock, true);
    ASSERT_EQ(onQt.drawing->Drawing().Count(), 1);
    EXPECT_EQ(onQt.drawing->Drawing().At(0).GetMarks()->Marks(),
              onFakes.drawing->Drawing().At(0).GetMarks()->Marks());
}

// A device that senses no pressure (a puck) draws at full pressure.
TEST_F(QtTabletStrokeTest, ADeviceWithoutPressureDrawsAtFullSize) {
    TabletOnTheFrame onQt;
    SendPen(*onQt.widget->viewport(), devices.puck, kPenStroke, onQt.desktop.clock);
    ASSERT_EQ(onQt.drawing->Drawing().Count(), 1);
    for (const BrushMark& mark : *onQt.drawing->Drawing().At(0).GetMarks())
        EXPECT_NEAR(NibLength(mark), 49, 1.5);
}

// After the pen, the mouse draws as it always has: full size, whole pixels.
TEST_F(QtTabletStrokeTest, TheMouseAfterThePenIsAMouseAgain) {
    TabletOnTheFrame onQt;
    SendPen(*onQt.widget->viewport(), devices.pen, kPenStroke, onQt.desktop.clock);
    QWidget& view = *onQt.widget->viewport();
    testing::PressAt(view, {50, 300});
    for (int x = 60; x <= 90; x += 10) {
        onQt.desktop.clock.Advance(10);
        testing::DragTo(view, {x, 300});
    }
    testing::ReleaseAt(view, {90, 300});
    ASSERT_EQ(onQt.drawing->Drawing().Count(), 2);
    const MarkCollection& mouse = *onQt.drawing->Drawing().At(1).GetMarks();
    ASSERT_GE(mouse.Count(), 2);
    // The default nib at (50, 300), whole: PolarOffset(24.5, -60 degrees).
    EXPECT_EQ(mouse[0].GetEnds(), (NibEnds{38, 321, 62, 279}));
}

// The 1.5 edition: its one window's drawing area.
TEST_F(QtTabletStrokeTest, APenDrawsThroughTheOneFiveWindowAsOnTheFakes) {
    zolt::testing::ScriptedDesktop desktop;
    QtMainWindowHost host{Application15::Menu(), Application15::HotKeys()};
    Application15 app{host, desktop};
    ASSERT_TRUE(app.Start(std::nullopt));
    QtDrawingWindow* area = host.Area();
    ASSERT_NE(area, nullptr);
    host.show();
    Settle();
    SendPen(*area->viewport(), devices.pen, kPenStroke, desktop.clock);

    zolt::testing::ScriptedDesktop fakeDesktop;
    zolt::testing::FakeMainWindowHost fakeHost{Application15::Menu()};
    Application15 onFakes{fakeHost, fakeDesktop};
    ASSERT_TRUE(onFakes.Start(std::nullopt));
    SendPenToFakes(onFakes.Window(), fakeHost.Client(), kPenStroke, fakeDesktop.clock, true);

    const ObjectCollection& drawn = app.Window().Editor().Drawing();
    ASSERT_EQ(drawn.Count(), 1);
    ASSERT_EQ(onFakes.Window().Editor().Drawing().Count(), 1);
    const MarkCollection& real = *drawn.At(0).GetMarks();
    EXPECT_EQ(real.Marks(), onFakes.Window().Editor().Drawing().At(0).GetMarks()->Marks());
    ASSERT_EQ(real.Count(), 4);
    EXPECT_NEAR(NibLength(real[0]), 0.4 * 49, 1.5);
    EXPECT_NEAR(NibLength(real.Last()), 49, 1.5);
    host.close();
}

} // namespace
} // namespace zolt::qt
