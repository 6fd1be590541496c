#include "qt/QtDrawingWindow.h"

#include "QtTestSupport.h"
#include "qt/QtCanvas.h"
#include "qt/QtOffscreenWindow.h"
#include "qt/QtResources.h"

#include <QFocusEvent>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zolt::qt {
namespace {

constexpr Colour kBlue{0, 0, 255};
constexpr Colour kBackground{255, 255, 224};

// Records what reaches it, with the pointer read when each message is
// handled; paints the whole update rectangle blue.
class RecordingHandler : public WindowHandler {
public:
    void Paint(Canvas& canvas, const IntRect& update) override {
        updates.push_back(update);
        canvas.SelectPen(Pen::Null());
        canvas.SelectBrush(Brush::Solid(kBlue));
        // Wider than asked: the clip keeps it inside the invalid region.
        canvas.Rectangle({0, 0, 10000, 10000});
    }
    void LeftButtonDown(KeyState keys) override { Log("down", keys); }
    void LeftButtonUp(KeyState keys) override { Log("up", keys); }
    void PointerMove(KeyState keys) override { Log("move", keys); }
    void Scrolled(ScrollBar bar, ScrollAction action) override { scrolls.push_back({bar, action}); }
    void Resized() override {
        const IntRect client = window->ClientRect();
        resizes.push_back({client.Width(), client.Height()});
    }
    void KeyUp(Key key) override {
        if (key == Key::Shift)
            events.push_back("shift up");
    }
    void FocusGained() override { focus.push_back("in"); }
    void FocusLost() override { focus.push_back("out"); }
    CursorId ChooseCursor() override { return cursor; }

    void Log(const char* what, KeyState keys) {
        const IntPoint p = window->PointerPosition();
        events.push_back(std::string(what) + " " + std::to_string(p.x) + "," + std::to_string(p.y) +
                         (keys.leftButton ? " L" : ""));
    }

    Window* window = nullptr;
    std::vector<IntRect> updates;
    std::vector<std::string> events;
    std::vector<std::pair<ScrollBar, ScrollAction>> scrolls;
    std::vector<IntSize> resizes; // the client size each Resized found
    std::vector<std::string> focus;
    CursorId cursor = CursorId::None;
};

class QtDrawingWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::TestApplication();
        widget = std::make_unique<QtDrawingWindow>(cursors, &handler);
        handler.window = widget.get();
        widget->SetBackground(kBackground);
        widget->resize(320, 240);
        widget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
        Settle();
        handler.updates.clear();
    }

    void Settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    QRgb At(int x, int y) const { return widget->BackingImage().pixel(x, y) & 0xffffff; }
    static QRgb Rgb(Colour c) { return qRgb(c.red, c.green, c.blue) & 0xffffff; }

    void PaintBlack() {
        auto canvas = widget->ImmediateCanvas();
        canvas->SelectPen(Pen::Null());
        canvas->SelectBrush(Brush::Solid(kBlack));
        canvas->Rectangle({0, 0, 1000, 1000});
    }

    QtCursorSet cursors;
    RecordingHandler handler;
    std::unique_ptr<QtDrawingWindow> widget;
};

TEST_F(QtDrawingWindowTest, InvalidatedAreaIsErasedThenPaintedWhenTheQueueRuns) {
    PaintBlack();
    widget->Invalidate({10, 20, 30, 40}, true);
    widget->Invalidate({25, 35, 50, 45}, false);
    // Nothing happens until the queued paint runs, and it runs once.
    EXPECT_EQ(At(15, 25), Rgb(kBlack));
    EXPECT_TRUE(handler.updates.empty());
    Settle();
    ASSERT_EQ(handler.updates.size(), 1u);
    EXPECT_EQ(handler.updates[0], (IntRect{10, 20, 50, 45}));
    EXPECT_EQ(At(10, 20), Rgb(kBlue));
    EXPECT_EQ(At(49, 44), Rgb(kBlue));
    // Only the invalid region itself, not the rest of its bounding box.
    EXPECT_EQ(At(45, 21), Rgb(kBlack));
    EXPECT_EQ(At(9, 20), Rgb(kBlack));
}

TEST_F(QtDrawingWindowTest, EraseUsesTheWindowBackgroundBeforeTheHandlerPaints) {
    class Idle : public WindowHandler {
    } idle;
    QtDrawingWindow quiet(cursors, &idle);
    quiet.SetBackground(kBackground);
    quiet.resize(100, 80);
    quiet.show();
    Settle();
    {
        auto canvas = quiet.ImmediateCanvas();
        canvas->SelectPen(Pen::Null());
        canvas->SelectBrush(Brush::Solid(kBlack));
        canvas->Rectangle({0, 0, 1000, 1000});
    }
    quiet.Invalidate({5, 5, 15, 15}, true);
    quiet.UpdateNow();
    EXPECT_EQ(quiet.BackingImage().pixel(5, 5) & 0xffffff, Rgb(kBackground));
    EXPECT_EQ(quiet.BackingImage().pixel(14, 14) & 0xffffff, Rgb(kBackground));
    EXPECT_EQ(quiet.BackingImage().pixel(15, 15) & 0xffffff, Rgb(kBlack));

    // Without erase the old pixels stay where the handler paints nothing.
    quiet.Invalidate({20, 20, 30, 30}, false);
    quiet.UpdateNow();
    EXPECT_EQ(quiet.BackingImage().pixel(25, 25) & 0xffffff, Rgb(kBlack));
}

TEST_F(QtDrawingWindowTest, UpdateNowPaintsAtOnce) {
    PaintBlack();
    widget->Invalidate({0, 0, 8, 8}, true);
    widget->UpdateNow();
    ASSERT_EQ(handler.updates.size(), 1u);
    EXPECT_EQ(At(3, 3), Rgb(kBlue));
    Settle();
    EXPECT_EQ(handler.updates.size(), 1u);
}

TEST_F(QtDrawingWindowTest, ResizingInvalidatesEverything) {
    widget->resize(400, 300);
    Settle();
    ASSERT_FALSE(handler.updates.empty());
    const IntRect client = widget->ClientRect();
    EXPECT_EQ(handler.updates.back(), client);
    EXPECT_EQ(At(client.right - 1, client.bottom - 1), Rgb(kBlue));
}

TEST_F(QtDrawingWindowTest, DragThroughTheWidgetReachesTheHandlerWithItsPositions) {
    QWidget& view = *widget->viewport();
    testing::PressAt(view, {10, 12});
    testing::DragTo(view, {20, 15});
    testing::DragTo(view, {31, 22});
    testing::ReleaseAt(view, {31, 22});
    const std::vector<std::string> expected = {"down 10,12 L", "move 20,15 L", "move 31,22 L",
                                               "up 31,22"};
    EXPECT_EQ(handler.events, expected);
}

// The handler reads where the pointer is when it handles the message, not
// where the event says it was: a move the system made since counts.
TEST_F(QtDrawingWindowTest, PointerIsReadFromTheSystemWhenTheMessageIsHandled) {
    QWidget* view = widget->viewport();
    Settle();
    handler.events.clear();
    QCursor::setPos(view->mapToGlobal(QPoint(40, 30)));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 12),
                      QPointF(view->mapToGlobal(QPoint(10, 12))), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view, &press);
    QCursor::setPos(view->mapToGlobal(QPoint(57, 61)));
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 15), QPointF(view->mapToGlobal(QPoint(20, 15))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    const std::vector<std::string> expected = {"down 40,30 L", "move 57,61 L"};
    EXPECT_EQ(handler.events, expected);
}

TEST_F(QtDrawingWindowTest, ChosenCursorIsShownOnEveryMouseMove) {
    handler.cursor = CursorId::UNIFORM_CONST;
    QTest::mouseMove(widget->viewport(), QPoint(40, 40));
    EXPECT_EQ(widget->ShownCursor(), CursorId::UNIFORM_CONST);
    handler.cursor = CursorId::None; // keeps what is shown
    QTest::mouseMove(widget->viewport(), QPoint(41, 40));
    EXPECT_EQ(widget->ShownCursor(), CursorId::UNIFORM_CONST);
}

TEST_F(QtDrawingWindowTest, ScrollBarsMoveInUnitsAndTellTheHandlerAfterMoving) {
    widget->SetScrollRange({20, 20});
    EXPECT_EQ(widget->ScrollRange(), (IntSize{20, 20}));
    widget->SetScrollPosition({3, 4});
    EXPECT_EQ(widget->ScrollPosition(), (IntPoint{3, 4}));
    // The program's own moves are not reported back to it.
    EXPECT_TRUE(handler.scrolls.empty());

    widget->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(widget->ScrollPosition(), (IntPoint{3, 5}));
    widget->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(widget->ScrollPosition().x, 0);
    ASSERT_EQ(handler.scrolls.size(), 2u);
    EXPECT_EQ(handler.scrolls[0], std::make_pair(ScrollBar::Vertical, ScrollAction::LineDown));
    EXPECT_EQ(handler.scrolls[1], std::make_pair(ScrollBar::Horizontal, ScrollAction::PageUp));
    // The view shows another part of the drawing: all of it is repainted.
    handler.updates.clear();
    Settle();
    ASSERT_EQ(handler.updates.size(), 1u);
    EXPECT_EQ(handler.updates[0], widget->ClientRect());
}

// The handler hears of a resize once the client area has its new size.
TEST_F(QtDrawingWindowTest, AResizeIsToldWithTheNewClientSize) {
    handler.resizes.clear();
    widget->resize(400, 300);
    Settle();
    ASSERT_FALSE(handler.resizes.empty());
    const IntRect client = widget->ClientRect();
    EXPECT_EQ(handler.resizes.back(), (IntSize{client.Width(), client.Height()}));
    EXPECT_EQ(client.Width(), widget->viewport()->width());
    EXPECT_EQ(client.Height(), widget->viewport()->height());
}

// An arrow, a page or the wheel pushing a bar against its end moves nothing
// but is told all the same, once; a step that moves the bar is told once,
// after it moved; the program's own moves are not told.
TEST_F(QtDrawingWindowTest, ABarPushedAgainstItsEndIsTold) {
    widget->SetScrollRange({20, 0});
    widget->SetScrollPosition({0, 0});
    widget->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    widget->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    widget->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    widget->SetScrollPosition({20, 0});
    widget->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    QWidget* view = widget->viewport();
    const QPoint at(50, 50);
    QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), {0, 120}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    const std::vector<std::pair<ScrollBar, ScrollAction>> expected{
        {ScrollBar::Horizontal, ScrollAction::LineUp},
        {ScrollBar::Vertical, ScrollAction::PageDown},
        {ScrollBar::Horizontal, ScrollAction::LineDown},
        {ScrollBar::Horizontal, ScrollAction::Bottom},
        {ScrollBar::Vertical, ScrollAction::LineUp},
    };
    EXPECT_EQ(handler.scrolls, expected);
    EXPECT_EQ(widget->ScrollPosition(), (IntPoint{20, 0}));
}

// A fine wheel or a touch pad turns by parts of a notch (120): the parts add
// up, one line of scrolling for every whole notch; turning back drops what
// was turned the other way.
struct WheelCase {
    std::string name;
    std::vector<QPoint> turns; // angle deltas, one wheel event each
    Qt::KeyboardModifiers keys;
    IntPoint position; // from (5, 5)

    friend void PrintTo(const WheelCase& c, std::ostream* out) { *out << c.name; }
};

class QtDrawingWindowWheelTest : public QtDrawingWindowTest,
                                 public ::testing::WithParamInterface<WheelCase> {};

TEST_P(QtDrawingWindowWheelTest, ScrollsALineForEveryWholeNotch) {
    widget->SetScrollRange({20, 20});
    widget->SetScrollPosition({5, 5});
    QWidget* view = widget->viewport();
    const QPoint at(50, 50);
    for (const QPoint& turn : GetParam().turns) {
        QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), turn, Qt::NoButton, GetParam().keys,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
    }
    EXPECT_EQ(widget->ScrollPosition(), GetParam().position);
}

const QPoint kDown40{0, -40};

INSTANTIATE_TEST_SUITE_P(
    Turns, QtDrawingWindowWheelTest,
    ::testing::Values(
        WheelCase{"TwoThirdsOfANotchIsNoLine", {kDown40, kDown40}, {}, {5, 5}},
        WheelCase{"ThreeThirdsMakeALine", {kDown40, kDown40, kDown40}, {}, {5, 6}},
        WheelCase{"QuartersAndThirds",
                  {{0, -30}, {0, -30}, {0, -30}, {0, -30}, kDown40, kDown40, kDown40},
                  {},
                  {5, 7}},
        WheelCase{"TwoNotchesAtOnce", {{0, -240}}, {}, {5, 7}},
        WheelCase{"UpIsBack", {{0, 60}, {0, 60}}, {}, {5, 4}},
        WheelCase{"TurningBackDropsThePart", {{0, 60}, {0, -60}, {0, -60}}, {}, {5, 6}},
        WheelCase{"SidewaysWheel", {{-40, 0}, {-40, 0}, {-40, 0}}, {}, {6, 5}},
        WheelCase{"ShiftTurnsItSideways", {kDown40, kDown40, kDown40}, Qt::ShiftModifier, {6, 5}}),
    [](const ::testing::TestParamInfo<WheelCase>& info) { return info.param.name; });

// A menu opened by the mouse or by Alt has the keyboard while it is open
// (Qt says so with the popup and menu-bar reasons): the window keeps its
// focus. Every other reason is a real change of focus.
struct FocusCase {
    std::string name;
    Qt::FocusReason reason;
    bool heard;

    friend void PrintTo(const FocusCase& c, std::ostream* out) { *out << c.name; }
};

class QtDrawingWindowFocusTest : public QtDrawingWindowTest,
                                 public ::testing::WithParamInterface<FocusCase> {
protected:
    void SendFocus(QEvent::Type type) {
        QFocusEvent focus(type, GetParam().reason);
        QApplication::sendEvent(widget.get(), &focus);
    }
};

TEST_P(QtDrawingWindowFocusTest, OnlyARealChangeOfFocusReachesTheHandler) {
    handler.focus.clear();
    SendFocus(QEvent::FocusOut);
    SendFocus(QEvent::FocusIn);
    const std::vector<std::string> heard{"out", "in"};
    EXPECT_EQ(handler.focus, GetParam().heard ? heard : std::vector<std::string>{});
}

// A menu takes the mouse and the keys as well: the release of a button
// held in the window, or of Shift, would go to the menu, so the window
// ends them itself, the press once. A real loss of focus is the handler's
// to deal with.
TEST_P(QtDrawingWindowFocusTest, APressAndShiftHeldInTheWindowAreReleasedForAMenu) {
    QWidget* view = widget->viewport();
    testing::PressAt(*view, {30, 40});
    handler.events.clear();
    SendFocus(QEvent::FocusOut);
    SendFocus(QEvent::FocusIn);
    SendFocus(QEvent::FocusOut);
    const std::vector<std::string> byMenu{"shift up", "up 30,40", "shift up"};
    EXPECT_EQ(handler.events, GetParam().heard ? std::vector<std::string>{} : byMenu);
    testing::ReleaseAt(*view, {30, 40});
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, QtDrawingWindowFocusTest,
    ::testing::Values(FocusCase{"PopupMenu", Qt::PopupFocusReason, false},
                      FocusCase{"MenuBar", Qt::MenuBarFocusReason, false},
                      FocusCase{"Mouse", Qt::MouseFocusReason, true},
                      FocusCase{"Tab", Qt::TabFocusReason, true},
                      FocusCase{"ActiveWindow", Qt::ActiveWindowFocusReason, true},
                      FocusCase{"Other", Qt::OtherFocusReason, true}),
    [](const ::testing::TestParamInfo<FocusCase>& info) { return info.param.name; });

TEST(QtOffscreenWindowTest, RendersTheWholeClientThroughTheHandler) {
    testing::TestApplication();
    RecordingHandler handler;
    QtOffscreenWindow window({64, 32});
    handler.window = &window;
    window.SetHandler(&handler);
    const QImage& image = window.RenderAll();
    ASSERT_EQ(image.size(), QSize(64, 32));
    ASSERT_EQ(handler.updates.size(), 1u);
    EXPECT_EQ(handler.updates[0], (IntRect{0, 0, 64, 32}));
    EXPECT_EQ(image.pixel(63, 31) & 0xffffff, qRgb(0, 0, 255) & 0xffffff);
}

} // namespace
} // namespace zolt::qt
