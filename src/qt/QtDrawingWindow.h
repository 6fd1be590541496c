#pragma once

#include "platform/Window.h"
#include "platform/WindowHandler.h"
#include "qt/QtBackingScreen.h"
#include "qt/QtWindowOwner.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <QSinglePointEvent>
#include <map>
#include <optional>
#include <string>

namespace zolt::qt {

class QtCursorSet;

// A drawing window on the screen: a scroll area whose viewport shows the
// backing image, the window's "screen". Messages go to the handler; the
// handler's paints and immediate drawing land in the image, and the
// viewport's paint event only copies the image to the screen (with the
// caret on top).
//
// Painting is deferred: Invalidate records the area and posts one queued
// paint; UpdateNow paints at once. The pointer position is read from the
// system when the handler asks, as the desktop's cursor position mapped to
// the view, not taken from the event being handled; while a pen on a tablet
// sends the messages, it is where the pen's tip is. Scroll bars move in
// units of kScrollUnit pixels. A menu that takes the keyboard while it is
// open is no loss of focus.
class QtDrawingWindow final : public QAbstractScrollArea, public Window, public QtWindowOwner {
    Q_OBJECT

public:
    QtDrawingWindow(const QtCursorSet& cursors, WindowHandler* handler, QWidget* parent = nullptr);
    ~QtDrawingWindow() override;

    WindowHandler* Handler() const { return handler_; }
    // From now on the window shows its contents where they are: no scroll
    // bars, a scroll range that stays empty whatever the program asks, and
    // neither the wheel nor a key moves anything (the 1.5 main window).
    void KeepContentsInPlace();
    // After this the window sends nothing more to its handler.
    void DetachHandler() { handler_ = nullptr; }

    const QImage& BackingImage() const { return screen_.Image(); }
    // Paints what is pending now (the queued paint does the same later).
    void PaintPending();

    // Window.
    IntRect ClientRect() const override;
    IntPoint PointerPosition() const override;
    std::optional<PenState> PointerPen() const override { return pen_; }
    void Invalidate(const IntRect& area, bool erase) override;
    void InvalidateAll(bool erase) override;
    void UpdateNow() override { PaintPending(); }
    std::unique_ptr<Canvas> ImmediateCanvas() override;
    // A pressed button keeps the pointer's events in the widget: nothing to do.
    void CaptureMouse() override {}
    void ReleaseMouse() override {}
    void SetCursor(CursorId cursor) override;
    CursorId ShownCursor() const override { return shownCursor_; }
    void CreateCaret(std::int32_t width, std::int32_t height) override;
    void DestroyCaret() override;
    void ShowCaret() override;
    void HideCaret() override;
    void SetCaretPosition(IntPoint p) override;
    void SetTitle(std::string_view title) override;
    void SetScrollRange(IntSize rangeInUnits) override;
    IntSize ScrollRange() const override;
    IntPoint ScrollPosition() const override;
    void SetScrollPosition(IntPoint positionInUnits) override;
    bool ScrollsContents() const override { return true; }
    void SetBackground(Colour colour) override { screen_.SetBackground(colour); }
    Colour Background() const override { return screen_.Background(); }
    bool PrepareAside(std::function<void()> work) override {
        return screen_.PrepareAside(std::move(work));
    }
    void FinishPreparing() override { screen_.FinishPreparing(); }
    // Once it stands, the viewport shows the image without painting it.
    std::unique_ptr<PaintAhead> StartPaintAhead() override;
    bool StartTimer(int id, std::uint32_t intervalMs) override;
    void StopTimer(int id) override;

    // QtWindowOwner.
    QWidget* OwnerWidget() const override { return const_cast<QtDrawingWindow*>(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent* event) override;

private:
    void RequestDeferredPaint();
    void SendButton(const QSinglePointEvent& event, bool down);
    // A pen on a tablet: the same messages as the mouse, with the pen's
    // state for the handler to read.
    void TakeTabletEvent(QTabletEvent& event);
    // Whether a mouse event only repeats what a tablet event already said.
    bool RepeatsPen(const QMouseEvent& event) const;
    void ApplyChosenCursor();
    void UpdatePageSteps();
    void ResizeScreen();
    QRect CaretRect() const;
    void NoteScrollAction(ScrollBar bar, int action);
    static bool KeyboardLentToMenu(const QFocusEvent& event);
    void LendKeyboardToMenu();

    const QtCursorSet& cursors_;
    WindowHandler* handler_;
    QtBackingScreen screen_;
    bool paintRequested_ = false;
    CursorId shownCursor_ = CursorId::Arrow;
    bool leftButtonHeld_ = false; // a left press the handler has not seen released
    // The pen that sends the pointer messages; nothing while the mouse does.
    std::optional<PenState> pen_;

    bool caretExists_ = false;
    bool caretVisible_ = false;
    QSize caretSize_;
    QPoint caretPosition_;

    // The action that moved each scroll bar (ThumbPosition when unknown);
    // moves the program asks for itself are not reported back to it.
    ScrollAction horizontalAction_ = ScrollAction::ThumbPosition;
    ScrollAction verticalAction_ = ScrollAction::ThumbPosition;
    bool settingScroll_ = false;
    bool keptInPlace_ = false;

    // What the wheel has turned towards the next line, in eighths of a
    // degree (a notch is 120), up and down and sideways.
    int wheelTurned_ = 0;
    int wheelTurnedSideways_ = 0;

    std::map<int, int> timers_; // program timer id -> Qt timer id
};

} // namespace zolt::qt
