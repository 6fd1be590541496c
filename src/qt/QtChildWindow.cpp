#include "qt/QtChildWindow.h"

#include "qt/QtDrawingWindow.h"
#include "qt/QtFrame.h"
#include "qt/QtKeys.h"
#include "qt/QtResources.h"

#include <QCloseEvent>

namespace zolt::qt {

QtChildWindow::QtChildWindow(QtFrame& frame, QtDrawingWindow& window)
    : frame_(frame), window_(window) {
    setWidget(&window);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(ChildIcon());
}

// The drawing window takes the presses made in its own area, so the presses
// that reach the frame around it are on the border or the title bar.
bool QtChildWindow::event(QEvent* event) {
    if (IsLeftButtonPress(*event))
        if (WindowHandler* handler = window_.Handler())
            handler->NonClientButtonDown();
    return QMdiSubWindow::event(event);
}

void QtChildWindow::CloseWithoutAsking() {
    closingWithoutAsking_ = true;
    close();
}

void QtChildWindow::closeEvent(QCloseEvent* event) {
    if (!closingWithoutAsking_) {
        WindowHandler* handler = window_.Handler();
        if (handler && !handler->MayClose()) {
            event->ignore();
            return;
        }
    }
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted() && !closingWithoutAsking_)
        frame_.ChildClosedByUser(*this);
}

} // namespace zolt::qt
