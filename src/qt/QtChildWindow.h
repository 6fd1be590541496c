#pragma once

#include <QMdiSubWindow>

namespace zolt::qt {

class QtDrawingWindow;
class QtFrame;

// The frame around one drawing window inside the frame's client area. A
// press on the frame or the title bar tells the drawing's handler before
// the frame is moved, sized or activated. A close by the user asks the
// drawing's handler first; a close the program orders does not ask.
class QtChildWindow final : public QMdiSubWindow {
    Q_OBJECT

public:
    QtChildWindow(QtFrame& frame, QtDrawingWindow& window);

    QtDrawingWindow& DrawingWindow() const { return window_; }
    // The next close is the program's: nobody is asked.
    void CloseWithoutAsking();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QtFrame& frame_;
    QtDrawingWindow& window_;
    bool closingWithoutAsking_ = false;
};

} // namespace zolt::qt
