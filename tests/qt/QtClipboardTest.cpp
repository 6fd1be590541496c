// Copy to Windows Clipboard in the Qt frame: the drawing window's backing
// image, painted up to date, reaches the system's clipboard.
#include "QtTestSupport.h"
#include "platform/headless/FakeWindow.h"
#include "qt/QtChildWindow.h"
#include "qt/QtDesktop.h"
#include "qt/QtDrawingWindow.h"
#include "qt/QtFrame.h"
#include "resources/CommandIds.h"
#include "resources/Menu20.h"
#include "shell20/Application20.h"
#include "shell20/window/DrawingWindow.h"

#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace zolt::qt {
namespace {

class QtClipboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame.SetHandler(program.Frame());
        // One stroke from (90, 100) to (115, 125), selected: its handles show.
        program.Start({ZOLT_TEST_DATA "/two-marks.zld"});
        frame.show();
        Settle();
        ASSERT_EQ(frame.ClientArea().subWindowList().size(), 1);
        auto* child = static_cast<QtChildWindow*>(frame.ClientArea().subWindowList().front());
        widget = &child->DrawingWindow();
        drawing = dynamic_cast<DrawingWindow*>(widget->Handler());
        ASSERT_NE(drawing, nullptr);
        QGuiApplication::clipboard()->clear();
    }

    void TearDown() override { frame.Quit(); }

    static void Settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    static QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

    QApplication& application = testing::TestApplication();
    QtDesktop desktop;
    QtFrame frame{Menu20(), EditHotKeys()};
    Application20 program{frame, desktop};
    QtDrawingWindow* widget = nullptr;
    DrawingWindow* drawing = nullptr;
};

TEST_F(QtClipboardTest, TheClipboardGetsTheWindowsImageWithItsHandles) {
    drawing->Editor().Command(commands::kCopyToClipboard);
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(Rgb(copied), Rgb(widget->BackingImage()));
    EXPECT_EQ(copied.size(), widget->viewport()->size());
    // A handle on the stroke's top-left corner (90, 100) is black.
    EXPECT_EQ(copied.pixel(90, 100) & 0xffffff, 0u);
}

// What waits to be painted is painted first: stale pixels are not copied.
TEST_F(QtClipboardTest, PendingPaintsRunBeforeTheCopy) {
    {
        std::unique_ptr<Canvas> canvas = widget->ImmediateCanvas();
        canvas->SelectPen(Pen::Null());
        canvas->SelectBrush(Brush::Solid({0, 200, 0}));
        canvas->Rectangle({0, 0, 2000, 2000});
    }
    widget->InvalidateAll(true);
    drawing->Editor().Command(commands::kCopyToClipboard);
    const QImage copied = Rgb(QGuiApplication::clipboard()->image());
    EXPECT_EQ(copied.pixel(40, 40) & 0xffffff, 0xffffffu);
    EXPECT_EQ(copied.pixel(90, 100) & 0xffffff, 0u);
}

// The caret is drawn on the screen over the image, never into it.
TEST_F(QtClipboardTest, TheCaretIsNotCopied) {
    widget->CreateCaret(2, 16);
    widget->SetCaretPosition({40, 40});
    widget->ShowCaret();
    Settle();
    const QImage screen = Rgb(widget->viewport()->grab().toImage());
    ASSERT_NE(screen.pixel(40, 45) & 0xffffff, 0xffffffu) << "the caret is not on the screen";
    drawing->Editor().Command(commands::kCopyToClipboard);
    const QImage copied = Rgb(QGuiApplication::clipboard()->image());
    EXPECT_EQ(copied.pixel(40, 45) & 0xffffff, 0xffffffu);
}

TEST_F(QtClipboardTest, AWindowWithoutABackingImageGivesNothing) {
    zolt::testing::FakeWindow fake;
    EXPECT_FALSE(desktop.CopyWindowToClipboard(fake));
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
}

} // namespace
} // namespace zolt::qt
