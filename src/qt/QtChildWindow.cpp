#include "qt/QtChildWindow.h"

#include "qt/QtDrawingWindow.h"
#include "qt/QtFrame.h"
#include "qt/QtResources.h"

#include <QCloseEvent>

namespace zolt::qt {

QtChildWindow::QtChildWindow(QtFrame& frame, QtDrawingWindow& window)
    : frame_(frame), window_(window) {
    setWidget(&window);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(ChildIcon());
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
