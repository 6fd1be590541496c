/*
 * Runs the MDI main window: it passes menu commands, popup openings, activations and closings to
 * one FrameHandler, and keeps children_, the list that ties each subwindow to its drawing widget
 * and the program's WindowHandler. Lookups by handler or by subwindow search that list. While the
 * frame lives, a child enters it in OpenChild and leaves it through ForgetChild, whether the
 * program or the user closes it. Qt's widget tree owns the widgets, so the list only points at
 * them. Quitting closes the children first and then the window, with quitting_ keeping Quit and
 * closeEvent from calling each other endlessly.
 */
#include "qt/QtFrame.h"

#include "qt/QtChildWindow.h"
#include "qt/QtDrawingWindow.h"
#include "qt/QtMenuBar.h"
#include "qt/QtStatusLine.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QVBoxLayout>
#include <algorithm>

namespace zolt::qt {

namespace {

// The size of a cascaded drawing window in a client area of the given size.
QSize CascadeSize(QSize area) {
    return {std::max(320, area.width() * 3 / 4), std::max(240, area.height() * 3 / 4)};
}

// Where the window at a place of the cascade goes: one title bar further
// right and down than the one before, back at the corner where the window
// would leave the area.
QPoint CascadePlace(int place, QSize area, QSize size, int titleBar) {
    // In an area of 1000 by 600 the window is 750 by 450, leaving 150 of room; with a title bar of
    // 24 that makes 1 + 150 / 24 = 7 places, so place 7 starts again at offset 0. The two max
    // calls keep a too small area or a zero title bar from giving no places or dividing by zero.
    const int room = std::min(area.width() - size.width(), area.height() - size.height());
    const int places = 1 + std::max(0, room) / std::max(1, titleBar);
    const int offset = titleBar * (place % places);
    return {offset, offset};
}

int TitleBarHeight(const QMdiSubWindow& sub) {
    QStyleOptionTitleBar option;
    option.initFrom(&sub);
    return sub.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, &sub);
}

} // namespace

QtFrame::QtFrame(const MenuTemplate& menu, const std::vector<AcceleratorTemplate>& accelerators,
                 QWidget* parent)
    : QMainWindow(parent), frameWindow_(*this, cursors_) {
    setWindowTitle(QString::fromStdString(menu.name.empty() ? std::string("ZOLT") : menu.name));
    setWindowIcon(FrameIcon());

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mdi_ = new QMdiArea(central);
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setBackground(QColor(112, 120, 132));
    status_ = new QtStatusLine(central);
    layout->addWidget(mdi_, 1);
    layout->addWidget(status_);
    setCentralWidget(central);
    connect(mdi_, &QMdiArea::subWindowActivated, this, &QtFrame::OnChildActivated);

    menus_ = std::make_unique<QtMenuBar>(
        *menuBar(), menu, accelerators, [this](int id) { Command(id); },
        [this](int index) { PopupOpening(index); });
    menus_->AddLooseShortcuts(*this);

    QSize size(1024, 740);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() * 0.9);
    resize(size);
}

QtFrame::~QtFrame() {
    // Nothing more reaches the program's objects while the widgets go.
    handler_ = nullptr;
    // The base class deletes the widgets only after this body, so each must let go of its handler
    // now.
    for (Child& child : children_)
        child.window->DetachHandler();
    children_.clear();
}

void QtFrame::Command(int id) {
    if (handler_)
        handler_->Command(id);
}

void QtFrame::PopupOpening(int index) {
    if (index == kWindowsPopup)
        ListChildrenInWindowsPopup();
    if (handler_)
        handler_->MenuPopupOpening(index);
}

// After its own items the "&Windows" popup lists the open drawing windows,
// the active one checked.
void QtFrame::ListChildrenInWindowsPopup() {
    QMenu* popup = menus_->Popup(kWindowsPopup);
    if (!popup)
        return;
    // Entries of the last opening go first; the separator is among them, as it is stored in the
    // same list.
    for (QAction* action : windowListActions_) {
        popup->removeAction(action);
        action->deleteLater();
    }
    windowListActions_.clear();
    if (children_.empty())
        return;
    windowListActions_.push_back(popup->addSeparator());
    // Unlike activeSubWindow, this still gives a window when the application is not the active
    // one.
    QMdiSubWindow* current = mdi_->currentSubWindow();
    int number = 1;
    for (const Child& child : children_) {
        if (!child.frame)
            continue;
        const QString text = QString("&%1 %2").arg(number++).arg(child.window->windowTitle());
        QAction* action = popup->addAction(text);
        action->setCheckable(true);
        action->setChecked(child.frame == current);
        // The action can outlive its window, so it holds a guarded pointer and does nothing once
        // the window is gone.
        QPointer<QtChildWindow> target = child.frame;
        connect(action, &QAction::triggered, this, [this, target] {
            if (target) {
                mdi_->setActiveSubWindow(target);
                target->DrawingWindow().setFocus();
            }
        });
        windowListActions_.push_back(action);
    }
}

Window& QtFrame::OpenChild(WindowHandler& handler, std::string_view title) {
    auto* window = new QtDrawingWindow(cursors_, &handler);
    window->SetTitle(title);
    auto* child = new QtChildWindow(*this, *window);
    mdi_->addSubWindow(child);
    // Placed before it joins the list, so the first child counts zero others and gets place 0.
    PlaceNewChild(*child);
    children_.push_back({child, window, &handler});
    // Shown and focused once the program has bound its handler to the window.
    QPointer<QtChildWindow> guard(child);
    // Queued, so it runs from the event loop after the caller has its Window; the child may be
    // closed by then, hence the guard.
    QMetaObject::invokeMethod(
        this,
        [this, guard] {
            if (!guard)
                return;
            guard->show();
            mdi_->setActiveSubWindow(guard);
            guard->DrawingWindow().setFocus();
        },
        Qt::QueuedConnection);
    return *window;
}

// A new drawing window takes the next place of the cascade.
void QtFrame::PlaceNewChild(QtChildWindow& child) {
    // The floor of 400 by 300 covers an area with no useful size yet; it gives a window of 320 by
    // 240, and with title bars of 24 a cascade of 3 places.
    const QSize area = mdi_->viewport()->size().expandedTo(QSize(400, 300));
    const QSize size = CascadeSize(area);
    child.resize(size);
    child.move(CascadePlace(int(children_.size()), area, size, TitleBarHeight(child)));
}

// A result of children_.size() means the handler has no child here.
std::size_t QtFrame::IndexOf(const WindowHandler& handler) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].handler == &handler)
            return i;
    return children_.size();
}

QtDrawingWindow* QtFrame::ChildWidget(const WindowHandler& handler) const {
    const std::size_t i = IndexOf(handler);
    return i < children_.size() ? children_[i].window : nullptr;
}

void QtFrame::ForgetChild(std::size_t index) {
    // Copied, because the erase ends the entry. The list shrinks before ChildDestroyed is sent, so
    // a ChildCount asked from there no longer counts this child.
    const Child child = children_[index];
    children_.erase(children_.begin() + std::ptrdiff_t(index));
    child.window->DetachHandler();
    if (handler_)
        handler_->ChildDestroyed(*child.handler);
}

void QtFrame::CloseChild(WindowHandler& handler) {
    const std::size_t i = IndexOf(handler);
    if (i >= children_.size())
        return;
    QPointer<QtChildWindow> frame = children_[i].frame;
    // Detached before the frame closes, so that closing cannot call back into the handler.
    children_[i].window->DetachHandler();
    if (frame)
        frame->CloseWithoutAsking();
    ForgetChild(IndexOf(handler));
}

void QtFrame::ChildClosedByUser(QtChildWindow& child) {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].frame == &child) {
            // The erase in ForgetChild upsets the positions this loop runs over, so it must end
            // here.
            ForgetChild(i);
            return;
        }
    }
}

WindowHandler* QtFrame::ActiveChild() const {
    const QMdiSubWindow* current = mdi_->currentSubWindow();
    for (const Child& child : children_)
        if (child.frame == current)
            return child.handler;
    return nullptr;
}

// A subwindow not yet in the list, as one being added by OpenChild, is passed over without a call.
void QtFrame::OnChildActivated(QMdiSubWindow* sub) {
    for (const Child& child : children_) {
        if (child.frame == sub) {
            if (handler_)
                handler_->ChildActivated(*child.handler);
            return;
        }
    }
}

// As the desktop's own client area cascades: every drawing window three
// quarters of the area wide and high, each one title bar further right and
// down than the one behind it; the window on top, the active one, comes
// last and stays on top. Minimised windows keep their places.
void QtFrame::CascadeChildren() {
    const QSize area = mdi_->viewport()->size();
    const QSize size = CascadeSize(area);
    int place = 0;
    // Stacking order runs from the bottom up, so raising each in turn ends with the same order;
    // the list is a copy that raising does not change.
    for (QMdiSubWindow* sub : mdi_->subWindowList(QMdiArea::StackingOrder)) {
        if (sub->isMinimized() || sub->isHidden())
            continue;
        if (sub->isMaximized())
            sub->showNormal();
        sub->setGeometry(QRect(CascadePlace(place++, area, size, TitleBarHeight(*sub)), size));
        sub->raise();
    }
}

void QtFrame::TileChildren() {
    mdi_->tileSubWindows();
}

// Minimised drawing windows line up along the bottom of the client area.
void QtFrame::ArrangeIcons() {
    int x = 0;
    const int bottom = mdi_->viewport()->height();
    for (QMdiSubWindow* sub : mdi_->subWindowList()) {
        if (!sub->isMinimized())
            continue;
        sub->move(x, bottom - sub->height());
        x += sub->width();
    }
}

void QtFrame::EnableMenuItem(int id, bool enabled) {
    menus_->Enable(id, enabled);
}

void QtFrame::SetStatusText(std::string_view text) {
    // The length is passed along because a string_view need not end in a zero.
    status_->SetText(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

bool QtFrame::IsMenuItemEnabled(int id) const {
    return menus_->IsEnabled(id);
}

void QtFrame::ShowMenuItem(int id, bool shown) {
    menus_->Show(id, shown);
}

bool QtFrame::IsMenuItemShown(int id) const {
    return menus_->IsShown(id);
}

void QtFrame::Quit() {
    if (quitting_)
        return;
    // Set before anything closes: a nested Quit returns at once, and the close() below is accepted
    // by closeEvent without asking MayClose.
    quitting_ = true;
    while (!children_.empty())
        CloseChild(*children_.back().handler);
    close();
    QCoreApplication::quit();
}

void QtFrame::closeEvent(QCloseEvent* event) {
    if (quitting_) {
        event->accept();
        return;
    }
    if (handler_ && !handler_->MayClose()) {
        event->ignore();
        return;
    }
    event->accept();
    Quit();
}

} // namespace zolt::qt
