#include "qt/QtMainWindowHost.h"

#include "qt/QtDrawingWindow.h"
#include "qt/QtMenuBar.h"
#include "qt/QtText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

namespace zolt::qt {

QtMainWindowHost::QtMainWindowHost(const MenuTemplate& menu,
                                   const std::vector<AcceleratorTemplate>& accelerators,
                                   QWidget* parent)
    : QMainWindow(parent) {
    setWindowIcon(FrameIcon());
    menus_ = std::make_unique<QtMenuBar>(
        *menuBar(), menu, accelerators,
        [this](int id) {
            if (handler_)
                handler_->Command(id);
        },
        [](int) {});
    menus_->AddLooseShortcuts(*this);
    QSize size(1024, 768);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = screen->availableSize();
    resize(size);
}

QtMainWindowHost::~QtMainWindowHost() {
    handler_ = nullptr;
    if (area_)
        area_->DetachHandler();
}

Window& QtMainWindowHost::Open(WindowHandler& handler, std::string_view title) {
    handler_ = &handler;
    area_ = new QtDrawingWindow(cursors_, &handler, this);
    // The panel and the drawing area stand still: the main window has no
    // scroll bars, and a loaded drawing gives it no range to scroll in.
    area_->KeepContentsInPlace();
    area_->setFrameShape(QFrame::NoFrame);
    setCentralWidget(area_);
    // The drawing's name shows in the main window's caption.
    connect(area_, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    area_->SetTitle(title);
    showMaximized();
    // The panel is laid out from the maximised client area.
    QApplication::processEvents();
    area_->setFocus();
    return *area_;
}

void QtMainWindowHost::EnableMenuItem(int id, bool enabled) {
    menus_->Enable(id, enabled);
}

bool QtMainWindowHost::IsMenuItemEnabled(int id) const {
    return menus_->IsEnabled(id);
}

void QtMainWindowHost::ShowMenuItem(int id, bool shown) {
    menus_->Show(id, shown);
}

bool QtMainWindowHost::IsMenuItemShown(int id) const {
    return menus_->IsShown(id);
}

void QtMainWindowHost::Quit() {
    quitting_ = true;
    close();
    QApplication::quit();
}

void QtMainWindowHost::closeEvent(QCloseEvent* event) {
    if (quitting_ || !handler_ || handler_->MayClose()) {
        event->accept();
        QApplication::quit();
        return;
    }
    event->ignore();
}

} // namespace zolt::qt
