#pragma once

#include "platform/FrameHost.h"
#include "platform/MenuTemplate.h"
#include "qt/QtFrameWindow.h"
#include "qt/QtResources.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <vector>

class QMdiArea;
class QMdiSubWindow;

namespace zolt::qt {

class QtChildWindow;
class QtDrawingWindow;
class QtMenuBar;
class QtStatusLine;

// The program's frame window: the menu bar built from the menu template and
// accelerators, the client area holding the drawing windows, and the status
// line along the bottom. Menu commands, popups opening, closing the frame
// and the children's life go to the frame handler.
class QtFrame final : public QMainWindow, public FrameHost {
    Q_OBJECT

public:
    // The top-level popup that lists the open drawing windows.
    static constexpr int kWindowsPopup = 7;

    QtFrame(const MenuTemplate& menu, const std::vector<AcceleratorTemplate>& accelerators,
            QWidget* parent = nullptr);
    ~QtFrame() override;

    void SetHandler(FrameHandler& handler) { handler_ = &handler; }
    const QtCursorSet& Cursors() const { return cursors_; }
    QtMenuBar& Menus() { return *menus_; }
    QMdiArea& ClientArea() { return *mdi_; }
    QtStatusLine& StatusLine() { return *status_; }
    // The widget of a child, for tests and the program's own checks.
    QtDrawingWindow* ChildWidget(const WindowHandler& handler) const;

    // FrameHost.
    Window& FrameWindow() override { return frameWindow_; }
    Window& OpenChild(WindowHandler& handler, std::string_view title) override;
    void CloseChild(WindowHandler& handler) override;
    int ChildCount() const override { return int(children_.size()); }
    WindowHandler* ActiveChild() const override;
    void CascadeChildren() override;
    void TileChildren() override;
    void ArrangeIcons() override;
    void EnableMenuItem(int id, bool enabled) override;
    bool IsMenuItemEnabled(int id) const override;
    void SetStatusText(std::string_view text) override;
    void ShowMenuItem(int id, bool shown) override;
    bool IsMenuItemShown(int id) const override;
    void Quit() override;

    // A child the user closed (its handler agreed): forget it and tell the
    // frame handler.
    void ChildClosedByUser(QtChildWindow& child);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Child {
        QPointer<QtChildWindow> frame;
        QtDrawingWindow* window = nullptr;
        WindowHandler* handler = nullptr;
    };

    void Command(int id);
    void PopupOpening(int index);
    void ListChildrenInWindowsPopup();
    void OnChildActivated(QMdiSubWindow* sub);
    void ForgetChild(std::size_t index);
    std::size_t IndexOf(const WindowHandler& handler) const;
    void PlaceNewChild(QtChildWindow& child);

    QtCursorSet cursors_;
    QtFrameWindow frameWindow_;
    QMdiArea* mdi_ = nullptr;
    QtStatusLine* status_ = nullptr;
    std::unique_ptr<QtMenuBar> menus_;
    FrameHandler* handler_ = nullptr;
    std::vector<Child> children_;
    std::vector<QAction*> windowListActions_;
    bool quitting_ = false;
};

} // namespace zolt::qt
