/*
 * Drives a real QtFrame with Qt events and triggered actions, then reads the results back from its
 * menus, windows and drawings. The base fixture builds a fresh frame for each test; the simpler
 * tests put a recording handler or bare window handlers behind it, while the others run a whole
 * Application20 on a scripted desktop. With an application the order matters: its frame handler is
 * set, Start is called, the frame is shown, and then the drawing window is looked up. Qt delivers
 * part of the work through its event loop, so tests run pending events before they read window
 * state or send more input.
 */
#include "qt/QtFrame.h"

#include "QtTestSupport.h"
#include "brush/Stroke.h"
#include "platform/headless/FakeFrameHost.h"
#include "platform/headless/ScriptedDesktop.h"
#include "qt/QtChildWindow.h"
#include "qt/QtDrawingWindow.h"
#include "qt/QtMenuBar.h"
#include "resources/CommandIds20.h"
#include "resources/Menu20.h"
#include "shell20/Application20.h"
#include "shell20/frame/FrameWindow.h"
#include "shell20/window/DrawingWindow.h"

#include <QAction>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace zolt::qt {
namespace {

// Stands in for the application behind the frame. Each callback appends to its own list, so a
// comparison with a whole vector checks the order and also that nothing was reported twice.
class RecordingFrameHandler : public FrameHandler {
public:
    void Command(int id) override { commands.push_back(id); }
    void MenuPopupOpening(int index) override { openings.push_back(index); }
    void ChildDestroyed(WindowHandler& child) override { destroyed.push_back(&child); }

    std::vector<int> commands;
    std::vector<int> openings;
    // Addresses kept for comparison with the test's own handlers; they are not owned and not
    // dereferenced here.
    std::vector<WindowHandler*> destroyed;
};

// Google Test constructs this fixture anew for each test, so a menu state or child window left by
// one test does not reach the next.
class QtFrameTest : public ::testing::Test {
protected:
    // Runs the event loop several times because handling one event, such as a show or an
    // activation, can post others that a single pass may leave waiting.
    static void Settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // The visible items of a popup, as "text", "-" for a separator and
    // "text (grayed)".
    static std::vector<std::string> Items(const QMenu& menu) {
        // Texts are taken raw: the & before a mnemonic stays in, and so does the tab with the key
        // name after it, as in "&Undo\tAlt+BackSpace".
        std::vector<std::string> items;
        for (const QAction* action : menu.actions()) {
            if (action->isSeparator())
                items.push_back("-");
            else
                items.push_back(action->text().toStdString() +
                                (action->isEnabled() ? "" : " (grayed)"));
        }
        return items;
    }

    // The one drawing window of the frame.
    QtChildWindow& OnlyChild() {
        // Pending events are run first so that a child just opened is in place. The caller must
        // have opened one already: the count check reports a wrong number but does not stop the
        // test, and front() needs a list that is not empty. The cast relies on the frame's
        // subwindows being QtChildWindow objects.
        Settle();
        EXPECT_EQ(frame.ClientArea().subWindowList().size(), 1);
        return *static_cast<QtChildWindow*>(frame.ClientArea().subWindowList().front());
    }

    // Declared before the frame because members are built in this order and Qt needs a
    // QApplication before the first widget is constructed.
    QApplication& application = testing::TestApplication();
    QtFrame frame{Menu20(), Application20::HotKeys()};
};

TEST_F(QtFrameTest, MenuBarHasTheTemplatesPopupsItemsSeparatorsAndGrayedStates) {
    std::vector<std::string> top;
    for (const QAction* action : frame.menuBar()->actions())
        top.push_back(action->text().toStdString());
    // The positions in this list are the indexes Popup() takes: File is 0, Edit 1, View 2,
    // O&ptions 6 and &Windows 7. An entry without a popup still uses up its position.
    EXPECT_EQ(top, (std::vector<std::string>{"&File", "&Edit", "&View", "&Tools", "&Objects",
                                             "Se&lectors", "O&ptions", "&Windows", "&Help"}));

    const std::vector<std::string> file = {"&New",
                                           "&Open...",
                                           "&Save (grayed)",
                                           "Save &as... (grayed)",
                                           "Save (Pos&tScript format) (grayed)",
                                           "Save as (PostS&cript format)... (grayed)",
                                           "Export as S&VG... (grayed)",
                                           "Export as PN&G... (grayed)",
                                           "Export as P&DF... (grayed)",
                                           "-",
                                           "&Print (grayed)",
                                           "P&rinter Setup",
                                           "-",
                                           "&Exit"};
    // No handler is set and no window is open here, so the grayed states are those the frame has
    // straight after construction.
    EXPECT_EQ(Items(*frame.Menus().Popup(0)), file);
    const std::vector<std::string> edit = {"&Undo\tAlt+BackSpace (grayed)",
                                           "&Redo\tCtrl+Y (grayed)",
                                           "-",
                                           "&Cut\tAlt+X (grayed)",
                                           "C&opy\tAlt+C (grayed)",
                                           "Copy to &Windows Clipboard (grayed)",
                                           "&Paste\tIns (grayed)",
                                           "&Delete\tDel (grayed)",
                                           "-",
                                           "Pr&eferences..."};
    EXPECT_EQ(Items(*frame.Menus().Popup(1)), edit);
    const std::vector<std::string> view = {
        "Zoom &In\tCtrl++",         "Zoom &Out\tCtrl+-",
        "&Actual Size\tCtrl+0",     "-",
        "Zoom to &Drawing\tCtrl+9", "Zoom to &Selection\tCtrl+8 (grayed)"};
    EXPECT_EQ(Items(*frame.Menus().Popup(2)), view);
    EXPECT_EQ(frame.Menus().Popup(6), nullptr); // "O&ptions" is a command

    struct Expected {
        int id;
        const char* text;
    };
    // Looks items up by command id instead of by position. O&ptions sits directly in the bar and
    // has no popup, yet it must be found in the same way.
    for (const Expected& e :
         {Expected{commands::kOpen, "&Open..."},
          Expected{commands::kNormalBrushComplex, "Nor&mal Brush (complex)"},
          Expected{commands::kOptions, "O&ptions"}, Expected{commands::kTextEdit, "&Edit..."},
          Expected{commands::kCloseAll, "Close &All"}, Expected{commands::kAbout, "&About"}}) {
        const QAction* action = frame.Menus().Action(e.id);
        // Stops the test on a missing id, because the next line dereferences the action.
        ASSERT_NE(action, nullptr) << e.id;
        EXPECT_EQ(action->text().toStdString(), e.text);
    }
}

TEST_F(QtFrameTest, AcceleratorsBecomeShortcutsOfTheirItems) {
    struct Expected {
        int id;
        QList<QKeySequence> keys;
    };
    const auto ctrl = [](Qt::Key key) { return QKeySequence(Qt::CTRL | key); };
    // The key lists are compared with their order. Qt treats the first shortcut of an action as
    // its primary one, so swapping Alt+Backspace and Ctrl+Z would fail here although both keys
    // would still work.
    for (const Expected& e :
         {Expected{commands::kUndo, {QKeySequence(Qt::ALT | Qt::Key_Backspace), ctrl(Qt::Key_Z)}},
          Expected{commands::kRedo,
                   {ctrl(Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}},
          Expected{commands::kCut, {QKeySequence(Qt::ALT | Qt::Key_X), ctrl(Qt::Key_X)}},
          Expected{commands::kCopy, {QKeySequence(Qt::ALT | Qt::Key_C), ctrl(Qt::Key_C)}},
          Expected{commands::kPaste, {QKeySequence(Qt::Key_Insert), ctrl(Qt::Key_V)}},
          Expected{commands::kDelete, {QKeySequence(Qt::Key_Delete)}},
          Expected{commands::kSelectAll, {ctrl(Qt::Key_A)}}})
        EXPECT_EQ(frame.Menus().Action(e.id)->shortcuts(), e.keys) << e.id;
    // The View menu's: Ctrl++ and Ctrl+= both zoom in.
    for (const Expected& e :
         {Expected{commands::kZoomIn, {ctrl(Qt::Key_Plus), ctrl(Qt::Key_Equal)}},
          Expected{commands::kZoomOut, {ctrl(Qt::Key_Minus)}},
          Expected{commands::kActualSize, {ctrl(Qt::Key_0)}},
          Expected{commands::kZoomToDrawing, {ctrl(Qt::Key_9)}},
          Expected{commands::kZoomToSelection, {ctrl(Qt::Key_8)}}})
        EXPECT_EQ(frame.Menus().Action(e.id)->shortcuts(), e.keys) << e.id;
}

TEST_F(QtFrameTest, ItemsSendTheirCommandsAndPopupsTellTheyAreOpening) {
    RecordingFrameHandler handler;
    frame.SetHandler(handler);
    // trigger() activates the action as a click would, without opening a menu. One command comes
    // from a popup item and the other from the bar entry that has no popup, and both must arrive
    // through the same callback.
    frame.Menus().Action(commands::kNew)->trigger();
    frame.Menus().Action(commands::kOptions)->trigger();
    EXPECT_EQ(handler.commands, (std::vector<int>{commands::kNew, commands::kOptions}));

    // Emitting the signal by hand tells the frame of an opening without showing a popup, which
    // would wait for input. The second popup must be reported as 7, its position in the bar,
    // although the entry at 6 has no popup of its own.
    emit frame.Menus().Popup(0)->aboutToShow();
    emit frame.Menus().Popup(7)->aboutToShow();
    EXPECT_EQ(handler.openings, (std::vector<int>{0, 7}));

    // Save starts out grayed, so enabling it is a real change. The last check reads the QAction
    // itself, to show that the frame's answer and the menu agree.
    frame.EnableMenuItem(commands::kSave, true);
    EXPECT_TRUE(frame.IsMenuItemEnabled(commands::kSave));
    frame.EnableMenuItem(commands::kSave, false);
    EXPECT_FALSE(frame.IsMenuItemEnabled(commands::kSave));
    EXPECT_FALSE(frame.Menus().Action(commands::kSave)->isEnabled());
}

TEST_F(QtFrameTest, WindowsPopupListsTheOpenChildrenAfterItsItems) {
    RecordingFrameHandler handler;
    frame.SetHandler(handler);
    WindowHandler first;
    WindowHandler second;
    frame.OpenChild(first, "   <untitled>");
    frame.OpenChild(second, "C:\\A.ZLD");
    Settle();
    EXPECT_EQ(frame.ChildCount(), 2);

    QMenu& windows = *frame.Menus().Popup(QtFrame::kWindowsPopup);
    emit windows.aboutToShow();
    const std::vector<std::string> items = Items(windows);
    // Seven is the four fixed items, one separator and the two children. The test stops on another
    // size because the lines below index into the list.
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items[0], "&Cascade");
    EXPECT_EQ(items[3], "Close &All");
    EXPECT_EQ(items[4], "-");
    // The entry is "&1 " followed by the title as it stands. The title begins with three spaces,
    // so four stand between the digit and the bracket.
    EXPECT_EQ(items[5], "&1    <untitled>");
    EXPECT_EQ(items[6], "&2 C:\\A.ZLD");
    // Opening it again lists them afresh, not twice.
    emit windows.aboutToShow();
    EXPECT_EQ(Items(windows).size(), 7u);

    frame.CloseChild(first);
    EXPECT_EQ(frame.ChildCount(), 1);
    // No events are run after CloseChild, so both the count and the report to the frame's handler
    // must be up to date when it returns.
    EXPECT_EQ(handler.destroyed, (std::vector<WindowHandler*>{&first}));
}

TEST_F(QtFrameTest, ClosingAChildAsksItsHandlerFirst) {
    RecordingFrameHandler handler;
    frame.SetHandler(handler);
    struct Refusing : WindowHandler {
        // The comma operator counts the question first and then returns the current answer, so
        // asked goes up whether or not the close is allowed.
        bool MayClose() override { return ++asked, agree; }
        int asked = 0;
        bool agree = false;
    } child;
    frame.OpenChild(child, "x");
    Settle();
    QMdiSubWindow* sub = frame.ClientArea().subWindowList().front();
    // A refusal must leave the subwindow alive and in the list: the same pointer is closed again
    // below, once the handler agrees.
    sub->close();
    EXPECT_EQ(child.asked, 1);
    EXPECT_EQ(frame.ChildCount(), 1);
    EXPECT_TRUE(handler.destroyed.empty());

    child.agree = true;
    sub->close();
    EXPECT_EQ(frame.ChildCount(), 0);
    EXPECT_EQ(handler.destroyed, (std::vector<WindowHandler*>{&child}));
}

// Presses outside a drawing window's client area: its frame, title bar and
// scroll bars.
TEST_F(QtFrameTest, PressesOutsideTheClientAreaReachTheChildsHandler) {
    RecordingFrameHandler handler;
    frame.SetHandler(handler);
    struct Counting : WindowHandler {
        void NonClientButtonDown() override { ++outside; }
        void LeftButtonDown(KeyState) override { ++inside; }
        int outside = 0;
        int inside = 0;
    } child;
    frame.OpenChild(child, "x");
    frame.show();
    QtChildWindow& sub = OnlyChild();
    QtDrawingWindow& window = sub.DrawingWindow();
    // The drawing window's geometry is relative to its subwindow, so top() is the height of what
    // lies above it and left() is the width of the frame at its side.
    const QRect client = window.geometry(); // inside the frame and below the title bar
    ASSERT_GT(client.top(), 0);

    // Half of top() lies within the title bar, and half the width keeps the click away from the
    // buttons at its ends.
    QTest::mouseClick(&sub, Qt::LeftButton, {}, QPoint(sub.width() / 2, client.top() / 2));
    EXPECT_EQ(child.outside, 1);
    // Some styles draw no frame at the side, and then there is nothing to click. Where there is
    // one, the count is put back to 1 afterwards so that the checks below hold in both cases.
    if (client.left() > 0) {
        QTest::mouseClick(&sub, Qt::LeftButton, {}, QPoint(client.left() / 2, sub.height() / 2));
        EXPECT_EQ(child.outside, 2);
        child.outside = 1;
    }
    // The scroll bar is a widget of its own and gets its presses directly, so this checks that
    // they are passed on to the child's handler too. The count goes from 1 to 2.
    QWidget* bar = window.verticalScrollBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->rect().center());
    EXPECT_EQ(child.outside, 2);
    EXPECT_EQ(child.inside, 0);

    // The opposite case: a press on the viewport reaches LeftButtonDown and must leave the outside
    // count at 2.
    QTest::mouseClick(window.viewport(), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(child.inside, 1);
    EXPECT_EQ(child.outside, 2);
    frame.Quit();
}

// File names are UTF-8 from the file dialog and the command line on: the
// titles show them as they are written.
TEST_F(QtFrameTest, TitlesShowNonAsciiFileNames) {
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString shown = dir.filePath(QStringLiteral("Grüße.zld"));
    const std::string path = shown.toStdString();
    {
        // The block ends the QFile's life, which flushes and closes it before the program opens
        // the same path.
        QFile empty(shown); // an empty drawing: the end word alone
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        // The length is given because the text is nothing but zero bytes; taken as a C string it
        // would have length 0 and nothing would be written.
        ASSERT_EQ(empty.write("\0\0", 2), 2);
    }
    zolt::testing::ScriptedDesktop desktop;
    Application20 program(frame, desktop);
    frame.SetHandler(program.Frame());
    program.Start({path});
    frame.show();
    QtChildWindow& sub = OnlyChild();
    EXPECT_EQ(sub.DrawingWindow().windowTitle(), shown);
    EXPECT_EQ(sub.windowTitle(), shown);

    QMenu& windows = *frame.Menus().Popup(QtFrame::kWindowsPopup);
    // The list of children is filled in when the popup is about to show, so the signal has to come
    // before the entries are read. The single child is the last entry.
    emit windows.aboutToShow();
    EXPECT_EQ(windows.actions().back()->text(), "&1 " + shown);

    frame.FrameWindow().SetTitle("ZOLT - Gr\u00fc\u00dfe");
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("ZOLT - Grüße"));
    // Maximised, the drawing window's title joins the frame's.
    sub.showMaximized();
    // Qt composes the joined title itself, so the check below asks only whether the file name is
    // in it, not how the two parts are put together.
    Settle();
    EXPECT_TRUE(frame.windowTitle().contains(shown)) << frame.windowTitle().toStdString();
    frame.Quit();
}

// The same drag, once through the real widget of a drawing window in the
// Qt frame and once on the fakes, makes the same stroke.
TEST_F(QtFrameTest, DragThroughTheRealWidgetMakesTheSameStrokeAsTheFakes) {
    const std::vector<QPoint> path = {{50, 50}, {58, 52}, {67, 57}, {75, 64},
                                      {82, 73}, {88, 83}, {92, 95}, {95, 108}};

    zolt::testing::ScriptedDesktop qtDesktop;
    Application20 onQt(frame, qtDesktop);
    frame.SetHandler(onQt.Frame());
    onQt.Start({});
    frame.show();
    Settle();
    ASSERT_EQ(frame.ClientArea().subWindowList().size(), 1);
    auto* child = static_cast<QtChildWindow*>(frame.ClientArea().subWindowList().front());
    QtDrawingWindow& widget = child->DrawingWindow();
    auto* drawing = dynamic_cast<DrawingWindow*>(widget.Handler());
    ASSERT_NE(drawing, nullptr);
    QWidget& view = *widget.viewport();
    // The press uses the first point, so the loop starts at 1 and makes seven moves; the release
    // repeats the last point.
    testing::PressAt(view, path.front());
    for (std::size_t i = 1; i < path.size(); ++i) {
        // Each run has its own manual clock, advanced by 10 before each move in both loops. The
        // two captures therefore see equal times as well as equal points, and real time plays no
        // part.
        qtDesktop.clock.Advance(10);
        testing::DragTo(view, path[i]);
    }
    testing::ReleaseAt(view, path.back());

    zolt::testing::ScriptedDesktop fakeDesktop;
    zolt::testing::FakeFrameHost host{Menu20()};
    Application20 onFakes(host, fakeDesktop);
    host.SetHandler(&onFakes.Frame());
    onFakes.Start({});
    DrawingWindow& fakeDrawing = *onFakes.FrameLogic().ActiveDrawingWindow();
    zolt::testing::FakeWindow& fakeWindow = *host.WindowOf(fakeDrawing);
    // The handler calls on the fake side carry a key state but no position, so the pointer must be
    // placed before each call.
    fakeWindow.SetPointer({path.front().x(), path.front().y()});
    fakeDrawing.LeftButtonDown({true, false, false, false});
    for (std::size_t i = 1; i < path.size(); ++i) {
        fakeDesktop.clock.Advance(10);
        fakeWindow.SetPointer({path[i].x(), path[i].y()});
        fakeDrawing.PointerMove({true, false, false, false});
    }
    fakeDrawing.LeftButtonUp({});

    ASSERT_EQ(drawing->Drawing().Count(), 1);
    ASSERT_EQ(fakeDrawing.Drawing().Count(), 1);
    const MarkCollection& real = *drawing->Drawing().At(0).GetMarks();
    const MarkCollection& fake = *fakeDrawing.Drawing().At(0).GetMarks();
    // Two empty collections would also be equal, so the comparison means something only once there
    // are marks to compare.
    ASSERT_GE(real.Count(), 2);
    EXPECT_EQ(real.Marks(), fake.Marks());
    // Worked out by hand. The skip toggle of a new window drops the first
    // move, then every second one is used: marks at the press point and at
    // (67, 57), (82, 73) and (92, 95). The default brush is calligraphic,
    // size 49 and angle 30: nib angle -60 degrees, nib vector
    // PolarOffset(24.5, -pi/3) = (12.25, -21.218), so a point (x, y) is
    // marked with the rounded ends (x - 12.25, y + 21.218) and
    // (x + 12.25, y - 21.218), in black.
    const std::vector<BrushMark> byHand = {
        BrushMark(38, 71, 62, 29, kBlack),   // (37.75, 71.22), (62.25, 28.78)
        BrushMark(55, 78, 79, 36, kBlack),   // (54.75, 78.22), (79.25, 35.78)
        BrushMark(70, 94, 94, 52, kBlack),   // (69.75, 94.22), (94.25, 51.78)
        BrushMark(80, 116, 104, 74, kBlack), // (79.75, 116.22), (104.25, 73.78)
    };
    // Agreement with the fakes alone would miss a mistake common to both runs. The expected marks
    // belong to path[0], path[2], path[4] and path[6]; the last move, to (95, 108), and the
    // release there add none.
    EXPECT_EQ(real.Marks(), byHand);

    // What the live capture and the handles drew is in the backing image.
    const QImage& image = widget.BackingImage();
    int inked = 0;
    // Counts pixels that are not white in a box of 70 by 80 around the stroke. The mask drops the
    // alpha byte, so only the colour decides.
    for (int y = 40; y < 120; ++y)
        for (int x = 40; x < 110; ++x)
            inked += (image.pixel(x, y) & 0xffffff) != 0xffffff;
    EXPECT_GT(inked, 50);
    frame.Quit();
}

// With ten undo steps the real frame has Redo, and Ctrl+Z and Ctrl+Y walk
// the history of a stroke drawn through the widget; with one step Redo is
// not in the menu and Ctrl+Y does nothing.
TEST_F(QtFrameTest, CtrlZAndCtrlYWalkTheHistoryOfTheRealWindow) {
    zolt::testing::ScriptedDesktop desktop;
    // Set before the application is built and started, so that it begins with ten undo steps. The
    // local application below hides the fixture's QApplication member of the same name.
    desktop.preferences.values = {{"undoSteps", "10"}};
    Application20 application(frame, desktop);
    frame.SetHandler(application.Frame());
    application.Start({});
    frame.show();
    frame.activateWindow();
    // Qt matches shortcuts against the active window, so the key clicks below would not reach the
    // menu's actions without this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    EXPECT_TRUE(frame.Menus().Action(commands::kRedo)->isVisible());
    QtDrawingWindow& widget = OnlyChild().DrawingWindow();
    auto* drawing = dynamic_cast<DrawingWindow*>(widget.Handler());
    ASSERT_NE(drawing, nullptr);
    QWidget& view = *widget.viewport();
    testing::PressAt(view, {50, 50});
    for (int x = 60; x <= 120; x += 10) {
        desktop.clock.Advance(20);
        testing::DragTo(view, {x, 50});
    }
    testing::ReleaseAt(view, {120, 50});
    ASSERT_EQ(drawing->Drawing().Count(), 1);

    QTest::keyClick(&widget, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(drawing->Drawing().Count(), 0);
    EXPECT_TRUE(frame.Menus().IsEnabled(commands::kRedo));
    QTest::keyClick(&widget, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(drawing->Drawing().Count(), 1);
    QTest::keyClick(&widget, Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Shift+Z is Redo's second shortcut. The undo just before it takes the count to 0, and
    // this brings it back to 1 with nothing left to redo.
    QTest::keyClick(&widget, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(drawing->Drawing().Count(), 1);
    EXPECT_FALSE(frame.Menus().IsEnabled(commands::kRedo));

    // The answer is queued before the command is triggered because the dialog is played from the
    // script when it comes up.
    desktop.QueueDialogScript("100 := '1'; OK");
    frame.Menus().Action(commands::kPreferences)->trigger();
    Settle();
    EXPECT_FALSE(frame.Menus().Action(commands::kRedo)->isVisible());
    QTest::keyClick(&widget, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(drawing->Drawing().Count(), 1); // a fresh one-level undo
    frame.Quit();
}

// A text line being typed in the real frame goes on while a menu has the
// keyboard: opened by the mouse, or by Alt and a letter, and closed again
// with Escape or by choosing another tool. Focus going to another window
// ends it.
class QtFrameTypingTest : public QtFrameTest {
protected:
    // Leaves each test with a text line open at (40, 60) and the keyboard on the drawing widget.
    // The text tool has to be chosen before the click, and the window must be active before the
    // focus can be checked.
    void SetUp() override {
        frame.SetHandler(application20.Frame());
        application20.Start({});
        frame.show();
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        widget = &OnlyChild().DrawingWindow();
        drawing = dynamic_cast<DrawingWindow*>(widget->Handler());
        ASSERT_NE(drawing, nullptr);
        frame.Menus().Action(commands::kTextTool)->trigger();
        testing::PressAt(*widget->viewport(), {40, 60});
        testing::ReleaseAt(*widget->viewport(), {40, 60});
        Settle();
        ASSERT_EQ(QApplication::focusWidget(), widget);
    }
    void TearDown() override { frame.Quit(); }

    // The popup that holds the item of this command.
    QMenu& PopupHolding(int id) {
        // An action knows the objects it was added to; the first of them that is a QMenu is taken.
        for (QObject* holder : frame.Menus().Action(id)->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(holder))
                return *menu;
        // The function returns a reference and so cannot answer with null; Google Test reports the
        // exception as a failure of the test.
        throw std::logic_error("no popup holds the command");
    }

    // The texts of the drawing's objects, back to front.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < drawing->Drawing().Count(); ++i)
            texts.push_back(drawing->Drawing().At(i).GetText());
        return texts;
    }

    // Declared before the application that is built on it, so it is also destroyed after it. The
    // frame, in the base class, outlives both.
    zolt::testing::ScriptedDesktop desktop;
    Application20 application20{frame, desktop};
    QtDrawingWindow* widget = nullptr;
    DrawingWindow* drawing = nullptr;
};

TEST_F(QtFrameTypingTest, GoesOnAfterAMenuOpenedByTheMouseIsClosed) {
    QTest::keyClicks(widget, "ab");
    QMenu& tools = PopupHolding(commands::kTextTool);
    // Opens the popup from the menu bar as a click on its title would, without depending on where
    // the title is drawn.
    frame.menuBar()->setActiveAction(tools.menuAction());
    Settle();
    ASSERT_EQ(QApplication::activePopupWidget(), &tools);
    QTest::keyClick(&tools, Qt::Key_Escape);
    Settle();
    // The menu bar keeps the keyboard until a second Escape.
    QTest::keyClick(frame.menuBar(), Qt::Key_Escape);
    Settle();
    ASSERT_EQ(QApplication::focusWidget(), widget);
    QTest::keyClicks(widget, "cd");
    QTest::keyClick(widget, Qt::Key_Return);
    // One object with all four letters proves that the line was never broken off. Had the menu
    // ended it, "ab" would stand as a text of its own.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"abcd"}));
}

TEST_F(QtFrameTypingTest, GoesOnAfterAnotherToolIsChosenWithAltAndALetter) {
    QTest::keyClicks(widget, "ab");
    // T is the mnemonic of "&Tools", the popup that also holds the pointer tool.
    QTest::keyClick(widget, Qt::Key_T, Qt::AltModifier);
    Settle();
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_EQ(popup, &PopupHolding(commands::kPointerTool));
    QTest::keyClick(popup, Qt::Key_P); // &Pointer
    Settle();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_EQ(QApplication::focusWidget(), widget);
    QTest::keyClicks(widget, "cd");
    QTest::keyClick(widget, Qt::Key_Return);
    // The line typed under the text tool takes "cd" too, although another tool was chosen in
    // between.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"abcd"}));
}

TEST_F(QtFrameTypingTest, TheCommonKeysTypeNothingWhileTheirItemsAreGrayed) {
    QTest::keyClicks(widget, "ab");
    for (const Qt::Key key : {Qt::Key_Z, Qt::Key_Y, Qt::Key_X, Qt::Key_C, Qt::Key_V, Qt::Key_A})
        QTest::keyClick(widget, key, Qt::ControlModifier);
    // Redo's second shortcut needs Shift and so does not fit in the loop. If any of these keys
    // fell through to the text, its letter would show up between "ab" and "cd".
    QTest::keyClick(widget, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClicks(widget, "cd");
    QTest::keyClick(widget, Qt::Key_Return);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"abcd"}));
}

TEST_F(QtFrameTypingTest, EndsWhenAnotherWindowTakesTheFocus) {
    QTest::keyClicks(widget, "ab");
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // No Return is sent: losing the focus must itself finish the line and put it into the drawing.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"ab"}));
}

struct CascadeCase {
    std::string name;
    int windows = 0;

    // Google Test finds this through the argument's type and prints the case's name in messages
    // instead of its raw bytes.
    friend void PrintTo(const CascadeCase& c, std::ostream* out) { *out << c.name; }
};

// WithParamInterface adds the parameter to a fixture that already derives from Test, so these
// cases share the frame and helpers above.
class QtFrameCascadeTest : public QtFrameTest, public ::testing::WithParamInterface<CascadeCase> {};

// Cascade keeps every drawing window big enough to draw in (three quarters
// of the client area each way), each one title bar further right and down
// than the one behind it and inside the area; the active one stays on top.
TEST_P(QtFrameCascadeTest, KeepsTheWindowsLargeAndTheirTitleBarsInView) {
    RecordingFrameHandler handler;
    frame.SetHandler(handler);
    // Made at full size at once and not grown later, because the frame is handed references to the
    // elements and a reallocation would move them.
    std::vector<WindowHandler> children(std::size_t(GetParam().windows));
    for (WindowHandler& child : children)
        frame.OpenChild(child, "x");
    frame.resize(1000, 760);
    frame.show();
    Settle();
    QMdiArea& area = frame.ClientArea();
    // The list is in creation order by default, so this is the first window opened. With several
    // windows it would normally lie at the bottom, so finding it on top afterwards shows that
    // cascading respects the active window.
    QMdiSubWindow* active = area.subWindowList().front();
    area.setActiveSubWindow(active);
    frame.CascadeChildren();
    Settle();

    const QRect client = area.viewport()->rect();
    // Stacking order runs from the bottom to the top, which makes index 0 the window at the back
    // and the last one the window in front.
    const QList<QMdiSubWindow*> stacked = area.subWindowList(QMdiArea::StackingOrder);
    ASSERT_EQ(stacked.size(), GetParam().windows);
    // The drawing window's y inside its subwindow is the height of the title bar with the frame
    // above it, which is the step the cascade must use.
    const int titleBar = static_cast<QtChildWindow*>(stacked.front())->DrawingWindow().y();
    ASSERT_GT(titleBar, 10);
    for (qsizetype i = 0; i < stacked.size(); ++i) {
        const QRect r = stacked[i]->geometry();
        EXPECT_EQ(r.width(), client.width() * 3 / 4) << i;
        EXPECT_EQ(r.height(), client.height() * 3 / 4) << i;
        EXPECT_TRUE(client.contains(r)) << i;
        if (i == 0) {
            EXPECT_EQ(r.topLeft(), QPoint(0, 0));
        } else {
            const QPoint before = stacked[i - 1]->pos();
            // With a step of 30 and an area of 1000 by 700, windows are 750 by 525 and leave 175
            // pixels below. Five steps reach (150, 150); a sixth would end at 705, so the seventh
            // window goes back to (0, 0).
            const QPoint next = before + QPoint(titleBar, titleBar);
            // Where the next would leave the area, the cascade starts again.
            EXPECT_EQ(r.topLeft(), client.contains(QRect(next, r.size())) ? next : QPoint(0, 0))
                << i;
        }
    }
    EXPECT_EQ(stacked.back(), active);
    EXPECT_EQ(area.activeSubWindow(), active);
    frame.Quit();
}

// One window checks the corner and size alone, three check the step. Twelve would need eleven
// steps in a quarter of the area's height, at most 190 pixels of 760, so any step of 18 or more
// makes the cascade start again.
INSTANTIATE_TEST_SUITE_P(Windows, QtFrameCascadeTest,
                         ::testing::Values(CascadeCase{"One", 1}, CascadeCase{"Three", 3},
                                           CascadeCase{"TwelveStartingAgainAtTheCorner", 12}),
                         [](const ::testing::TestParamInfo<CascadeCase>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // made of letters and digits.
                             return info.param.name;
                         });

} // namespace
} // namespace zolt::qt
