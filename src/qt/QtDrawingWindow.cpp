#include "qt/QtDrawingWindow.h"

#include "model/Round.h"
#include "qt/QtCanvas.h"
#include "qt/QtKeys.h"
#include "qt/QtResources.h"
#include "qt/QtText.h"

#include <QCursor>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QScrollBar>
#include <QTabletEvent>
#include <QTimerEvent>
#include <QWheelEvent>
#include <algorithm>

namespace zolt::qt {

namespace {

// What the pen reports with a tablet event, in the viewport's coordinates.
// A device that does not sense pressure or tilt presses fully and stands
// upright.
PenState PenStateOf(const QTabletEvent& event) {
    const QInputDevice::Capabilities senses = event.pointingDevice()
                                                  ? event.pointingDevice()->capabilities()
                                                  : QInputDevice::Capabilities();
    PenState pen;
    pen.x = event.position().x();
    pen.y = event.position().y();
    if (senses.testFlag(QInputDevice::Capability::Pressure))
        pen.pressure = event.pressure();
    if (senses.testFlag(QInputDevice::Capability::XTilt))
        pen.tiltX = event.xTilt();
    if (senses.testFlag(QInputDevice::Capability::YTilt))
        pen.tiltY = event.yTilt();
    return pen;
}

ScrollAction ToScrollAction(int sliderAction) {
    switch (sliderAction) {
    case QAbstractSlider::SliderSingleStepAdd:
        return ScrollAction::LineDown;
    case QAbstractSlider::SliderSingleStepSub:
        return ScrollAction::LineUp;
    case QAbstractSlider::SliderPageStepAdd:
        return ScrollAction::PageDown;
    case QAbstractSlider::SliderPageStepSub:
        return ScrollAction::PageUp;
    case QAbstractSlider::SliderToMinimum:
        return ScrollAction::Top;
    case QAbstractSlider::SliderToMaximum:
        return ScrollAction::Bottom;
    default:
        return ScrollAction::ThumbPosition;
    }
}

} // namespace

QtDrawingWindow::QtDrawingWindow(const QtCursorSet& cursors, WindowHandler* handler,
                                 QWidget* parent)
    : QAbstractScrollArea(parent), cursors_(cursors), handler_(handler) {
    screen_.KeepScrollRows(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_NoSystemBackground);
    viewport()->setCursor(cursors_.Get(CursorId::Arrow));
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        bar->setSingleStep(1);
        // The view moves when the thumb is let go, not while it is dragged.
        bar->setTracking(false);
        bar->setRange(0, 0);
        bar->installEventFilter(this);
    }
    connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this,
            [this](int action) { NoteScrollAction(ScrollBar::Horizontal, action); });
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this](int action) { NoteScrollAction(ScrollBar::Vertical, action); });
    resize(640, 480);
    ResizeScreen();
}

QtDrawingWindow::~QtDrawingWindow() {
    handler_ = nullptr;
}

// The scroll bars lie outside the client area: a press on them is one
// outside the window's own area, like a press on its frame.
bool QtDrawingWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool onScrollBar = watched == horizontalScrollBar() || watched == verticalScrollBar();
    if (onScrollBar && handler_ && IsLeftButtonPress(*event))
        handler_->NonClientButtonDown();
    return QAbstractScrollArea::eventFilter(watched, event);
}

// Told before the bar moves. An arrow, a page or the wheel pushed against
// the bar's end moves nothing, so it is told to the handler here (a zoomed
// view panned past the end comes back to the bar).
void QtDrawingWindow::NoteScrollAction(ScrollBar bar, int action) {
    (bar == ScrollBar::Horizontal ? horizontalAction_ : verticalAction_) = ToScrollAction(action);
    const QScrollBar* moved =
        bar == ScrollBar::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    const bool steps =
        action != QAbstractSlider::SliderNoAction && action != QAbstractSlider::SliderMove;
    if (steps && moved->sliderPosition() == moved->value() && !settingScroll_ && !keptInPlace_ &&
        handler_)
        handler_->Scrolled(bar, ToScrollAction(action));
}

IntRect QtDrawingWindow::ClientRect() const {
    const QSize size = screen_.Size();
    return {0, 0, size.width(), size.height()};
}

void QtDrawingWindow::RequestDeferredPaint() {
    if (paintRequested_)
        return;
    paintRequested_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            paintRequested_ = false;
            PaintPending();
        },
        Qt::QueuedConnection);
}

void QtDrawingWindow::PaintPending() {
    if (!screen_.HasPending())
        return;
    const QRegion painted = screen_.PaintPending(handler_);
    viewport()->update(painted);
}

std::unique_ptr<PaintAhead> QtDrawingWindow::StartPaintAhead() {
    QPointer<QWidget> view(viewport());
    return screen_.StartPaintAhead([view] {
        if (view)
            view->update();
    });
}

void QtDrawingWindow::Invalidate(const IntRect& area, bool erase) {
    if (area.IsEmpty())
        return;
    screen_.Invalidate(ToQRect(area), erase);
    if (screen_.HasPending())
        RequestDeferredPaint();
}

void QtDrawingWindow::InvalidateAll(bool erase) {
    Invalidate(ClientRect(), erase);
}

std::unique_ptr<Canvas> QtDrawingWindow::ImmediateCanvas() {
    // Only what was drawn goes to the screen again: the time from a pointer
    // move to its pixels on the screen must not grow with the window.
    QPointer<QWidget> view(viewport());
    return screen_.ImmediateCanvas([view](const QRegion& drawn) {
        if (view && !drawn.isEmpty())
            view->update(drawn);
    });
}

void QtDrawingWindow::SetCursor(CursorId cursor) {
    if (cursor == CursorId::None)
        return;
    shownCursor_ = cursor;
    viewport()->setCursor(cursors_.Get(cursor));
}

void QtDrawingWindow::CreateCaret(std::int32_t width, std::int32_t height) {
    const QRect old = CaretRect();
    caretExists_ = true;
    caretVisible_ = false;
    caretSize_ = QSize(std::max(1, int(width)), std::max(1, int(height)));
    viewport()->update(old);
}

void QtDrawingWindow::DestroyCaret() {
    viewport()->update(CaretRect());
    caretExists_ = false;
    caretVisible_ = false;
}

void QtDrawingWindow::ShowCaret() {
    caretVisible_ = caretExists_;
    viewport()->update(CaretRect());
}

void QtDrawingWindow::HideCaret() {
    viewport()->update(CaretRect());
    caretVisible_ = false;
}

void QtDrawingWindow::SetCaretPosition(IntPoint p) {
    viewport()->update(CaretRect());
    caretPosition_ = QPoint(p.x, p.y);
    viewport()->update(CaretRect());
}

QRect QtDrawingWindow::CaretRect() const {
    if (!caretExists_)
        return {};
    return QRect(caretPosition_, caretSize_);
}

void QtDrawingWindow::SetTitle(std::string_view title) {
    setWindowTitle(FromUtf8(title));
}

void QtDrawingWindow::KeepContentsInPlace() {
    keptInPlace_ = true;
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetScrollRange({0, 0});
}

void QtDrawingWindow::SetScrollRange(IntSize rangeInUnits) {
    if (keptInPlace_)
        rangeInUnits = {0, 0};
    settingScroll_ = true;
    horizontalScrollBar()->setRange(0, std::max(0, int(rangeInUnits.width)));
    verticalScrollBar()->setRange(0, std::max(0, int(rangeInUnits.height)));
    settingScroll_ = false;
}

IntSize QtDrawingWindow::ScrollRange() const {
    return {horizontalScrollBar()->maximum(), verticalScrollBar()->maximum()};
}

IntPoint QtDrawingWindow::ScrollPosition() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void QtDrawingWindow::SetScrollPosition(IntPoint positionInUnits) {
    settingScroll_ = true;
    horizontalScrollBar()->setValue(positionInUnits.x);
    verticalScrollBar()->setValue(positionInUnits.y);
    settingScroll_ = false;
}

void QtDrawingWindow::scrollContentsBy(int dx, int dy) {
    // What stays in view moves with the scroll, as the desktop's scrolled
    // windows do; only what comes into view is painted again.
    const QPoint distance(dx * kScrollUnit, dy * kScrollUnit);
    screen_.Scroll(distance);
    if (screen_.HasPending())
        RequestDeferredPaint();
    // The window's pixels on the screen move too, and only what comes into
    // view is shown again (once the deferred paint, asked for first, has
    // painted it). The caret is drawn over the image, so it is shown again
    // where it was moved to and where it stands.
    const bool caretShown = caretExists_ && caretVisible_;
    viewport()->scroll(distance.x(), distance.y());
    if (caretShown) {
        viewport()->update(CaretRect().translated(distance));
        viewport()->update(CaretRect());
    }
    if (settingScroll_ || !handler_)
        return;
    if (dx != 0) {
        handler_->Scrolled(ScrollBar::Horizontal, horizontalAction_);
        horizontalAction_ = ScrollAction::ThumbPosition;
    }
    if (dy != 0) {
        handler_->Scrolled(ScrollBar::Vertical, verticalAction_);
        verticalAction_ = ScrollAction::ThumbPosition;
    }
}

bool QtDrawingWindow::StartTimer(int id, std::uint32_t intervalMs) {
    StopTimer(id);
    const int qtId = startTimer(int(std::min<std::uint32_t>(intervalMs, 0x7fffffff)));
    if (qtId == 0)
        return false;
    timers_[id] = qtId;
    return true;
}

void QtDrawingWindow::StopTimer(int id) {
    const auto it = timers_.find(id);
    if (it == timers_.end())
        return;
    killTimer(it->second);
    timers_.erase(it);
}

void QtDrawingWindow::timerEvent(QTimerEvent* event) {
    for (const auto& [id, qtId] : timers_) {
        if (qtId == event->timerId()) {
            if (handler_)
                handler_->Timer(id);
            return;
        }
    }
    QAbstractScrollArea::timerEvent(event);
}

void QtDrawingWindow::ResizeScreen() {
    screen_.Resize(viewport()->size(), viewport()->devicePixelRatioF());
    UpdatePageSteps();
    RequestDeferredPaint();
}

void QtDrawingWindow::UpdatePageSteps() {
    const QSize size = viewport()->size();
    horizontalScrollBar()->setPageStep(std::max(1, size.width() / kScrollUnit));
    verticalScrollBar()->setPageStep(std::max(1, size.height() / kScrollUnit));
}

void QtDrawingWindow::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    ResizeScreen();
    if (handler_)
        handler_->Resized();
}

void QtDrawingWindow::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    // Moved to a screen of another pixel ratio: a new image, painted afresh.
    if (event->type() == QEvent::ScreenChangeInternal &&
        !qFuzzyCompare(screen_.Image().devicePixelRatio(), viewport()->devicePixelRatioF()))
        ResizeScreen();
}

void QtDrawingWindow::paintEvent(QPaintEvent* event) {
    if (!qFuzzyCompare(screen_.Image().devicePixelRatio(), viewport()->devicePixelRatioF()))
        ResizeScreen();
    QPainter painter(viewport());
    const QImage& image = screen_.Image();
    const qreal ratio = image.devicePixelRatio();
    for (const QRect& r : event->region()) {
        const QRectF source(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio);
        painter.drawImage(QRectF(r), image, source);
    }
    if (caretExists_ && caretVisible_)
        painter.fillRect(CaretRect(), QColor(128, 128, 128));
}

IntPoint QtDrawingWindow::PointerPosition() const {
    if (pen_)
        return {Round(pen_->x), Round(pen_->y)};
    const QPoint p = viewport()->mapFromGlobal(QCursor::pos());
    return {p.x(), p.y()};
}

// As on the desktop, the cursor is chosen before every mouse message is
// handled; None leaves the one shown.
void QtDrawingWindow::ApplyChosenCursor() {
    if (!handler_)
        return;
    const CursorId chosen = handler_->ChooseCursor();
    if (chosen != CursorId::None && chosen != shownCursor_)
        SetCursor(chosen);
}

// Presses and releases of the left and right buttons go to the handler with
// the keys and buttons held once the event happened.
void QtDrawingWindow::SendButton(const QSinglePointEvent& event, bool down) {
    ApplyChosenCursor();
    if (!handler_)
        return;
    const KeyState keys = KeyStateOf(event.buttons(), event.modifiers());
    if (event.button() == Qt::LeftButton) {
        leftButtonHeld_ = down;
        down ? handler_->LeftButtonDown(keys) : handler_->LeftButtonUp(keys);
    } else if (event.button() == Qt::RightButton)
        down ? handler_->RightButtonDown(keys) : handler_->RightButtonUp(keys);
    else if (event.button() == Qt::MiddleButton)
        down ? handler_->MiddleButtonDown(keys) : handler_->MiddleButtonUp(keys);
}

// The viewport's tablet events are taken here, before Qt turns them into
// mouse events.
bool QtDrawingWindow::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        TakeTabletEvent(static_cast<QTabletEvent&>(*event));
        return true;
    default:
        return QAbstractScrollArea::viewportEvent(event);
    }
}

void QtDrawingWindow::TakeTabletEvent(QTabletEvent& event) {
    event.accept();
    pen_ = PenStateOf(event);
    if (event.type() == QEvent::TabletMove) {
        ApplyChosenCursor();
        if (handler_)
            handler_->PointerMove(KeyStateOf(event.buttons(), event.modifiers()));
    } else {
        SendButton(event, event.type() == QEvent::TabletPress);
    }
}

// The mouse event a system makes of a tablet event already taken: one
// that comes from a tablet's device while its pen sends the messages.
bool QtDrawingWindow::RepeatsPen(const QMouseEvent& event) const {
    const QPointingDevice* device = event.pointingDevice();
    if (!pen_ || !device)
        return false;
    using Type = QInputDevice::DeviceType;
    return device->type() == Type::Stylus || device->type() == Type::Airbrush ||
           device->type() == Type::Puck;
}

void QtDrawingWindow::mousePressEvent(QMouseEvent* event) {
    if (RepeatsPen(*event))
        return;
    pen_.reset();
    SendButton(*event, true);
}

// A double click arrives as a second press.
void QtDrawingWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void QtDrawingWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (RepeatsPen(*event))
        return;
    pen_.reset();
    SendButton(*event, false);
}

void QtDrawingWindow::mouseMoveEvent(QMouseEvent* event) {
    if (RepeatsPen(*event))
        return;
    pen_.reset();
    ApplyChosenCursor();
    if (handler_)
        handler_->PointerMove(KeyStateOf(event->buttons(), event->modifiers()));
}

// The wheel turns the scroll bars a line for each notch, like their arrows;
// with Ctrl the notches go to the handler (a drawing window zooms).
// A fine wheel or a touch pad reports parts of a notch: they add up until a
// whole notch is turned. Turning back drops what was turned the other way.
void QtDrawingWindow::wheelEvent(QWheelEvent* event) {
    event->accept();
    if (keptInPlace_)
        return;
    constexpr int kNotch = 120;
    const QPoint angle = event->angleDelta();
    if ((event->modifiers() & Qt::ControlModifier) && angle.y() != 0 && handler_) {
        int& turned = wheelTurned_;
        if ((turned > 0 && angle.y() < 0) || (turned < 0 && angle.y() > 0))
            turned = 0;
        turned += angle.y();
        const int notches = turned / kNotch;
        turned -= notches * kNotch;
        if (notches != 0)
            handler_->Wheel(notches, KeyStateOf(event->buttons(), event->modifiers()));
        return;
    }
    const bool sideways = angle.y() == 0 || (event->modifiers() & Qt::ShiftModifier);
    const int delta = sideways && angle.x() != 0 ? angle.x() : angle.y();
    int& turned = sideways ? wheelTurnedSideways_ : wheelTurned_;
    if ((turned > 0 && delta < 0) || (turned < 0 && delta > 0))
        turned = 0;
    turned += delta;
    const int lines = turned / kNotch;
    turned -= lines * kNotch;
    QScrollBar* bar = sideways ? horizontalScrollBar() : verticalScrollBar();
    for (int i = 0; i < std::abs(lines); ++i)
        bar->triggerAction(lines > 0 ? QAbstractSlider::SliderSingleStepSub
                                     : QAbstractSlider::SliderSingleStepAdd);
}

void QtDrawingWindow::keyPressEvent(QKeyEvent* event) {
    if (!handler_)
        return;
    handler_->KeyDown(KeyOf(event->key()));
    // A letter with Ctrl is a command (Ctrl+Z ...), never text, even while
    // its item is grayed (Ctrl with Alt is how some keyboards type
    // characters).
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool letter = event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z;
    if (letter && (modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier))
        return;
    for (const char32_t c : event->text().toUcs4()) {
        if (!handler_)
            break;
        handler_->Character(c);
    }
}

void QtDrawingWindow::keyReleaseEvent(QKeyEvent* event) {
    if (handler_ && !event->isAutoRepeat())
        handler_->KeyUp(KeyOf(event->key()));
}

// A menu opened by the mouse or by Alt takes the keyboard only while it is
// open and then gives it back: the window keeps its focus all along, so a
// text line being typed goes on after the menu closes.
bool QtDrawingWindow::KeyboardLentToMenu(const QFocusEvent& event) {
    return event.reason() == Qt::PopupFocusReason || event.reason() == Qt::MenuBarFocusReason;
}

// An open menu takes the mouse too, and the keys: the release of a button
// held in the window and of Shift go to the menu, so they end here.
void QtDrawingWindow::LendKeyboardToMenu() {
    if (!handler_)
        return;
    handler_->KeyUp(Key::Shift);
    if (leftButtonHeld_ && handler_) {
        leftButtonHeld_ = false;
        handler_->LeftButtonUp({});
    }
}

void QtDrawingWindow::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    if (handler_ && !KeyboardLentToMenu(*event))
        handler_->FocusGained();
}

void QtDrawingWindow::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    if (KeyboardLentToMenu(*event)) {
        LendKeyboardToMenu();
        return;
    }
    // The handler ends its own gesture when the focus goes.
    leftButtonHeld_ = false;
    if (handler_)
        handler_->FocusLost();
}

} // namespace zolt::qt
